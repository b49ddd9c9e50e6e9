#pragma once
// WorldControl: the world backdrops of the stage, one per world; a stage's set-up shows its
// world's backdrop and hides the others.

#include <vector>

#include "core/StageScenery.h"

namespace df {

class WorldComponent;

class WorldControl : public StageBackdrop {
 public:
  /// One backdrop per world, indexed by world id.
  std::vector<WorldComponent*> m_WorldComponents;

  /// Shows backdrop _world and hides every other one.
  void SetupWorld(int _world) override;

 protected:
  void Awake() override { Seam<StageBackdrop>::Register(this, *this); }
  void OnDestroy() override { Seam<StageBackdrop>::Unregister(this); }
};

}  // namespace df
