/*
 * Keeps the height of a step column, its lit fillers and its button in line with a size, a value
 * and a visible flag. Size and value are set separately: changing the size does not relight the
 * fillers, so the UpdateValue without arguments is the call that brings the value back within the
 * size.
 */
#include "frontend/StepBar.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "presentation/ImageAnim.h"

namespace df {

void StepBar::ChangeSize(int _size) {
  // The upper bound is at least 1 because std::clamp needs its bounds in order, even when there
  // are no fillers.
  m_Size = std::clamp(_size, 1, std::max(1, static_cast<int>(m_Fillers.size())));
  // The first step adds no height: size 1 gives 0, and size 4 with a step of 20 gives 60.
  const float height = m_LoopStepH * static_cast<float>(m_Size - 1);
  if (m_BackgroundRecT != nullptr) m_BackgroundRecT->SetSizeDelta({m_BackgroundRecT->SizeDelta().x, height});
  if (m_IconRect != nullptr) m_IconRect->SetAnchoredPosition({0.0f, height});
}

void StepBar::LightFillers(int _count) {
  for (size_t i = 0; i < m_Fillers.size(); ++i) {
    if (m_Fillers[i] != nullptr) m_Fillers[i]->SetEnabled(static_cast<int>(i) < _count);
  }
}

void StepBar::UpdateValue(int _value) {
  if (_value > static_cast<int>(m_Fillers.size())) return;
  m_CurValue = _value;
  LightFillers(_value);
}

// The cap is stored, not just displayed: a value of 5 at size 2 becomes 2 and stays 2 if the size
// grows again.
void StepBar::UpdateValue() {
  m_CurValue = std::min(m_CurValue, m_Size);
  LightFillers(m_CurValue);
}

void StepBar::SetVisible(bool _visible) {
  m_IsVisible = _visible;
  for (Image* image : {m_Background, m_BackgroundBottom, m_Icon}) {
    if (image != nullptr) image->SetEnabled(_visible);
  }
  // Hiding puts the fillers out but keeps the value, so the bar shows it again when shown.
  if (_visible) {
    UpdateValue(m_CurValue);
  } else {
    LightFillers(0);
  }
  // Must follow the assignment of m_IsVisible, which SetInteractable reads.
  SetInteractable(_visible);
  if (m_IconAnim != nullptr) {
    if (_visible) {
      m_IconAnim->Play(0);
    } else {
      m_IconAnim->Stop();
    }
  }
}

void StepBar::SetInteractable(bool _interactable) {
  if (m_Button == nullptr) return;
  const bool on = _interactable && m_IsVisible;
  m_Button->m_Interactable = on;
  // The button's own picture catches taps only while the bar takes them.
  if (auto* target = m_Button->Get<Image>()) target->m_RaycastTarget = on;
}

}  // namespace df
