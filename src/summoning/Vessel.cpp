/*
 * Turns vessel and pipe states into animation ids on players that may be unset; putting out and
 * draining share light animation 2, and only putting out adds the particles.
 */
#include "summoning/Vessel.h"

#include "platform/render/ParticleEmitter.h"
#include "presentation/ImageAnim.h"

namespace df {

void Vessel::Show(bool _show) {
  if (m_VesselAnim != nullptr) m_VesselAnim->Play(_show ? 1 : 0);
}

void Vessel::TurnOn(bool _on) {
  if (m_LightAnim != nullptr) m_LightAnim->Play(_on ? 1 : 2);
  if (!_on && m_ExplodeParticles != nullptr) m_ExplodeParticles->Play(true);
}

void Vessel::Drain() {
  if (m_LightAnim != nullptr) m_LightAnim->Play(2);
}

void BoostPipe::PlayBoostFX() {
  for (ImageAnim* light : m_Lights) {
    if (light != nullptr) light->Play(1);
  }
}

}  // namespace df
