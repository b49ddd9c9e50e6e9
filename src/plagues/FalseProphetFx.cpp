/*
 * Shows the prophet and, on leaving, runs a timed collapse as a routine. m_Shown lets only the
 * first hide after an entrance start it, and m_Key tells a running routine whether it is still the
 * current one.
 */
#include "plagues/FalseProphetFx.h"

#include "audio/AudioManager.h"
#include "platform/render/ParticleEmitter.h"
#include "presentation/ImageAnim.h"

namespace df {

void FalseProphetFx::Play(bool _enter) {
  AudioManager* audio = AudioManager::Instance();
  if (_enter) {
    ++m_Key;
    m_Shown = true;
    PlayAnim(m_Holder, 0);
    PlayAnim(m_Image, 0);
    PlayAnim(m_Rays, 0);
    if (audio != nullptr) audio->PlayLoopSFX(LoopSFXID::FALSE_PROPHET);
    return;
  }
  // Every stage end hides every plague; only a prophet that stood in this stage blows up.
  if (!m_Shown) return;
  m_Shown = false;
  if (audio != nullptr) audio->StopLoopSFX(LoopSFXID::FALSE_PROPHET);
  ++m_Key;
  StartRoutine(StopSequence(m_Key));
}

Routine FalseProphetFx::StopSequence(uint8_t _key) {
  co_await WaitSeconds{0.1};
  // If the routine began with key 4 and the prophet entered again during the wait, m_Key is 5 and
  // the new figure is left standing.
  if (_key != m_Key) co_return;
  if (m_DestructionParticles != nullptr) m_DestructionParticles->Play(true);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(SFXID::ROBOT_EXPLOSION, 1.0f);
  co_await WaitSeconds{0.1};
  if (_key != m_Key) co_return;
  Stop();
}

void FalseProphetFx::Stop() {
  PlayAnim(m_Holder, 2);
  PlayAnim(m_Image, 1);
  PlayAnim(m_Rays, 1);
}

}  // namespace df
