#pragma once
// SaveDataManager: the player's progress through the stages, kept in the preference store — the
// best medal of each stage and three counters about how it was cleared. It holds no state of its
// own.
//
// Keys: "W{world}S{stage}" (0-based) holds the medal number (0 gold, 1 silver, 2 bronze), and
// "W{world}S{stage}T" beside it the fewest ticks a win of the stage took (a save from before the
// best times were kept has none, and reads as before); "CC_", "FTC_" and "FGM_" followed by
// "{world + 1}.{stage + 1}" hold the clear counters.
//
// The file is outside input: a stored medal outside -1 .. 2 reads as the nearest medal (below -1:
// none; above 2: bronze), a negative clear counter as 0 and a best time below 1 tick as none, each
// with one warning naming the key; a counter at the largest integer stays there.

#include <set>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

class SaveDataManager : public Component {
 public:
  static SaveDataManager* Instance() { return s_Instance.Get(); }

  /// Stores _medal for the stage, unconditionally (keeping the best medal is the map's rule).
  void SetMedal(int _worldID, int _stageID, int _medal);
  /// The stored medal, -1 when none.
  int GetMedal(int _worldID, int _stageID) const;
  /// Counts a won stage; _medal is the medal region of the win. Nothing more is counted once the
  /// stage has been won with gold.
  void SendStageCleared(int _worldID, int _stageID, int _medal);
  /// The fewest ticks a win of the stage took, -1 when none is stored.
  int GetBestTime(int _worldID, int _stageID) const;
  /// Stores _ticks as the stage's best time when it is fewer than the stored one, or none is
  /// stored; answers whether it did. A time below 1 tick is no time and is not stored.
  bool KeepBestTime(int _worldID, int _stageID, int _ticks);

  /// "W1S4" for world 1, stage 4.
  static std::string MedalKey(int _worldID, int _stageID);
  /// "W1S4T" for world 1, stage 4: the best time, beside the medal.
  static std::string BestTimeKey(int _worldID, int _stageID);
  /// "1.1" for world 0, stage 0: the suffix of the clear counters, counted from 1.
  static std::string CounterSuffix(int _worldID, int _stageID);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  /// The stored integer of _key held to _min .. _max, with one warning per key when it was not.
  int ReadStored(const std::string& _key, int _default, int _min, int _max, const char* _what) const;
  /// One warning per key that its stored value _stored is not _what and is read as _readAs.
  void WarnOnce(const std::string& _key, int _stored, const char* _what, const std::string& _readAs) const;

  mutable std::set<std::string> m_Warned;
  static inline InstanceRef<SaveDataManager> s_Instance;
};

}  // namespace df
