/*
 * Shows the stages of the darkness through hands, particles, a splash and sound. Appear is called
 * once per step and records the step in m_HandCount, which Retreat later reads to know how many
 * hands are out. Kill and Retreat both end the loop and the particles that step 0 started.
 */
#include "plagues/DarknessFx.h"

#include "audience/AudienceManager.h"
#include "audio/AudioManager.h"
#include "platform/scene/Node.h"
#include "platform/render/ParticleEmitter.h"
#include "presentation/ImageAnim.h"

namespace df {

namespace {

void StopFx(ParticleEmitter* _fx) {
  if (_fx != nullptr) _fx->Stop(true, false);
}

}  // namespace

void DarknessFx::Play(DarknessAnim _anim, int _aux) {
  AudioManager* audio = AudioManager::Instance();
  const int hands = static_cast<int>(m_Hands.size());
  switch (_anim) {
    case DarknessAnim::Hide:
      // Only the hands change here; the loop and the particles are stopped by Kill and Retreat.
      for (ImageAnim* hand : m_Hands) PlayAnim(hand, kHandHidden);
      break;
    case DarknessAnim::Appear: {
      const AudienceManager* audience = AudienceManager::Instance();
      // The position is set again at every step, not just the first.
      if (m_RecT != nullptr && audience != nullptr) m_RecT->SetAnchoredPosition(audience->GetMinionAnchoredPosition(m_Target));
      m_HandCount = _aux;
      if (_aux == 0) {
        if (audio != nullptr) audio->PlayLoopSFX(LoopSFXID::DARKNESS);
        if (m_Pulse != nullptr) m_Pulse->Play(true);
        if (m_Bubbles != nullptr) m_Bubbles->Play(true);
      } else if (_aux >= 1) {
        // Step numbers start at 1 for the hands: step 1 moves hand 0, and with three hands step 3
        // moves hand 2 and also sets off the splash.
        if (_aux - 1 < hands) PlayAnim(m_Hands[static_cast<size_t>(_aux - 1)], kHandGrasp);
        if (_aux == hands) PlayAnim(m_Splash, 0);
      }
      break;
    }
    case DarknessAnim::Kill:
      StopFx(m_Pulse);
      StopFx(m_Bubbles);
      if (audio != nullptr) {
        audio->StopLoopSFX(LoopSFXID::DARKNESS);
        audio->PlaySFX(SFXID::MINION_SWALLOWED_BY_DARKNESS, 1.0f);
      }
      // All hands withdraw here, whatever m_HandCount says.
      for (ImageAnim* hand : m_Hands) PlayAnim(hand, kHandWithdraw);
      break;
    case DarknessAnim::Retreat:
      if (m_Disappear != nullptr) m_Disappear->Play(true);
      StopFx(m_Pulse);
      StopFx(m_Bubbles);
      PlayAnim(m_Splash, 1);
      if (audio != nullptr) {
        audio->StopLoopSFX(LoopSFXID::DARKNESS);
        audio->PlaySFX(SFXID::DARKNESS_DISPELLED, 1.0f);
      }
      // Only the hands that grasped withdraw.
      for (int i = 0; i < m_HandCount && i < hands; ++i) PlayAnim(m_Hands[static_cast<size_t>(i)], kHandWithdraw);
      break;
  }
}

}  // namespace df
