#include "plagues/PlagueLook.h"

#include "platform/render/ParticleEmitter.h"
#include "presentation/ImageAnim.h"

namespace df {

void PlagueLook::ShowPlague(bool _show) {
  for (ParticleEmitter* particles : m_Particles) {
    if (particles == nullptr) continue;
    if (_show) {
      particles->Play(true);
    } else {
      particles->Stop(true, false);
    }
  }
  // Every behaviour is hidden at every stage's end: a look that was not on the stage stays unseen
  // (fading it out would flash it in first).
  if (_show || m_Shown) {
    for (ImageAnim* veil : m_Veils) {
      if (veil != nullptr) veil->Play(_show ? Appear : Fade);
    }
  }
  m_Shown = _show;
}

}  // namespace df
