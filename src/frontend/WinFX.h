#pragma once
// WinFX: the victory effect — the win particles and a white flash over the stage.

#include <vector>

#include "core/StageScenery.h"

namespace df {

class ImageAnim;
class ParticleEmitter;

class WinFX : public StageWinEffect {
 public:
  std::vector<ParticleEmitter*> m_WinParticles;
  /// The flash: animation 0.
  ImageAnim* m_WhiteFlash = nullptr;

  /// Every emitter plays; the flash plays animation 0.
  void OnWin() override;
  /// Every emitter stops and is cleared.
  void OnLoadStage() override;
};

}  // namespace df
