/*
 * Switches the volcano's pictures, front rocks and particles between calm, erupting and hidden,
 * skipping the parts that are not set.
 */
#include "frontend/VolcanoControl.h"

#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/render/ParticleEmitter.h"
#include "presentation/ImageAnim.h"

namespace df {

void VolcanoControl::ReleaseVolcano(bool _release) {
  const int anim = _release ? 1 : 0;
  if (m_VolcanoBG != nullptr) m_VolcanoBG->Play(anim);
  if (m_VolcanoColorBG != nullptr) m_VolcanoColorBG->Play(anim);
  if (m_VolcanoFX == nullptr) return;
  if (_release) {
    m_VolcanoFX->Play(true);
  } else {
    m_VolcanoFX->Stop(true);
  }
}

void VolcanoControl::ShowMountain(bool _show) {
  if (m_VolcanoFront != nullptr) m_VolcanoFront->SetEnabled(_show);
  if (m_VolcanoBG != nullptr) {
    // The renderer set on the animation comes first; without one, the Image is looked up through
    // the animation component. Switching it does not change the animation chosen by
    // ReleaseVolcano.
    Image* mountain = m_VolcanoBG->m_Renderer != nullptr ? m_VolcanoBG->m_Renderer : m_VolcanoBG->Get<Image>();
    if (mountain != nullptr) mountain->SetEnabled(_show);
  }
}

void VolcanoControl::Hide() {
  if (m_VolcanoFX != nullptr) m_VolcanoFX->Stop(true, true);
  ShowMountain(false);
}

}  // namespace df
