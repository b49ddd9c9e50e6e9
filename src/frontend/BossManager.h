#pragma once
// BossManager: the god of the stage. It sets the god's look at every stage's set-up, lets its
// lightning strike when the stage starts, and plays its appearance when the stage is lost — the
// god shouts, the clouds part, its eye opens, and the defeat results follow. Scene singleton.

#include <cstdint>

#include "core/StageScenery.h"

namespace df {

class MonsterAppearance;
class ParticleEmitter;

class BossManager : public StageGod {
 public:
  /// The god of the current stage.
  int32_t m_GodID = 0;
  MonsterAppearance* m_MonsterAppearance = nullptr;
  /// The god's shout at its appearance.
  ParticleEmitter* GodShout = nullptr;

  static BossManager* Instance() { return static_cast<BossManager*>(Seam<StageGod>::Get()); }

  /// The god's look: m_GodID and the appearance's pictures (which also resets it).
  void SetupMonster(int _id) override;
  /// The god's lightning: every bolt, and the sky's flash.
  void OnStart() override;
  /// The shout, then the appearance's end sequence, which ends in the defeat results.
  void PlayDefeat() override;

 protected:
  void Awake() override { Seam<StageGod>::Register(this, *this); }
  void OnDestroy() override { Seam<StageGod>::Unregister(this); }
};

}  // namespace df
