#include "presentation/Timer.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "presentation/Elapsed.h"
#include "vocabulary/StageRun.h"
#include "vocabulary/TickManager.h"

namespace df {

void Timer::Awake() {
  if (m_HideOnAwake) SetVisible(false);
}

void Timer::Start() {
  // The authored flag may have been set after the component was made.
  if (m_HideOnAwake && !m_RunStarted) SetVisible(false);
}

void Timer::SetVisible(bool _visible) {
  for (Image* image : m_Visuals) {
    if (image != nullptr) image->SetEnabled(_visible);
  }
  for (Text* text : m_Texts) {
    if (text != nullptr) text->SetEnabled(_visible);
  }
  if (m_Filler != nullptr) m_Filler->SetEnabled(_visible);
}

void Timer::StartTimer(float _goalTime, bool _toFill) {
  if (_goalTime <= 0.0f) {
    Log::Info("Timer can have a goal time lower or equal than zero");
    return;
  }
  m_RunStarted = true;
  m_CurTime = 0.0;
  m_ToFill = _toFill;
  ++m_Key;
  m_GoalTime = _goalTime;
  if (m_Filler != nullptr) m_Filler->SetFillAmount(_toFill ? 0.0f : 1.0f);
  SetVisible(true);
  m_LastTick = 0;
  StartRoutine(Timing(m_Key));
}

void Timer::Stop(bool _hideTimer) {
  ++m_Key;
  if (_hideTimer) SetVisible(false);
}

bool Timer::Advance(uint8_t _key, uint8_t _sessionID) {
  const TickManager* clock = TickManager::Instance();
  if (clock != nullptr && !clock->Running()) return false;
  m_CurTime = AdvanceClamped(m_CurTime, Time::DeltaTime(), m_GoalTime);
  // At most one tick per frame: after a long frame the missing ticks follow one by one.
  if (m_LastTick < static_cast<int32_t>(std::floor(m_CurTime + Time::kEpsilon))) {
    ++m_LastTick;
    m_OnTick.Raise();
    // A tick subscriber that stopped or restarted the timer ends this run here: a stopped run
    // reports no finish.
    if (_key != m_Key) return true;
  }
  const float progress = static_cast<float>(m_CurTime / m_GoalTime);
  if (m_Filler != nullptr) m_Filler->SetFillAmount(m_ToFill ? progress : 1.0f - progress);
  if (m_CurTime < m_GoalTime) return false;
  if (m_HideWhenFinished) SetVisible(false);
  m_OnFinishCallback.Raise(_sessionID);
  return true;
}

Routine Timer::Timing(uint8_t _key) {
  const uint8_t sessionID = StageRun::Current();
  for (;;) {
    if (Advance(_key, sessionID)) co_return;
    co_await NextFrame{};
    if (_key != m_Key) co_return;
  }
}

}  // namespace df
