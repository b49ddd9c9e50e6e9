#pragma once
// Toggle: an on/off switch flipped by a click (press and release on it) while it is interactable
// and its canvas groups allow it. m_Graphic (the check mark) is enabled exactly while it is on.
// In a ToggleGroup, turning one on (or one that is on coming back, switched on or on an active
// node) turns the others off, and one that is on cannot be clicked off unless the group allows
// switching off.

#include "platform/input/PointerHandlers.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

class ToggleGroup;

class Toggle : public Component, public IPointerPressHandler {
 public:
  bool m_Interactable = true;
  /// Shown while on (may be null).
  Graphic* m_Graphic = nullptr;
  /// Raised with the new state whenever it changes.
  CallbackList<bool> onValueChanged;

  bool IsOn() const { return m_IsOn; }
  /// Switches; raises onValueChanged when the state changed (the group's others first).
  void SetIsOn(bool _on) { Set(_on, true); }
  void SetIsOnWithoutNotify(bool _on) { Set(_on, false); }
  ToggleGroup* Group() const { return m_Group.Get(); }
  /// Joins a group (null: none); an active toggle that is on turns the group's others off.
  void SetGroup(ToggleGroup* _group);
  /// Interactable here and in every canvas group above.
  bool IsInteractable() const;

  void OnPointerClick(const PointerEventData& _e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool _on, bool _notify);
  void ShowGraphic();

  bool m_IsOn = false;
  InstanceRef<ToggleGroup> m_Group;
};

}  // namespace df
