/*
 * Medals and clear counters take separate paths under separate keys: counting a win does not write
 * the medal, so a caller that wants both must call both.
 */
#include "core/SaveDataManager.h"

#include "platform/base/PrefStore.h"

namespace df {

void SaveDataManager::Awake() { s_Instance.Set(this); }

void SaveDataManager::OnDestroy() {
  if (s_Instance.Get() == this) s_Instance.Set(nullptr);
}

std::string SaveDataManager::MedalKey(int _worldID, int _stageID) {
  // Built by appending: g++ 12 mistakes "W" + std::to_string(...) for an overlapping copy when
  // optimising and warns.
  std::string key = "W";
  key += std::to_string(_worldID);
  key += 'S';
  key += std::to_string(_stageID);
  return key;
}

std::string SaveDataManager::CounterSuffix(int _worldID, int _stageID) {
  return std::to_string(_worldID + 1) + "." + std::to_string(_stageID + 1);
}

void SaveDataManager::SetMedal(int _worldID, int _stageID, int _medal) {
  Prefs::SetInt(MedalKey(_worldID, _stageID), _medal);
}

int SaveDataManager::GetMedal(int _worldID, int _stageID) const {
  // -1 keeps "no medal" apart from gold, which is stored as 0.
  return Prefs::GetInt(MedalKey(_worldID, _stageID), -1);
}

void SaveDataManager::SendStageCleared(int _worldID, int _stageID, int _medal) {
  const std::string suffix = CounterSuffix(_worldID, _stageID);
  // Wins with medals 2, 1 and 0 leave CC_ at 3; a fourth win returns here.
  if (Prefs::HasKey("FGM_" + suffix)) return;
  Prefs::SetInt("CC_" + suffix, Prefs::GetInt("CC_" + suffix, 0) + 1);
  if (!Prefs::HasKey("FTC_" + suffix)) Prefs::SetInt("FTC_" + suffix, 1);
  // The gold win itself is counted, because the check above ran before this mark existed.
  if (_medal == 0) Prefs::SetInt("FGM_" + suffix, 1);
}

}  // namespace df
