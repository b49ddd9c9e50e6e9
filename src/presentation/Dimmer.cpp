#include "presentation/Dimmer.h"

#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "presentation/Elapsed.h"

namespace df {

void Dimmer::Start() {
  m_Image = Get<Image>();
  if (Button* button = Get<Button>()) {
    // remove first: the subscription must stay single
    button->onClick.Remove(Bind<&Dimmer::OnClick>(this));
    button->onClick.Add(Bind<&Dimmer::OnClick>(this));
  }
}

void Dimmer::OnDisable() {
  // An inactive node ends the fade routine; a fade left marked as running would refuse every
  // later fade (and with it every popup open and close).
  if (!GetNode()->ActiveInHierarchy()) m_OnFade = false;
}

void Dimmer::FindImage() {
  // A popup may open its dimmer in the frame the dimmer was made.
  if (m_Image == nullptr) m_Image = Get<Image>();
}

void Dimmer::ApplyColor() {
  if (m_Image != nullptr) m_Image->m_Color = m_Color;
}

void Dimmer::OnClick() { onClickCallback.Raise(); }

void Dimmer::FadeIn(float _maxDim, float _duration) {
  if (m_OnFade) return;
  m_OnFade = true;
  StartFadeIn(_maxDim, _duration);
}

void Dimmer::FadeOut(float _duration) {
  if (m_OnFade) return;
  m_OnFade = true;
  StartFadeOut(_duration);
}

void Dimmer::StartFadeIn(float _maxFadeValue, float _duration) {
  FindImage();
  m_MaxFadeValue = _maxFadeValue;
  m_Duration = _duration;
  m_Color = (m_Image != nullptr ? m_Image->m_Color : Color::Black()).WithAlpha(0.0f);
  ApplyColor();
  if (m_Image != nullptr) m_Image->SetEnabled(true);
  ++m_Key;
  // An inactive node refuses the routine: no fade runs, so none may be left marked as running.
  if (StartRoutine(InFade(m_Key)).Done()) m_OnFade = false;
}

void Dimmer::StartFadeOut(float _duration) {
  FindImage();
  m_Duration = _duration;
  m_Color = m_Image != nullptr ? m_Image->m_Color : Color::Clear();
  ++m_Key;
  // An inactive node refuses the routine: no fade runs, so none may be left marked as running.
  if (StartRoutine(OutFade(m_Key)).Done()) m_OnFade = false;
}

Routine Dimmer::InFade(uint8_t _key) {
  double elapsed = 0.0;
  for (;;) {
    co_await NextFrame{};
    elapsed += Time::UnscaledDeltaTime();
    if (!Reached(elapsed, m_Duration)) {
      m_Color.a = static_cast<float>(elapsed / m_Duration) * m_MaxFadeValue;
    } else {
      m_Color.a = m_MaxFadeValue;
      m_OnFade = false;
      fadeInCallback.Raise();
    }
    // The step is applied before the key test: a superseded fade writes one more frame.
    ApplyColor();
    if (_key != m_Key || !m_OnFade) co_return;
  }
}

Routine Dimmer::OutFade(uint8_t _key) {
  const float start = m_Color.a;
  double elapsed = 0.0;
  for (;;) {
    co_await NextFrame{};
    elapsed += Time::UnscaledDeltaTime();
    if (!Reached(elapsed, m_Duration)) {
      m_Color.a = (1.0f - static_cast<float>(elapsed / m_Duration)) * start;
    } else {
      m_Color.a = 0.0f;
      if (m_Image != nullptr) m_Image->SetEnabled(false);
      m_OnFade = false;
    }
    ApplyColor();
    if (_key != m_Key || !m_OnFade) co_return;
  }
}

}  // namespace df
