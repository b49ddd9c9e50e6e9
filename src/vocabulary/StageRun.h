#pragma once
// StageRun: the stage run number. The game manager bumps it at every stage set-up and when the
// player quits (it wraps 255 -> 0); anything that may finish after its stage has ended — servant
// cooldowns, timers, soul landings — captures it and drops its effect when it no longer matches.
//
// The game manager holds the scene's number (its m_SessionID) and registers it in
// Seam<const StageRun>, so that the presentation toolkit, which sits below the game manager,
// reads the current number through StageRun::Current() without knowing the game manager.

#include <cstdint>

#include "platform/scene/Seam.h"

namespace df {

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

  /// The number of the run registered in Seam<const StageRun>; 0 while none is registered or
  /// its owner has been destroyed.
  static uint8_t Current();

 private:
  uint8_t m_Value = 0;
};

}  // namespace df
