#pragma once
// ServantFear: the fear guillotine (servant 2), which turns minions into blood for the stage's
// blood requirements. It works in two phases:
//  - loading: each minion dropped on the bought machine leaves the stage at once and becomes one
//    entry of the sacrifice pool; its blood (faith level + 1) is booked at once against the
//    machine's private copy of the requirements, on the requirement of its own kind; blood that
//    no requirement takes is waste. The pool holds at most the fear capacity (the fear statue's
//    value bonus). A terminator robot breaks every free slot (worthless trash entries), and the
//    guillotine is the one machine that takes a false worshipper (all its blood is waste);
//  - sacrifice: a press on the sacrifice meter pushes the copy into the stage requirements and
//    tests victory. If the stage goes on, the blade falls once per meter slot from the top down,
//    souls fly to the requirement rows, and the machine stays closed for the fear statue's tick
//    bonus in seconds before the pool empties and it reopens.
//
// The sacrifice meter draws the pool; it hears everything through the lists below and calls
// SmashGuillotine back.

#include <cstdint>
#include <vector>

#include "vocabulary/GameTypes.h"
#include "core/StageData.h"
#include "presentation/Timer.h"
#include "servants/Servant.h"

namespace df {

class FeedbackImage;
class Image;
class ImageAnim;
class ImagePulse;
class ParticleEmitter;

class ServantFear : public Servant {
 public:
  /// One entry of the sacrifice pool.
  struct SacrificeSlot {
    /// Blood type of the sacrificed minion (its MinionType + 1); MAX for an obstacle and for a
    /// trash slot.
    RequirementType m_Type = RequirementType::MAX;
    /// Index of the matching entry of the requirement copy, -1 when none matched.
    int32_t m_RequirementIndex = -1;
    /// Blood credited to that entry (the whole amount, also when it was already complete).
    int32_t m_Sacrifice = 0;
    /// Blood that no requirement took.
    int32_t m_Waste = 0;

    bool operator==(const SacrificeSlot&) const = default;
  };

  /// Animations of the machine.
  enum AnimID : int {
    Open = 0,
    ClosedForGood = 1,
    Reopening = 3,
    NoMachine = 4,
    StrikeFilled = 5,
    StrikeEmpty = 6,
    BladeReleased = 7,
  };
  /// Animations of the executioner.
  enum ExecutionerAnimID : int { AtWork = 0, Defeated = 1, Absent = 2 };
  /// Soul flight of waste (ids 0..4 fly to the requirement rows with those indices).
  static constexpr int kWasteFlight = 5;

  // --- authored ------------------------------------------------------------------------------
  ImageAnim* m_GuillotineAnim = nullptr;
  /// Dripping blood, playing while bought.
  std::vector<ParticleEmitter*> m_BloodDrops;
  /// Highlight while a carried minion hovers the machine.
  Image* m_Outline = nullptr;
  /// The machine's back; enabled while bought.
  Image* m_GuillotineBG = nullptr;
  /// The drop icon: animation 1 on, 0 off.
  ImageAnim* m_InteractableIcon = nullptr;
  ImageAnim* m_Executioner = nullptr;
  /// One pulse per accepted drop.
  ImagePulse* m_Pulse = nullptr;
  /// Emits the souls; a soul's animation id is its flight target.
  FeedbackImage* m_FeedbackSoul = nullptr;
  ParticleEmitter* m_PurchaseFX = nullptr;
  ParticleEmitter* m_EMP_FX = nullptr;

  // --- run-time ------------------------------------------------------------------------------
  /// False from the start of a sacrifice until it is done.
  bool m_Interactable = true;
  /// The private copy of the stage requirements: same types and targets, progress of its own.
  std::vector<StageData::Requirement> m_Requirements;
  /// The pool, in drop order.
  std::vector<SacrificeSlot> m_SacrificePool;
  /// The entry being built by AddFear.
  SacrificeSlot m_SacrificeSlotAux;
  bool m_MinionSelected = false;
  /// The stage run number at the last sacrifice; soul landings of another stage are ignored.
  uint8_t m_FeedbackEmmisionSessionID = 0;

  /// Raised once per pool entry when a sacrifice starts.
  CallbackList<RequirementType> OnMinionSacrificed;
  /// Raised with false when a sacrifice starts and with true when the blade is released.
  CallbackList<bool> OnSacrificeTrigger;

  // --- what the sacrifice meter joins ---------------------------------------------------------
  /// Show (true) or hide the meter, at once (instant) or by fading.
  Subscriptions<bool, bool> OnUIVisibility() { return Subscriptions<bool, bool>(m_OnUIVisibility); }
  /// The fear capacity changed.
  Subscriptions<int> OnFearCapacityChange() { return Subscriptions<int>(m_OnFearCapacityChange); }
  /// The pool now holds this many entries; 0 means emptied.
  Subscriptions<int> OnSlotStatusChange() { return Subscriptions<int>(m_OnSlotStatusChange); }
  /// Pool entry index became a trash slot.
  Subscriptions<int> OnSlotBroken() { return Subscriptions<int>(m_OnSlotBroken); }
  /// Whether the meter's trigger buttons may be used.
  Subscriptions<bool> OnSacrificeInteractionChange() { return Subscriptions<bool>(m_OnSacrificeInteractionChange); }
  /// The blade sequence starts: the meter processes its slots.
  Subscriptions<> OnSacrificeProcess() { return Subscriptions<>(m_OnSacrificeProcess); }

  void Initialize(int _lvl) override;
  /// Stage start: the capacity is announced and the pool emptied.
  void StartGame() override;
  void OnMinionSelected(bool _selected) override;
  void OnPointerEnter() override;
  void OnPointerExit() override;
  /// 1: the meter's trigger (starts a sacrifice). Otherwise: with no minion carried, buys a
  /// machine that is not bought; with one, takes it into the pool.
  void OnClick(int _optionalID) override;
  void PurchaseServant() override;
  void Upgrade() override;
  void DestroyServant() override;
  /// The meter's strike on slot _index, from the top slot down; _gore: pool entry _index exists.
  void SmashGuillotine(int _index, bool _gore);
  std::vector<StageData::Requirement>* RequirementCopy() override { return &m_Requirements; }
  /// Blood that a complete requirement of the copy refused: waste of the entry being built.
  void AddDeltaWaste(int _waste) override { m_SacrificeSlotAux.m_Waste = _waste; }

  /// Slots of the pool: the fear statue's value bonus at its level.
  int Capacity() const;
  /// The pool holds exactly Capacity() entries.
  bool IsFull() const;
  int PoolCount() const { return static_cast<int>(m_SacrificePool.size()); }

 protected:
  int ServantID() const override { return ServantIds::kFear; }
  void OnDestroy() override;

 private:
  void SetupInteractableIcon(bool _enabled);
  void SetupOutline(bool _enabled);
  void AddFear(RequirementType _requirement, int _amount);
  void SetFear(RequirementType _fear, int _amount);
  void RefillPoolWithTrash();
  void StartSacrifice();
  void SacrificeLoop(uint8_t _sessionID);
  void ValidateSacrifices();
  void ClearFearPool();
  void FeedbackSoulCallback(int32_t _aux);
  void SacrificeDone(uint8_t _sessionID);
  void SetMachineBought(bool _bought);
  Routine DelayBeforeSmashing(uint8_t _sessionID);

  CallbackList<bool, bool> m_OnUIVisibility;
  CallbackList<int> m_OnFearCapacityChange;
  CallbackList<int> m_OnSlotStatusChange;
  CallbackList<int> m_OnSlotBroken;
  CallbackList<bool> m_OnSacrificeInteractionChange;
  CallbackList<> m_OnSacrificeProcess;
};

}  // namespace df
