/*
 * Gates presses and clicks on the same interactable check. A release clears the pressed flag
 * without asking it, so a button disabled mid-press does not stay pressed.
 */
#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"

namespace df {

bool Button::IsInteractable() const {
  return m_Interactable && IsActiveAndEnabled() && CanvasGroup::GroupInteractable(GetNode());
}

void Button::OnPointerDown(const PointerEventData& /*_e*/) {
  if (IsInteractable()) m_Pressed = true;
}

void Button::OnPointerUp(const PointerEventData& /*_e*/) { m_Pressed = false; }

void Button::OnPointerClick(const PointerEventData& /*_e*/) {
  if (IsInteractable()) onClick.Raise();
}

}  // namespace df
