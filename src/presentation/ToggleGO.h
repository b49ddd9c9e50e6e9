#pragma once
// ToggleGO: an on/off switch applied to another element. ToggleGOEnabler activates or
// deactivates its target; ToggleGOPosition moves its target's anchored position between two
// points. Both do nothing without a target.

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class ToggleGO : public Component {
 public:
  /// Switches on or off; does nothing in the base.
  virtual void SetToggle(bool /*_value*/) {}
  bool IsOn() const { return m_IsOn; }

 protected:
  ToggleGO() = default;
  bool m_IsOn = false;
};

class ToggleGOEnabler : public ToggleGO {
 public:
  Node* m_TargetGO = nullptr;
  /// Activates the target when on, deactivates it when off.
  void SetToggle(bool _value) override;
};

class ToggleGOPosition : public ToggleGO {
 public:
  Node* m_TargetGO = nullptr;  ///< an anchored rectangle
  Vector2 m_PosOff;
  Vector2 m_PosOn;
  /// Puts the target's anchored position at m_PosOn or m_PosOff.
  void SetToggle(bool _value) override;
};

}  // namespace df
