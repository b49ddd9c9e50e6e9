#pragma once
// TickManager: the game clock. It raises OnTick once per tick — m_TickTime seconds of scaled
// time, one second by default — from the scene's first frame to the end of the application.
// Every duration of the stage rules, the minions' plague timers, the servants' income and the
// plagues is counted in these ticks.
//
// Play is held in two ways: a time scale of 0 (the pause popup) freezes the wait itself, and the
// pause flag (the seer's summoning popup) lets the wait run but drops the ticks.

#include <cstdint>

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

class TickManager : public Component {
 public:
  /// Raised once per tick while the clock is not paused.
  static inline StaticCallbackList<> OnTick;

  /// Tick period in seconds of scaled time.
  float m_TickTime = 1.0f;
  /// Authored debug switch: while set, ticks pass without raising OnTick.
  bool m_debugTickDisable = false;
  /// Bumped by every start and stop of the tick loop.
  uint8_t m_Key = 0;
  /// While set, ticks pass without raising OnTick.
  bool m_OnPause = false;

  static TickManager* Instance() { return s_Instance.Get(); }

  /// Not paused: the players, tweens and timers that follow the clock run.
  bool Running() const { return !m_OnPause; }
  /// Bumps the run key and starts a new tick loop (the old one raises one more tick and ends).
  void StartTickCount();
  /// Bumps the run key: the running loop raises one more tick and ends.
  void StopTickCount();
  /// Drops ticks while _pause is set.
  void PauseTick(bool _pause) { m_OnPause = _pause; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine OnTickLoop(uint8_t _key);

  static inline InstanceRef<TickManager> s_Instance;
};

}  // namespace df
