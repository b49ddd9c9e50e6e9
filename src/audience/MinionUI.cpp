/*
 * Drives the optional display parts of one altar slot, skipping those that were not authored.
 */
#include "audience/MinionUI.h"

#include "audience/FaithMedals.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEmitter.h"
#include "presentation/FeedbackImage.h"

namespace df {

void MinionUI::Start() { Medals(); }

// A found result is kept for later calls; a failed search leaves null, so the next call searches
// again.
FaithMedals* MinionUI::Medals() {
  if (m_FaithMedals == nullptr) m_FaithMedals = GetInChildren<FaithMedals>(true);
  return m_FaithMedals;
}

void MinionUI::ShowHighlight(bool _show) {
  if (m_Highlight != nullptr) m_Highlight->SetEnabled(_show);
}

void MinionUI::ShowCoinFeedback() {
  if (m_CoinFeedback != nullptr) m_CoinFeedback->ShowLoop();
}

void MinionUI::StopCoinFeedback() {
  if (m_CoinFeedback != nullptr) m_CoinFeedback->Stop();
}

void MinionUI::UpgradeFX() {
  if (m_UgradeParticles != nullptr) m_UgradeParticles->Play(true);
}

void MinionUI::UpdateCurseState(float _value) {
  if (m_MinionImage == nullptr) return;
  // Each channel runs linearly from the disappear colour to 1: at 0.5 the default colour gives 0.5
  // for red, green and blue and 0.75 for alpha.
  const float v = Clamp01(_value);
  const Color& d = m_DisappearColor;
  m_MinionImage->m_Color = Color{d.r + (1.0f - d.r) * v, d.g + (1.0f - d.g) * v, d.b + (1.0f - d.b) * v,
                                 d.a + (1.0f - d.a) * v};
}

}  // namespace df
