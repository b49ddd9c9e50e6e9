/*
 * Switches a marker's picture and pulse together; Show and Hide fetch both components first, so
 * either works before the first frame.
 */
#include "frontend/SelectionIcon.h"

#include <cmath>

#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "presentation/ImagePulse.h"

namespace df {

void SelectionIcon::Take() {
  if (m_Icon == nullptr) m_Icon = GetNode()->Get<Image>();
  if (m_Pulse == nullptr) m_Pulse = GetNode()->Get<ImagePulse>();
}

void SelectionIcon::Show(Vector2 _position) {
  Take();
  if (m_Icon != nullptr) m_Icon->SetEnabled(true);
  if (m_Pulse != nullptr) m_Pulse->StartPulse();
  GetNode()->SetAnchoredPosition(_position);
}

void SelectionIcon::Hide() {
  Take();
  if (m_Icon != nullptr) m_Icon->SetEnabled(false);
  if (m_Pulse != nullptr) m_Pulse->StopPulse();
}

// Does not call Take, so it answers false while m_Icon is still unset. Each axis may differ by
// less than 0.01, which absorbs float rounding.
bool SelectionIcon::IsShownAt(Vector2 _position) const {
  const Vector2 at = GetNode()->AnchoredPosition();
  return m_Icon != nullptr && m_Icon->IsEnabled() && std::fabs(at.x - _position.x) < 0.01f &&
         std::fabs(at.y - _position.y) < 0.01f;
}

}  // namespace df
