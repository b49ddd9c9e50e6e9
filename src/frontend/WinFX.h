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
  /// The flash: animation 0; animation 1 is its calm glow, played with reduced flashing.
  ImageAnim* m_WhiteFlash = nullptr;
  /// Unscaled time of the last flash: a win asked again within a second does not flash again
  /// (never more than three flashes a second).
  double m_LastFlashAt = -1.0;

  /// Every emitter plays; the flash plays animation 0 (1 with reduced flashing).
  void OnWin() override;
  /// Every emitter stops and is cleared.
  void OnLoadStage() override;

 protected:
  void Awake() override { Seam<StageWinEffect>::Register(this, *this); }
  void OnDestroy() override { Seam<StageWinEffect>::Unregister(this); }
};

}  // namespace df
