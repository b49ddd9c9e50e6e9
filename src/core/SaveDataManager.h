#pragma once
// SaveDataManager: the player's progress through the stages, kept in the preference store — the
// best medal of each stage and three counters about how it was cleared. It holds no state of its
// own.
//
// Keys: "W{world}S{stage}" (0-based) holds the medal number (0 gold, 1 silver, 2 bronze);
// "CC_", "FTC_" and "FGM_" followed by "{world + 1}.{stage + 1}" hold the clear counters.
//
// The file is outside input: a stored medal outside -1 .. 2 reads as the nearest medal (below -1:
// none; above 2: bronze) and a negative clear counter as 0, each with one warning naming the key;
// a counter at the largest integer stays there.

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

  /// "W1S4" for world 1, stage 4.
  static std::string MedalKey(int _worldID, int _stageID);
  /// "1.1" for world 0, stage 0: the suffix of the clear counters, counted from 1.
  static std::string CounterSuffix(int _worldID, int _stageID);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  /// The stored integer of _key held to _min .. _max, with one warning per key when it was not.
  int ReadStored(const std::string& _key, int _default, int _min, int _max, const char* _what) const;

  mutable std::set<std::string> m_Warned;
  static inline InstanceRef<SaveDataManager> s_Instance;
};

}  // namespace df
