#pragma once
// Button: raises its click list when the pointer is pressed and released on it (on the node's
// raycast-target graphic, or a child's) while it is interactable and its canvas groups allow
// interaction. While pressed, its target graphic is tinted by m_PressedTint; while not
// interactable, by m_DisabledTint. A button that is not interactable still takes the press, so a
// handler further up does not receive it.

#include "platform/input/PointerHandlers.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CallbackList.h"

namespace df {

class Button : public Component, public IPointerPressHandler {
 public:
  Button() { SetKind(ComponentKind::Button); }
  CallbackList<> onClick;
  bool m_Interactable = true;
  /// The graphic that shows the button's state; the node's own Graphic when unset.
  Graphic* m_TargetGraphic = nullptr;
  Color m_PressedTint{0.8f, 0.8f, 0.8f, 1.0f};
  Color m_DisabledTint{0.6f, 0.6f, 0.6f, 0.8f};

  /// Interactable here and in every canvas group above.
  bool IsInteractable() const;
  /// Raises the click list as a click would (for code that presses buttons, and tests).
  void Click() { onClick.Raise(); }
  /// Set by the input while the pointer is held down on the button (from a press while it was
  /// interactable until the release, or until a drag elsewhere takes the pointer).
  bool m_Pressed = false;

  void OnPointerDown(const PointerEventData& _e) override;
  void OnPointerUp(const PointerEventData& _e) override;
  void OnPointerClick(const PointerEventData& _e) override;

 protected:
  void OnDisable() override { m_Pressed = false; }
};

}  // namespace df
