#pragma once
// The two plagues that only show particles while they run: the flies (whose curse on every
// arriving minion the minion applies itself) and the bloody rain (whose slow, bloody walk the
// minion applies itself).

#include "plagues/Plague.h"

namespace df {

class ParticleEmitter;

/// Shows its emitter (with its children) while the plague runs; particles already out fade away.
class PlagueParticles : public Plague {
 public:
  ParticleEmitter* m_Particles = nullptr;

  void ShowPlague(bool _show) override;
};

/// Flies swarming over the altar.
class PlagueTheFlies : public PlagueParticles {};
/// Red rain over the stage.
class PlagueBloodRain : public PlagueParticles {};

}  // namespace df
