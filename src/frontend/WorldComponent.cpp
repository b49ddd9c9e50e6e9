#include "frontend/WorldComponent.h"

#include "frontend/VolcanoControl.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Scene.h"

namespace df {

void WorldLayer::Gather() {
  if (m_Gathered) return;
  // The list is built once, so images added under the layer later are not switched.
  m_Gathered = true;
  m_Images = GetAllInChildren<Image>(true);
}

void WorldLayer::ShowLayer(bool _show) {
  // A backdrop set up before the layer's first frame still finds its pictures.
  Gather();
  for (Image* image : m_Images) image->SetEnabled(_show);
}

void WorldComponent::Show(bool _show) {
  for (WorldLayer* layer : m_Layers) {
    if (layer != nullptr) layer->ShowLayer(_show);
  }
  if (_show) {
    if (VolcanoControl* volcano = Scene::Find<VolcanoControl>(true)) volcano->ShowMountain(m_UseVolcano);
    for (ParticleEmitter* arcs : {m_ArcsLeft, m_ArcsRight}) {
      if (arcs == nullptr) continue;
      if (m_UseLavaArcs) {
        arcs->Play(true);
      } else {
        arcs->Stop(true);
      }
    }
  } else {
    if (m_ArcsLeft != nullptr) m_ArcsLeft->Stop(true);
    if (m_ArcsRight != nullptr) m_ArcsRight->Stop(true);
  }
  if (m_GlowParticles != nullptr) {
    m_GlowParticles->GetNode()->SetLocalPosition({0.0f, m_ParticlesHeight, 0.0f});
    // Each world has a glow of its own: only the shown world's glows.
    if (_show && !m_GlowParticles->IsPlaying()) m_GlowParticles->Play(true);
    if (!_show) m_GlowParticles->Stop(true, true);
  }
}

}  // namespace df
