/*
 * Combines the button's own flag, its active state and its canvas groups.
 */
#include "platform/Button.h"

#include "platform/CanvasGroup.h"

namespace df {

bool Button::IsInteractable() const {
  return m_Interactable && IsActiveAndEnabled() && CanvasGroup::GroupInteractable(GetNode());
}

}  // namespace df
