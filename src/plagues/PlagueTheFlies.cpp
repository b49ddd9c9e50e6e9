/*
 * Starts and stops a plague's emitter, and does nothing when no emitter is set.
 */
#include "plagues/PlagueTheFlies.h"

#include "platform/render/ParticleEmitter.h"

namespace df {

void PlagueParticles::ShowPlague(bool _show) {
  if (m_Particles == nullptr) return;
  if (_show) {
    m_Particles->Play(true);
  } else {
    m_Particles->Stop(true, false);
  }
}

}  // namespace df
