#pragma once
// The toolkit's own clocks (tween times, fade and pulse progress, timer seconds) add up frame
// steps. They count in double precision and treat a goal as reached within the scheduler's
// microsecond, so that thirty steps of 1/60 s make exactly half a second here too, and a tween or
// a pulse ends in the frame the scheduler's waits would.

#include <algorithm>

#include "platform/scene/Time.h"

namespace df {

/// True when _elapsed has reached _goal (within the scheduler's tolerance).
inline bool Reached(double _elapsed, double _goal) { return _elapsed + Time::kEpsilon >= _goal; }

/// _elapsed + _step, kept within 0.._goal and put exactly on _goal once it is reached.
inline double AdvanceClamped(double _elapsed, double _step, double _goal) {
  const double next = std::clamp(_elapsed + _step, 0.0, std::max(_goal, 0.0));
  return Reached(next, _goal) ? std::max(_goal, 0.0) : next;
}

}  // namespace df
