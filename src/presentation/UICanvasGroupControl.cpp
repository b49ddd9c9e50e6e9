/*
 * Fades a canvas group's alpha towards 1 or 0. Show and Hide each bump m_Key and start FadeAlpha,
 * and a routine with an outdated key leaves before writing again, so the last call wins.
 */
#include "presentation/UICanvasGroupControl.h"

#include <limits>

#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/Elapsed.h"

namespace df {

void UICanvasGroupControl::Start() { Setup(); }

void UICanvasGroupControl::Setup() {
  m_SetUp = true;
  m_CanvasGroup = Get<CanvasGroup>();
  m_TimeFactor = m_FadeDuration > 0.0f ? 1.0f / m_FadeDuration : std::numeric_limits<float>::infinity();
}

void UICanvasGroupControl::Show() {
  // Show or Hide may come before Start, so the group and the factor are fetched here if needed.
  if (!m_SetUp) Setup();
  ++m_Key;
  StartRoutine(FadeAlpha(1.0f, m_Key));
}

void UICanvasGroupControl::Hide() {
  if (!m_SetUp) Setup();
  ++m_Key;
  StartRoutine(FadeAlpha(0.0f, m_Key));
}

Routine UICanvasGroupControl::FadeAlpha(float _target, uint8_t _key) {
  if (m_CanvasGroup == nullptr) co_return;
  // Starts from the present alpha, so hiding at 0.6 fades from 0.6 without a jump, still over the
  // full duration.
  const float start = m_CanvasGroup->m_Alpha;
  m_ETA = 0.0;
  for (;;) {
    // A fade of no duration is over at once.
    m_ETA = std::isinf(m_TimeFactor) ? 1.0 : m_ETA + static_cast<double>(Time::DeltaTime()) * m_TimeFactor;
    const float t = Clamp01(static_cast<float>(m_ETA));
    m_CanvasGroup->m_Alpha = start + (Reached(m_ETA, 1.0) ? 1.0f : t) * (_target - start);
    if (Reached(m_ETA, 1.0)) {
      m_CanvasGroup->m_Interactable = _target == 1.0f;
      m_CanvasGroup->m_BlocksRaycasts = _target == 1.0f;
      co_return;
    }
    co_await NextFrame{};
    if (_key != m_Key) co_return;
  }
}

}  // namespace df
