/*
 * Plays the plague's particles and a repeating impact sound, with m_Key tying each sound loop to
 * the show that started it.
 */
#include "plagues/PlagueSodomNGomorrah.h"

#include "audio/AudioManager.h"
#include "platform/render/ParticleEmitter.h"

namespace df {

void PlagueSodomNGomorrah::ShowPlague(bool _show) {
  if (_show) {
    if (m_Particles != nullptr) m_Particles->Play(true);
    // A repeated show also ends the earlier loop, which otherwise would double the impacts.
    ++m_Key;
    StartRoutine(MeteorProcess(m_Key));
  } else {
    if (m_Particles != nullptr) m_Particles->Stop(true, true);
    ++m_Key;
  }
}

Routine PlagueSodomNGomorrah::MeteorProcess(uint8_t _key) {
  while (_key == m_Key) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(SFXID::METEOR_IMPACT, 1.0f);
    co_await WaitSeconds{m_ImpactInterval};
  }
}

}  // namespace df
