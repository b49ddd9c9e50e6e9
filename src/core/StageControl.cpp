/*
 * Answers stage records from a table indexed by world, then stage, checking both numbers before
 * the read.
 */
#include "core/StageControl.h"

#include <string>

#include "platform/base/Log.h"

namespace df {

void StageControl::Awake() {
  if (s_Instance.Get() == nullptr) s_Instance.Set(this);
}

void StageControl::OnDestroy() {
  if (s_Instance.Get() == this) s_Instance.Set(nullptr);
}

bool StageControl::HasStage(int _worldID, int _stageID) const {
  // The world is tested first: short-circuiting keeps a bad world number from indexing
  // m_StageWorlds in the stage test.
  return _worldID >= 0 && static_cast<size_t>(_worldID) < m_StageWorlds.size() && _stageID >= 0 &&
         static_cast<size_t>(_stageID) < m_StageWorlds[static_cast<size_t>(_worldID)].m_Stages.size();
}

const StageData& StageControl::GetStageData(int _worldID, int _stageID) const {
  if (!HasStage(_worldID, _stageID)) {
    // An unchecked read here would run off the table; answer a blank record instead.
    static const StageData kNone;
    Log::Error("No stage " + std::to_string(_worldID) + "." + std::to_string(_stageID) + " in the stage table");
    // Static because a reference is returned; a plain local would be gone when the caller reads
    // it.
    return kNone;
  }
  return m_StageWorlds[static_cast<size_t>(_worldID)].m_Stages[static_cast<size_t>(_stageID)];
}

}  // namespace df
