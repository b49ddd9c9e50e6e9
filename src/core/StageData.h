#pragma once
// StageData: the authored definition of one stage — starting money and faith, the servants'
// starting levels, the requirements, the time limit with its two medal thresholds, the plague,
// the tutorial and the stage's switches. A plain value record, read at run time and never written.

#include <array>
#include <cstdint>
#include <vector>

#include "vocabulary/GameTypes.h"

namespace df {

struct StageData {
  /// One requirement of a stage. The authored records carry type and target; the working copies
  /// of the stage rules and the fear servant carry the progress too.
  struct Requirement {
    RequirementType m_ReqType = RequirementType::Money;
    /// Target.
    int32_t m_Value = 0;
    /// Progress, always within [0, m_Value].
    int32_t m_CurValue = 0;
    /// The progress has reached the target.
    bool m_Completed = false;

    int32_t CurValue() const { return m_CurValue; }
    /// Stores _value clamped to [0, m_Value]; complete when it equals the target.
    void SetCurValue(int32_t _value);
    /// Accumulates _value, capped at the target. On a complete requirement the whole amount is
    /// waste and nothing changes.
    void AddValue(int32_t _value);
  };

  /// Stage number within its world, 0-based.
  int32_t m_ID = 0;
  /// World number, 0-based.
  int32_t m_WorldID = 0;
  /// The god who presides over the stage.
  int32_t m_GodID = 0;
  /// Starting levels of the three servants; 0 = not yet bought.
  int32_t m_ServantFortuneLvl = 0;
  int32_t m_ServantFaithLvl = 0;
  int32_t m_ServantFearLvl = 0;
  int32_t m_InitialMoney = 0;
  int32_t m_InitialFaith = 0;
  /// Time limit in ticks: the stage is lost on the tick that reaches it.
  int32_t m_StageTicks = 0;
  /// Elapsed ticks from which gold can no longer be won.
  int32_t m_SilverTick = 0;
  /// Elapsed ticks from which silver can no longer be won.
  int32_t m_BronzeTick = 0;
  /// The seer machine's minion selection is blocked.
  bool m_BlockCharacterSelection = false;
  /// Statues cannot be upgraded.
  bool m_BlockStatueUpgrade = false;
  /// The seer machine starts with a free charge.
  bool m_InitFreeMinions = false;
  /// The seer machine cannot be used to buy minions.
  bool m_CantPurchaseMinions = false;
  /// The minions of m_MinionsToSpawnOnStart appear when the stage starts.
  bool m_InstaSpawn = false;
  /// The search-boost mini-game is offered.
  bool m_EnableSearchBoost = false;
  /// A found minion stays on its search screen instead of going away.
  bool m_SoulStay = false;
  std::vector<MinionType> m_MinionsToSpawnOnStart;
  /// Which summonable kinds (index = MinionType) the summoning popup offers.
  std::array<bool, kSummonableMinionTypes> m_AvailableMinionsInStage{};
  /// Tutorial played before the briefing; -1 = none.
  int32_t m_TutoIndex = -1;
  /// Terminator plague: one search wave in this many carries a robot.
  int32_t m_TerminatorFrequency = 0;
  /// The stage's plague; MAX = none.
  PlagueType m_Plague = PlagueType::MAX;
  /// What must be achieved, in display order.
  std::vector<Requirement> m_Requirements;
  /// Minion kinds on the seer's four search screens before the first search.
  std::array<MinionType, 4> m_InitialSetupForTV{};
};

}  // namespace df
