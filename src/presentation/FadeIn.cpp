/*
 * Raises an image's opacity frame by frame on unscaled time, with the loop testing the image's own
 * alpha while the steps build up in a separate working colour.
 */
#include "presentation/FadeIn.h"

#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace df {

void FadeIn::Start() {
  m_Image = Get<Image>();
}

void FadeIn::StartFadeIn(float _maxFadeValue, float _speed) {
  if (m_Image == nullptr) m_Image = Get<Image>();
  if (m_Image == nullptr) return;
  m_Image->SetEnabled(true);
  m_MaxFadeValue = _maxFadeValue;
  m_Duration = _speed;
  m_Color = m_Image->m_Color.WithAlpha(0.0f);
  ++m_Key;
  StartRoutine(InFade());
}

Routine FadeIn::InFade() {
  double elapsed = 0.0;
  while (m_Image->m_Color.a < m_MaxFadeValue) {
    co_await NextFrame{};
    // With a duration of 1 s, a target of 0.9 and frames of 0.1 s, alpha runs 0.1, 0.3, 0.6, 1.0
    // and is then set back to 0.9.
    elapsed += Time::UnscaledDeltaTime();
    // A fade of no duration reaches the target on its first step.
    m_Color.a += m_Duration > 0.0f ? static_cast<float>(elapsed / m_Duration) : m_MaxFadeValue;
    m_Image->m_Color = m_Color;
  }
  m_Image->m_Color.a = m_MaxFadeValue;
}

}  // namespace df
