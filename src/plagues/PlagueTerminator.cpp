#include "plagues/PlagueTerminator.h"

#include "platform/base/Random.h"

namespace df {

void PlagueTerminator::Awake() { Seam<StageTerminatorWave>::Register(this, *this); }

void PlagueTerminator::OnDestroy() { Seam<StageTerminatorWave>::Unregister(this); }

int PlagueTerminator::GetTerminatorID(int _frequency) {
  ++m_WaveCount;
  // For _frequency 3, counts 1 and 2 answer -1; the third resets and draws.
  if (m_WaveCount < _frequency) return -1;
  m_WaveCount = 0;
  return Random::Range(0, 4);
}

}  // namespace df
