#include "core/SaveDataManager.h"

#include <algorithm>
#include <limits>

#include "platform/base/Log.h"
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

std::string SaveDataManager::BestTimeKey(int _worldID, int _stageID) { return MedalKey(_worldID, _stageID) + 'T'; }

std::string SaveDataManager::CounterSuffix(int _worldID, int _stageID) {
  return std::to_string(_worldID + 1) + "." + std::to_string(_stageID + 1);
}

int SaveDataManager::ReadStored(const std::string& _key, int _default, int _min, int _max, const char* _what) const {
  const int stored = Prefs::GetInt(_key, _default);
  const int value = std::clamp(stored, _min, _max);
  if (value != stored) WarnOnce(_key, stored, _what, std::to_string(value));
  return value;
}

void SaveDataManager::WarnOnce(const std::string& _key, int _stored, const char* _what, const std::string& _readAs) const {
  if (!m_Warned.insert(_key).second) return;
  const std::string file = Prefs::Store().File().empty() ? "prefs.json" : Prefs::Store().File().string();
  Log::Warning(file + ": \"" + _key + "\" is " + std::to_string(_stored) + ", not " + _what + "; it is read as " + _readAs);
}

void SaveDataManager::SetMedal(int _worldID, int _stageID, int _medal) {
  Prefs::SetInt(MedalKey(_worldID, _stageID), _medal);
}

int SaveDataManager::GetMedal(int _worldID, int _stageID) const {
  return ReadStored(MedalKey(_worldID, _stageID), -1, -1, 2, "a medal (0 gold, 1 silver, 2 bronze, -1 none)");
}

int SaveDataManager::GetBestTime(int _worldID, int _stageID) const {
  const std::string key = BestTimeKey(_worldID, _stageID);
  if (!Prefs::HasKey(key)) return -1;
  const int ticks = Prefs::GetInt(key, -1);
  if (ticks >= 1) return ticks;
  // No win takes less than a tick: such a time reads as none, and the next win replaces it.
  WarnOnce(key, ticks, "a number of ticks", "none");
  return -1;
}

bool SaveDataManager::KeepBestTime(int _worldID, int _stageID, int _ticks) {
  if (_ticks < 1) return false;
  const int best = GetBestTime(_worldID, _stageID);
  if (best != -1 && best <= _ticks) return false;
  Prefs::SetInt(BestTimeKey(_worldID, _stageID), _ticks);
  return true;
}

void SaveDataManager::SendStageCleared(int _worldID, int _stageID, int _medal) {
  const std::string suffix = CounterSuffix(_worldID, _stageID);
  if (Prefs::HasKey("FGM_" + suffix)) return;
  const int cleared = ReadStored("CC_" + suffix, 0, 0, std::numeric_limits<int>::max(), "a number of clears");
  // A counter at the largest integer has nowhere to go: it stays there.
  if (cleared < std::numeric_limits<int>::max()) Prefs::SetInt("CC_" + suffix, cleared + 1);
  if (!Prefs::HasKey("FTC_" + suffix)) Prefs::SetInt("FTC_" + suffix, 1);
  if (_medal == 0) Prefs::SetInt("FGM_" + suffix, 1);
}

}  // namespace df
