#include "vocabulary/TickManager.h"

namespace df {

void TickManager::Awake() { s_Instance.Set(this); }

void TickManager::OnDestroy() {
  if (s_Instance.Get() == this) s_Instance.Set(nullptr);
}

void TickManager::Start() { StartTickCount(); }

void TickManager::StartTickCount() {
  ++m_Key;
  StartRoutine(OnTickLoop(m_Key));
}

void TickManager::StopTickCount() { ++m_Key; }

Routine TickManager::OnTickLoop(uint8_t _key) {
  for (;;) {
    co_await WaitSeconds{m_TickTime};
    if (!OnTick.Empty() && !m_OnPause && !m_debugTickDisable) OnTick.Raise();
    // Tested after the raise: a superseded loop still delivers its pending tick.
    if (_key != m_Key) co_return;
  }
}

}  // namespace df
