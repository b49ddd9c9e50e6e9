#pragma once
// Vessel and BoostPipe: the lamps of the boost mini-game, one per layer, and the pipe that
// carries a won boost to the seer.

#include <vector>

#include "platform/scene/Component.h"

namespace df {

class Image;
class ImageAnim;
class ParticleEmitter;

class Vessel : public Component {
 public:
  /// 1 shown, 0 hidden.
  ImageAnim* m_VesselAnim = nullptr;
  /// 1 lit, 2 drained.
  ImageAnim* m_LightAnim = nullptr;
  /// Plays when the vessel is put out.
  ParticleEmitter* m_ExplodeParticles = nullptr;

  void Show(bool _show);
  /// Lights (true), or puts out with the explosion (false).
  void TurnOn(bool _on);
  /// Drains without the explosion.
  void Drain();
};

class BoostPipe : public Component {
 public:
  Image* m_PipeImage = nullptr;
  /// Animation 1: the boost lights.
  std::vector<ImageAnim*> m_Lights;

  /// Lights run along the pipe.
  void PlayBoostFX();
};

}  // namespace df
