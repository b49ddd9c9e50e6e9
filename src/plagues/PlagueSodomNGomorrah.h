#pragma once
// PlagueSodomNGomorrah: meteors rain on the stage, a meteor impact every two seconds, and every
// minion arrives petrified (the minion applies the stone itself).

#include <cstdint>

#include "plagues/Plague.h"
#include "platform/scene/Routine.h"

namespace df {

class ParticleEmitter;

class PlagueSodomNGomorrah : public Plague {
 public:
  ParticleEmitter* m_Particles = nullptr;
  /// Run key of the meteor routine; a hide bumps it.
  uint8_t m_Key = 0;
  /// Seconds between two meteor impacts (scaled time).
  float m_ImpactInterval = 2.0f;

  void ShowPlague(bool _show) override;

 private:
  Routine MeteorProcess(uint8_t _key);
};

}  // namespace df
