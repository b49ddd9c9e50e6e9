/*
 * Draws the price tag by switching its pictures and label together, with the first picture
 * doubling as the shown state.
 */
#include "servants/ServantPurchaseBtn.h"

#include <string>

#include "platform/render/Image.h"
#include "platform/render/Text.h"

namespace df {

void ServantPurchaseBtn::Show(bool _show, int _info) {
  for (Image* image : m_Images) {
    if (image != nullptr) image->SetEnabled(_show);
  }
  if (m_Text != nullptr) {
    m_Text->SetEnabled(_show);
    m_Text->m_Text = _info == -1 ? std::string() : std::to_string(_info);
  }
}

void ServantPurchaseBtn::SetInteractable(bool _interactable) {
  // The first picture carries the background, so without it there is nothing to swap.
  if (m_Images.empty() || m_Images[0] == nullptr) return;
  m_Images[0]->m_Sprite = _interactable ? m_ActiveBG : m_InactiveBG;
}

bool ServantPurchaseBtn::IsShown() const { return !m_Images.empty() && m_Images[0] != nullptr && m_Images[0]->IsEnabled(); }

}  // namespace df
