/*
 * Lowers an image's opacity on scaled time, so a time scale of 0 holds the fade where it is.
 */
#include "presentation/FadeOut.h"

#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace df {

void FadeOut::Start() { m_Image = Get<Image>(); }

void FadeOut::StartFadeOut(float speed) {
  if (m_Image == nullptr) m_Image = Get<Image>();
  if (m_Image == nullptr) return;
  m_speed = speed;
  StartRoutine(OutFade());
}

Routine FadeOut::OutFade() {
  // An image at exactly 0 still takes a step before it is disabled.
  while (m_Image->m_Color.a >= 0.0f) {
    co_await NextFrame{};
    m_Image->m_Color.a -= m_speed * Time::DeltaTime();
  }
  m_Image->SetEnabled(false);
}

}  // namespace df
