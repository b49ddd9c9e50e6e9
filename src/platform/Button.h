#pragma once
// Button: raises its click list when the pointer is pressed and released on it (on the node's
// raycast-target graphic) while it is interactable and its canvas groups allow interaction.
// While pressed, its target graphic is tinted by m_PressedTint; while not interactable, by
// m_DisabledTint.

#include "platform/CallbackList.h"
#include "platform/Graphic.h"

namespace df {

class Button : public Component {
 public:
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
  /// Set by the input while the pointer is held down on the button.
  bool m_Pressed = false;
};

}  // namespace df
