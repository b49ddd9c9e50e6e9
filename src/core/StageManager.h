#pragma once
// StageManager: the rules of the stage in play. It keeps working copies of the requirements,
// counts the stage's ticks, moves the medal region from gold to silver to bronze, ends the stage
// on time-out, tests victory, and answers the other machines' questions about the stage's
// switches and plague.
//
// Victory is never tested on a tick: the game manager asks ValidateVictory after each change of
// money when the stage has a money requirement, and the fear servant after each sacrifice.

#include <cstdint>
#include <vector>

#include "core/StageData.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingletonAsComponent.h"
#include "vocabulary/GameTypes.h"

namespace df {


class StageManager : public Component {
 public:
  /// Medal region; its values are the medal numbers, so the region at a victory is the medal.
  enum class StageRegion : int32_t { GoldMedal = 0, SilverMedal = 1, BronzeMedal = 2, MAX = 3 };

  /// The stage set up last.
  StageData m_StageData;
  /// Working copies of the stage's requirements, in the same order.
  std::vector<StageData::Requirement> m_StageRequirements;
  /// Ticks elapsed in play.
  int32_t m_CurStageTicks = 0;
  StageRegion m_Region = StageRegion::GoldMedal;
  /// m_SilverTick and m_BronzeTick as fractions of the time limit.
  float m_SilverLapse = 0.0f;
  float m_BronzeLapse = 0.0f;
  /// Elapsed fraction of the time limit.
  float m_CurTimeLapse = 0.0f;
  /// 1 / m_StageTicks.
  float m_TimeFactor = 0.0f;

  /// The world whose stages make the volcano erupt (0-based): the world that shows it.
  int32_t m_VolcanoWorldID = 0;

  /// The first registered instance, or nullptr.
  static StageManager* Instance() { return s_Instance.Get(); }

  // --- flow (driven by the game manager) ---------------------------------------------------
  /// Fresh working copies, tick count 0, region gold, the medal fractions of _data.
  void SetupStageData(const StageData& _data);
  /// Starts the plague, the volcano, the time bar and the tick subscription.
  void StartGame();
  /// Stops them.
  void Stop();
  /// First evaluation at the start: a money requirement takes the money held; no victory test.
  void InitEvaluateRequirements();
  /// Tick handler: counts the tick in play, moves the medal region, ends the stage on time-out.
  void OnTick();

  // --- requirements ------------------------------------------------------------------------
  /// Sets the first requirement of _type to _value; answers whether the stage has one.
  bool EvaluateRequirement(RequirementType _type, int _value);
  /// Sets the first requirement of _type (lowest index) to _value; _index is its index or -1.
  bool UpdateRequirement(RequirementType _type, int _value, int& _index);
  /// Ends the stage with a victory when every requirement is complete (none at all counts).
  bool ValidateVictory();
  /// Target of the first requirement of _type, -1 when the stage has none.
  int GetCurrentStageRequirement(RequirementType _type) const;
  /// Type and target of authored requirement _index of a stage; past the end MAX and -1.
  int GetStageRequirement(int _index, int _worldID, int _stageID, RequirementType& _type) const;
  /// Number of authored requirements of a stage.
  int GetRequirementCount(int _worldID, int _stageID) const;
  /// Type of working requirement _idx; out of range it logs an error and answers Money.
  RequirementType GetRequirementType(int _idx) const;
  /// Number of working requirements; 0 before any set-up.
  int RequirementsCount() const { return static_cast<int>(m_StageRequirements.size()); }

  // --- the stage's switches and plague -----------------------------------------------------
  /// Elapsed fraction of the time limit.
  float ElapsedTime() const { return m_CurTimeLapse; }
  int GetTutoIndex() const { return m_StageData.m_TutoIndex; }
  bool CharacterSelecectionBlocked() const { return m_StageData.m_BlockCharacterSelection; }
  bool StatueUpgradeBlocked() const { return m_StageData.m_BlockStatueUpgrade; }
  bool GiveFreeMinions() const { return m_StageData.m_InitFreeMinions; }
  /// The search screen that carries a terminator robot this wave, or -1.
  int GetTerminatorID();
  /// The flies kill idle minions (the type is not consulted).
  bool PenaltyDeathByFlies(MinionType _type) const;
  /// The bloody rain curses minions on entrance.
  bool PenaltyEntrance(MinionType _type) const;
  /// The meteors petrify minions.
  bool PenaltyPetrified(MinionType _type) const;
  /// A minion can no longer be targeted (picked up, or done paying); the darkness lets it go.
  void BecameUnTargetable(int _minionIdx);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  /// At most one region step per tick.
  void EvaluateMedals();
  /// Eruption on or off, in the volcano's world only.
  void ReleaseVolcano(bool _release);
  /// Lightning across the sky: every bolt.
  static void StrikeLightning();

  static inline InstanceRef<StageManager> s_Instance;
};

}  // namespace df
