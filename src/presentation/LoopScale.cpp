/*
 * Swings the own node's scale between 1 and m_MaxScale in a coroutine that runs while m_IsScaling
 * is set. StopScaling resets the look itself and clears the flag, which the routine reads when it
 * next resumes.
 */
#include "presentation/LoopScale.h"

#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace df {

void LoopScale::StartScaling() {
  m_IsScaling = true;
  StartRoutine(ScaleNow());
}

void LoopScale::StopScaling() {
  GetNode()->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (Container != nullptr) Container->m_Color = Color::White();
  m_IsScaling = false;
}

Routine LoopScale::ScaleNow() {
  double elapsed = 0.0;
  bool growing = true;
  for (;;) {
    // Tested before anything is written, so the scale and colour StopScaling restored are kept.
    if (!m_IsScaling) co_return;
    elapsed += Time::DeltaTime();
    const float p = m_timeScaling > 0.0f ? Clamp01(static_cast<float>(elapsed / m_timeScaling)) : 1.0f;
    float s = 1.0f;
    if (growing) {
      if (Container != nullptr) Container->m_Color = Color::Red();
      s = 1.0f + (m_MaxScale - 1.0f) * p;
    } else {
      if (Container != nullptr) Container->m_Color = Color::White();
      s = m_MaxScale + (1.0f - m_MaxScale) * p;
    }
    GetNode()->SetLocalScale({s, s, 1.0f});
    // Time beyond the half cycle is dropped, and the next half starts from 0.
    if (elapsed > m_timeScaling) {
      elapsed = 0.0;
      growing = !growing;
    }
    co_await WaitSeconds{Time::DeltaTime()};
  }
}

}  // namespace df
