#pragma once
// StageFXManager: the sky's lightning. It fires the bolts and flashes the sky when the stage
// starts (the god's lightning), when a medal is lost and on time-out. Scene singleton.
//
// The lightning never flashes more than three times a second: a strike is one flash (the bolts
// and the sky together), and a strike asked for less than kMinStrikeGap after the last one is
// dropped, bolts and sky alike (the flash of the last one is still showing). With "reduce flashing and
// shaking" (AccessibilityOptions::ReduceFlashing) the sky plays its calm glow (animation 1)
// the bolts are drawn faint and
// strikes come at most once in any second.

#include <vector>

#include "core/StageScenery.h"

namespace df {

class ImageAnim;
class LightningBolt;

class StageFXManager : public StageLightning {
 public:
  /// The bolts, fired in this order.
  std::vector<LightningBolt*> m_Bolts;
  /// The sky flash: animation 0 the flash, animation 1 the calm glow (when reduced).
  ImageAnim* m_LightningAnim = nullptr;
  /// Shortest time between two strikes, in unscaled seconds: a bolt's life.
  static constexpr double kMinStrikeGap = 0.4;
  /// The same with reduced flashing: one strike in any second at most.
  static constexpr double kCalmStrikeGap = 1.2;
  /// Alpha of the bolts when flashing is reduced.
  static constexpr float kCalmBoltAlpha = 0.35f;
  /// Unscaled time of the last strike.
  double m_LastFlashAt = -1.0;

  static StageFXManager* Instance() { return static_cast<StageFXManager*>(Seam<StageLightning>::Get()); }

  /// Fires the first _amount bolts (−1: all) and flashes the sky. 0, or an amount not below the
  /// number of bolts, is logged as unsupported; at most every bolt fires, and the sky flashes in
  /// any case. Within kMinStrikeGap of the last strike nothing fires.
  void GenerateBolts(int _amount) override;

 protected:
  void Awake() override { Seam<StageLightning>::Register(this, *this); }
  void OnDestroy() override { Seam<StageLightning>::Unregister(this); }
};

}  // namespace df
