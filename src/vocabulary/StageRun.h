#pragma once
// StageRun: the stage run number. The game manager bumps it at every stage set-up and when the
// player quits (it wraps 255 -> 0); anything that may finish after its stage has ended — servant
// cooldowns, timers, soul landings — captures it and drops its effect when it no longer matches.
//
// The game manager holds the scene's number (its m_SessionID) and registers it here, so that the
// presentation toolkit, which sits below the game manager, reads the current number through
// StageRun::Current() without knowing the game manager.

#include <cstdint>
#include <memory>

namespace df {

class Trackable;

class StageRun {
 public:
  StageRun() = default;
  StageRun(const StageRun&) = delete;
  StageRun& operator=(const StageRun&) = delete;

  /// The number, 0..255.
  operator uint8_t() const { return m_Value; }
  StageRun& operator=(uint8_t _value) {
    m_Value = _value;
    return *this;
  }
  /// The next run; 255 wraps to 0.
  StageRun& operator++() {
    ++m_Value;
    return *this;
  }

  /// The registered run's number; 0 while none is registered or its owner has been destroyed.
  static uint8_t Current();
  /// Registers _run as the scene's run number for as long as _owner lives (nullptr: none). Called
  /// by the game manager when it becomes the registered instance and when it goes.
  static void Register(const StageRun* _run, const Trackable* _owner);

 private:
  uint8_t m_Value = 0;

  static inline const StageRun* s_Current = nullptr;
  static inline std::weak_ptr<const void> s_Life;
};

}  // namespace df
