/*
 * Splits a stage number into digits and gives each image its picture from the shared container;
 * SetNumber decides m_UseTens and Show reads it, so set the number first.
 */
#include "frontend/NumberControl.h"

#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "presentation/UISpriteContainer.h"

namespace df {

namespace {

void ShowDigit(Image* _image, int _digit) {
  const UISpriteContainer* sprites = UISpriteContainer::Instance();
  if (_image == nullptr || sprites == nullptr || _digit >= static_cast<int>(sprites->m_Numbers.size())) return;
  _image->m_Sprite = sprites->m_Numbers[static_cast<size_t>(_digit)];
  _image->SetNativeSize();
}

}  // namespace

void NumberControl::SetNumber(int _n) {
  if (_n < 1 || _n > 99) return;
  if (_n <= 9) {
    // Only the flag changes for the tens: going from 12 to 7, their image stays as it was until
    // the next Show.
    m_UseTens = false;
    if (m_UnitsImage != nullptr) m_UnitsImage->GetNode()->SetAnchoredPosition({0.0f, 0.0f});
    ShowDigit(m_UnitsImage, _n);
  } else {
    m_UseTens = true;
    // For 42: units 42 % 10 = 2, tens 42 / 10 = 4.
    ShowDigit(m_UnitsImage, _n % 10);
    ShowDigit(m_TensImage, _n / 10);
  }
}

void NumberControl::Show(bool _show) {
  if (m_UnitsImage != nullptr) m_UnitsImage->SetEnabled(_show);
  if (m_TensImage != nullptr) m_TensImage->SetEnabled(_show && m_UseTens);
}

}  // namespace df
