#include "frontend/WinFX.h"

#include "platform/render/ParticleEmitter.h"
#include "presentation/ImageAnim.h"

namespace df {

void WinFX::OnWin() {
  for (ParticleEmitter* particles : m_WinParticles) {
    if (particles != nullptr) particles->Play(true);
  }
  if (m_WhiteFlash != nullptr) m_WhiteFlash->Play(0);
}

void WinFX::OnLoadStage() {
  for (ParticleEmitter* particles : m_WinParticles) {
    if (particles != nullptr) particles->Stop(true, true);
  }
}

}  // namespace df
