#pragma once
// The world backdrop of one world: its layers of pictures (sky, hills, ruins…), whether the
// volcano stands in it, its lava arcs and the height of the ground glow. WorldLayer is one layer:
// it shows or hides every picture under it.

#include <vector>

#include "platform/scene/Component.h"

namespace df {

class Image;
class ParticleEmitter;

class WorldLayer : public Component {
 public:
  /// Every image under the layer, gathered on the first frame (or the first show).
  std::vector<Image*> m_Images;

  /// Enables or disables every image of the layer.
  void ShowLayer(bool _show);

 protected:
  void Start() override { Gather(); }

 private:
  void Gather();
  bool m_Gathered = false;
};

class WorldComponent : public Component {
 public:
  // --- authored ------------------------------------------------------------------------------
  std::vector<WorldLayer*> m_Layers;
  /// The scene's volcano shows in this world.
  bool m_UseVolcano = false;
  /// The two lava-arc emitters play in this world.
  bool m_UseLavaArcs = false;
  ParticleEmitter* m_ArcsLeft = nullptr;
  ParticleEmitter* m_ArcsRight = nullptr;
  /// The world's own ground glow, placed at (0, m_ParticlesHeight, 0) whenever the world is shown
  /// or hidden; it plays while the world is shown.
  ParticleEmitter* m_GlowParticles = nullptr;
  float m_ParticlesHeight = 0.0f;

  /// Shows (or hides) the world's layers, its volcano, its lava arcs and its glow.
  void Show(bool _show);
};

}  // namespace df
