/*
 * Plays the win particles and a rate-limited flash on a win, and clears the particles when a stage
 * loads.
 */
#include "frontend/WinFX.h"

#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Time.h"
#include "presentation/AnimFrameLibrary.h"
#include "presentation/ImageAnim.h"
#include "text/AccessibilityOptions.h"

namespace df {

void WinFX::OnWin() {
  for (ParticleEmitter* particles : m_WinParticles) {
    if (particles != nullptr) particles->Play(true);
  }
  // The calm glow (animation 1) when the player asked for less flashing.
  const bool calm = AccessibilityOptions::ReduceFlashing() && m_WhiteFlash != nullptr && m_WhiteFlash->m_Library != nullptr && m_WhiteFlash->m_Library->m_Anims.size() > 1;
  const double now = Time::UnscaledNow();
  // The limit holds back the flash but not the particles above. After a flash at 10.0 a win at
  // 10.6 is skipped and one at 11.0 flashes; the starting value of -1 lets the first win through.
  if (m_WhiteFlash == nullptr || (m_LastFlashAt >= 0.0 && now - m_LastFlashAt < 1.0)) return;
  m_LastFlashAt = now;
  m_WhiteFlash->Play(calm ? 1 : 0);
}

void WinFX::OnLoadStage() {
  for (ParticleEmitter* particles : m_WinParticles) {
    if (particles != nullptr) particles->Stop(true, true);
  }
}

}  // namespace df
