#pragma once
// ToggleGroup: at most one of its toggles is on. Without m_AllowSwitchOff exactly one is on from
// the group's first frame (the first toggle when none was), and clicking the one that is on
// leaves it on. Toggles join with Toggle::SetGroup and count while they are active and enabled.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool m_AllowSwitchOff = false;

  /// Turns every other member off (their onValueChanged raised when _notify).
  void NotifyToggleOn(Toggle* _toggle, bool _notify = true);
  bool AnyTogglesOn() const;
  /// The members that are on.
  std::vector<Toggle*> ActiveToggles() const;
  /// Every member, in joining order.
  std::vector<Toggle*> Toggles() const;
  /// Turns every member off, whatever m_AllowSwitchOff says.
  void SetAllTogglesOff(bool _notify = true);
  /// Without switching off: turns the first member on when none is, and keeps only the first of
  /// several that are on.
  void EnsureValidState();

 protected:
  void Start() override { EnsureValidState(); }

 private:
  friend class Toggle;
  void Register(Toggle* _toggle);
  void Unregister(Toggle* _toggle);

  std::vector<InstanceRef<Toggle>> m_Toggles;
  bool m_ForcingOff = false;
};

}  // namespace df
