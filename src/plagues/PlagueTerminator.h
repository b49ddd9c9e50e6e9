#pragma once
// PlagueTerminator: answers the seer machine, once per search wave, whether one of its four
// screens secretly calls a robot. The stage rules ask only under the terminator plague; the wave
// count carries over from one stage to the next.

#include <cstdint>

#include "core/StageSeer.h"
#include "plagues/Plague.h"

namespace df {

class PlagueTerminator : public Plague, public StageTerminatorWave {
 public:
  /// Search waves since the last robot.
  int32_t m_WaveCount = 0;

  /// Counts a wave; every _frequency-th wave (every wave for 1 or less) answers a screen 0..3, else -1.
  int GetTerminatorID(int _frequency) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace df
