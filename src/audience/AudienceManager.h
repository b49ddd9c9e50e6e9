#pragma once
// AudienceManager: the altar's minion slots and the one door through which the rest of the game
// reaches a minion. The seer machine and the plagues put minions into free slots, the drag input
// picks one up, the machines act on the picked-up minion, the darkness chooses and kills one, and
// the game manager releases, disrupts, saves or kills them all when a stage ends. It also holds
// the per-kind data and body looks, the stage's faith cap and the selection (at most one
// picked-up minion at a time).

#include <cstdint>
#include <functional>
#include <vector>

#include "records/MinionData.h"
#include "vocabulary/GameTypes.h"
#include "core/StageAudience.h"
#include "platform/scene/Component.h"
#include "platform/base/Math.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

class AnimFrameLibrary;
class Minion;

class AudienceManager : public Component, public StageAudience {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// The slots; slot i has m_IDx = i.
  std::vector<Minion*> m_Minions;
  /// Per-kind data indexed by the MinionType value (Generic to Terminator).
  std::vector<MinionData> m_MinionsData;
  /// Body looks by MinionType value (every kind but Generic and Terminator).
  std::vector<AnimFrameLibrary*> m_MinionLibraries;
  /// The looks a Generic minion is drawn from.
  std::vector<AnimFrameLibrary*> m_GenericMinionLibraries;
  /// The looks a robot is drawn from.
  std::vector<AnimFrameLibrary*> m_TerminatorMinionLibraries;
  /// Length of a prayer in timer seconds.
  int32_t m_BasePrayTicks = 2;
  /// Money lost when a robot is dropped on the fortune vault.
  int32_t m_TerminatorMoneyFee = 50;
  /// Faith points lost when a robot is dropped on the faith truck.
  int32_t m_TerminatorFaithPtsFee = 20;
  /// Called with a look before GetLibrary hands it out (the scene paints a look's pictures the
  /// first time a minion wears it); may be empty.
  std::function<void(AnimFrameLibrary*)> m_PrepareLook;

  // --- run-time ------------------------------------------------------------------------------
  /// The stage's faith-level cap, set from the faith truck's level.
  int32_t m_MaxFaithLevel = 0;
  /// Index of the picked-up slot; -1 none.
  int32_t m_SelectedMinion = -1;
  /// Scratch list of GetTargetableMinion, reused on every call.
  std::vector<int32_t> m_TargetableIndexesList;

  static AudienceManager* Instance() { return s_Instance.Get(); }

  // --- slots and spawning --------------------------------------------------------------------
  /// The first empty slot in index order gets a minion of _type; false when every slot is taken.
  bool SpawnMinion(MinionType _type);
  /// Number of empty slots.
  int SlotsAvailable() const;
  /// A random slot that is Idle, Pray, GiveMoney or Petrified and targetable; -1 when none.
  int GetTargetableMinion();
  /// Anchored position of slot _idx's location reference ((0, 0) without one).
  Vector2 GetMinionAnchoredPosition(int _idx) const;
  /// The minion of slot _minionID dies without gore.
  void KillAMinion(int _minionID);
  /// Every slot empty (stage set-up).
  void Setup() override;
  /// Disruption cleared and obstacle labels cleaned (stage start).
  void InitializeGame() override;
  /// With the stage's m_InstaSpawn, the kinds of m_MinionsToSpawnOnStart in order (a kind that
  /// finds no free slot is dropped).
  void ValidateInstaSpawn() override;
  /// Sets m_Disrupted of every slot.
  void Disruptor(bool _disrupt) override;
  /// A loss: selection released, then every minion dies with gore, in slot order.
  void Defeat() override;
  /// A win: selection released, then every minion prays.
  void OnVictory() override;
  /// Number of slots.
  int SlotCount() const { return static_cast<int>(m_Minions.size()); }
  /// Slot _idx, or nullptr for an index out of range.
  Minion* GetMinion(int _idx) const;

  // --- per-kind data -------------------------------------------------------------------------
  /// Generic: a random generic look; Terminator: a random robot look; else m_MinionLibraries[type].
  AnimFrameLibrary* GetLibrary(MinionType _type) const;
  /// m_MinionsData[_type] (an empty record for a kind the table lacks).
  const MinionData& GetBaseData(MinionType _type) const;
  int GetSummonCost(int _minionID) const;
  /// Coins of the kind at faith level _lvl.
  int GetGoldPerLevel(MinionType _type, int _lvl) const;
  /// Faith-point cost of a prayer of the kind at faith level _lvl.
  int GetFaithPtsCost(MinionType _type, int _lvl) const;
  /// m_SearchTime of the first record of _type found in the table; -1 when none.
  int GetSpawnTicks(MinionType _type) const;
  /// Length of a prayer in timer seconds.
  int PrayTicks() const { return m_BasePrayTicks; }

  // --- selection and the machines' actions ---------------------------------------------------
  /// Input on slot _id; with _byDrag every other idle minion also drops its outline.
  void SelectMinion(int _id, bool _byDrag);
  int MinionSelected() const { return m_SelectedMinion; }
  /// Stores the selection and shows the highlight of exactly that slot (none for -1).
  void SetMinionSelected(int _id);
  /// Nothing without a selection. With _tryToIdle the minion is targetable again and idles;
  /// then no selection, outlines back on, and the game manager hears the release.
  void ReleaseMinionSelection(bool _tryToIdle) override;
  void OutlineMinions(bool _outline);
  /// Kind of the selected minion; MAX when none is selected.
  MinionType RetrieveMinionID() const;
  /// Kind of slot _posID.
  int RetrieveMinionID(int _posID) const;
  /// The slot's NotAvailable() (true for an index out of range).
  bool NotAvailable(int _posID) const;
  /// The selected minion can still rise in faith.
  bool CanBeUpgradedTheSelectedMinion() const;
  /// The selected minion was dropped on the faith truck: it prays when its cost is paid. A robot
  /// self-destructs and costs m_TerminatorFaithPtsFee instead (_terminator true, answer false).
  bool SetMinionToPray(bool& _terminator);
  /// The selected minion was dropped on the fear servant: its kind, its blood (0 for a robot),
  /// then it leaves (a robot self-destructs); the selection is released.
  void AddMinionToMachine(int& _index, int& _fear, bool& _isTerminator);
  /// The selected minion was dropped on the fortune vault: it pays over _ticks payment ticks. A
  /// robot self-destructs and costs m_TerminatorMoneyFee instead.
  void CollectFromMinion(int _ticks, bool& _isTerminator);
  /// The stage's faith cap; every slot that is not an obstacle gets that many dot places.
  void UpdateFaithLevels(int _maxLvl);

  // --- drag information ----------------------------------------------------------------------
  /// The fortune vault is bought.
  bool ShouldDisplayMoney() const;
  /// The fear servant is bought.
  bool ShouldDisplayBlood() const;
  /// The faith truck is bought and slot _minionID's minion is below its kind's highest level.
  bool ShouldDisplayFaithPts(int _minionID) const;
  int GetMoneyToGive(int _posID) const;
  int GetBloodToGive(int _posID) const;
  int GetFaithPtsCost(int _posID) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Minion* Selected() const { return GetMinion(m_SelectedMinion); }
  static inline InstanceRef<AudienceManager> s_Instance;
};

}  // namespace df
