#pragma once
// StageFXManager: the sky's lightning. It fires the bolts and flashes the sky when the stage
// starts (the god's lightning), when a medal is lost and on time-out. Scene singleton.

#include <vector>

#include "core/StageScenery.h"

namespace df {

class ImageAnim;
class LightningBolt;

class StageFXManager : public StageLightning {
 public:
  /// The bolts, fired in this order.
  std::vector<LightningBolt*> m_Bolts;
  /// The sky flash: animation 0.
  ImageAnim* m_LightningAnim = nullptr;

  static StageFXManager* Instance() { return static_cast<StageFXManager*>(StageLightning::Instance()); }

  /// Fires the first _amount bolts (−1: all) and flashes the sky. 0, or an amount not below the
  /// number of bolts, is logged as unsupported; at most every bolt fires, and the sky flashes in
  /// any case.
  void GenerateBolts(int _amount) override;

 protected:
  void Awake() override { Register(this); }
  void OnDestroy() override { Unregister(this); }
};

}  // namespace df
