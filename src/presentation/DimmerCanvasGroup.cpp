#include "presentation/DimmerCanvasGroup.h"

#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/Elapsed.h"

namespace df {

void DimmerCanvasGroup::Start() {
  m_Target = Get<CanvasGroup>();
}

void DimmerCanvasGroup::OnDisable() {
  // An inactive node ends the fade routine: no fade is running any more.
  if (!GetNode()->ActiveInHierarchy()) m_OnFade = false;
}

void DimmerCanvasGroup::Apply() {
  if (m_Target != nullptr) m_Target->m_Alpha = m_Alpha;
}

void DimmerCanvasGroup::FadeIn(float _maxDim, float _duration) {
  if (m_OnFade) return;
  m_OnFade = true;
  StartFadeIn(_maxDim, _duration);
}

void DimmerCanvasGroup::FadeOut(float _duration) {
  if (m_OnFade) return;
  m_OnFade = true;
  StartFadeOut(_duration);
}

void DimmerCanvasGroup::StartFadeIn(float _maxFadeValue, float _duration) {
  if (m_Target == nullptr) m_Target = Get<CanvasGroup>();
  m_MaxFadeValue = _maxFadeValue;
  m_Duration = _duration;
  m_Alpha = 0.0f;
  Apply();
  ++m_Key;
  // An inactive node refuses the routine: no fade runs, so none may be left marked as running.
  if (StartRoutine(InFade(m_Key)).Done()) m_OnFade = false;
}

void DimmerCanvasGroup::StartFadeOut(float _duration) {
  if (m_Target == nullptr) m_Target = Get<CanvasGroup>();
  m_Duration = _duration;
  ++m_Key;
  // An inactive node refuses the routine: no fade runs, so none may be left marked as running.
  if (StartRoutine(OutFade(m_Key)).Done()) m_OnFade = false;
}

Routine DimmerCanvasGroup::InFade(uint8_t _key) {
  double elapsed = 0.0;
  for (;;) {
    co_await NextFrame{};
    elapsed += Time::UnscaledDeltaTime();
    if (!Reached(elapsed, m_Duration)) {
      m_Alpha = static_cast<float>(elapsed / m_Duration) * m_MaxFadeValue;
    } else {
      m_Alpha = m_MaxFadeValue;
      m_OnFade = false;
    }
    Apply();
    if (_key != m_Key || !m_OnFade) co_return;
  }
}

Routine DimmerCanvasGroup::OutFade(uint8_t _key) {
  const float start = m_Target != nullptr ? m_Target->m_Alpha : m_Alpha;
  double elapsed = 0.0;
  for (;;) {
    co_await NextFrame{};
    elapsed += Time::UnscaledDeltaTime();
    if (!Reached(elapsed, m_Duration)) {
      m_Alpha = (1.0f - static_cast<float>(elapsed / m_Duration)) * start;
    } else {
      m_Alpha = 0.0f;
      m_OnFade = false;
    }
    Apply();
    if (_key != m_Key || !m_OnFade) co_return;
  }
}

}  // namespace df
