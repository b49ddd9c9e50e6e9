#pragma once
// StageControl: the stage table, every StageData by world and stage number. Filled from the
// content files when the scene is assembled.

#include <vector>

#include "core/StageData.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

/// The stages of one world, in stage order.
struct StageWorld {
  std::vector<StageData> m_Stages;
};

class StageControl : public Component {
 public:
  std::vector<StageWorld> m_StageWorlds;

  static StageControl* Instance() { return s_Instance.Get(); }

  /// The record of stage _stageID of world _worldID. Callers pass only stages that the map
  /// offers; any other pair logs an error and answers an empty record.
  const StageData& GetStageData(int _worldID, int _stageID) const;
  /// The table has this stage.
  bool HasStage(int _worldID, int _stageID) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline InstanceRef<StageControl> s_Instance;
};

}  // namespace df
