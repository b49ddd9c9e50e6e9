#pragma once
// Minion: one altar slot and the worshipper standing in it. A minion walks in when it is
// summoned, stands at the front, and is picked up and dropped on a machine: on the fortune vault
// it pays its coins over a few timer seconds and leaves, on the faith truck it prays and comes
// back one faith level higher, on the fear servant it leaves at once. Plagues change its life:
// under the flies it dies if it is not used in time, under the bloody rain it walks in slowly,
// under Sodom and Gomorrah it arrives petrified and must be tapped free. A terminator robot
// occupies a slot like a minion and self-destructs when it is dropped on a machine.
//
// The audience manager owns every slot and addresses it by index (m_IDx).

#include <cstdint>

#include "records/MinionData.h"
#include "vocabulary/GameTypes.h"
#include "platform/scene/Component.h"

namespace df {

class AnimFrameLibrary;
class Button;
class ImageAnim;
class MinionUI;
class Node;

class Minion : public Component {
 public:
  // --- authored ------------------------------------------------------------------------------
  MinionUI* m_UI = nullptr;
  /// The body; plays MinionAnimID ids from the kind's library.
  ImageAnim* m_VisualAnim = nullptr;
  /// The slot's movement; move 0 walks to the front, move 2 vanishes.
  ImageAnim* m_MoveAnim = nullptr;
  /// Slot index, equal to the position in the audience manager's slot array.
  int32_t m_IDx = 0;
  /// Game ticks a disabled robot takes to explode.
  int32_t m_TerminateDuration = 3;
  /// The slot's position (the darkness effect is placed on it).
  Node* m_LocationRef = nullptr;
  /// The slot's touch target; interactable from the first arrival on.
  Button* m_MinionButton = nullptr;

  // --- run-time ------------------------------------------------------------------------------
  /// Idle pictures use the outlined variants.
  bool m_Outlined = true;
  MinionData m_BaseData;
  /// Current kind; Generic while the slot is empty.
  MinionType m_Type = MinionType::Generic;
  MinionState m_State = MinionState::Away;
  /// The running payment or prayer stops at its next timer tick.
  bool m_Disrupted = false;
  int32_t m_FaithLvl = 0;
  /// Payment has started (a second collection is ignored).
  bool m_Collected = false;
  int32_t m_CollectQuota = 0;
  /// The first that many payment ticks pay one coin more.
  int32_t m_MoneyReminder = 0;
  int32_t m_CurCollectTicks = 0;
  int32_t m_CollectTicks = 0;
  int32_t m_PrayTicks = 0;
  int32_t m_ExpirationTicks = 0;
  bool m_Cursed = false;
  uint8_t m_ClicksToRelease = 0;
  int32_t m_TerminateTicks = 0;
  /// The darkness may choose this minion: set on arrival, cleared by a pick-up, set again only
  /// when the pick-up ends with the minion back at idle.
  bool m_Targetable = false;
  /// Stage run number of the running payment or prayer; a timer tick of another stage is dropped.
  uint8_t m_RunSession = 0;

  // --- derived values ------------------------------------------------------------------------
  /// Coins the minion pays at its faith level.
  int Money() const;
  /// Faith points the next prayer costs (0 once the highest level is reached).
  int Faith() const;
  /// Blood the minion gives to the fear servant.
  int Fear() const { return m_FaithLvl + 1; }
  bool MaxFaithReached() const;
  MinionType GetMinionType() const { return m_Type; }
  int GetMinionTypeInt() const { return static_cast<int>(m_Type); }
  MinionState State() const { return m_State; }

  // --- called by the audience manager ---------------------------------------------------------
  /// Refreshes the faith dots, then ResetMinion(); used when a stage is set up.
  void Initialize();
  /// A new minion of _type enters this (empty) slot; it walks in only while a stage is in play.
  void Spawn(MinionType _type);
  /// Input on the slot: a drag picks the minion up, a tap breaks stone.
  void MinionClicked(bool _byDrag);
  /// Switches between outlined and plain idle pictures.
  void SetOutlined(bool _outlined);
  /// Plays the idle picture that fits outline and curse; state Idle.
  void ToIdle();
  /// Starts paying all coins over _ticks payment ticks (timer seconds); ≤ 0 pays at once.
  void CollectCoins(int _ticks);
  /// Starts a prayer (its faith points have already been taken).
  void Pray();
  /// A robot dropped on a machine starts its self-destruct countdown.
  void Terminate();
  /// The minion leaves; the slot becomes empty.
  void ResetMinion();
  /// The minion dies (flies, darkness, defeat); gore when asked.
  void Fatality(bool _enableGore);
  /// The stage is won: the minion stops and prays.
  void OnVictory();
  /// True unless the minion is Idle and a stage is in play.
  bool NotAvailable() const;
  /// The highest faith level is reached, or the stage's faith cap.
  bool CantPray() const;
  /// Raises the faith level by one.
  void UpgradeFaith();
  void HighlightMinion(bool _show);
  /// A slot whose kind is Obstacle is relabelled Generic.
  void CleanObstacle();
  /// Same as ResetMinion().
  void MinionLeavesAfterPaying() { ResetMinion(); }

  // --- handlers (subscribed to players, timers and the tick clock) ----------------------------
  /// End of the walk-in (end list of the move player).
  void FrontReached(int32_t _moveID);
  /// A key frame of the walk-in: a footprint.
  void OnStep();
  /// Every whole second of the collect timer.
  void OnCollectTick();
  /// Every whole second of the pray timer.
  void OnPrayTick();
  /// Game tick of a disabled robot's countdown.
  void OnTerminateTick();
  /// Game tick of a fly curse.
  void OnExpirationTick();

 protected:
  void OnDestroy() override;

 private:
  void MoveToFront();
  void SelectMinion();
  void ClickToBreak();
  void ShutUpAndTakeMyMoney(int _money);
  /// The payment is over: the minion leaves and can no longer be targeted.
  void FinishPayment();
  /// The prayer is over: one faith level higher, the truck hears it, back to idle.
  void FinishPrayer();
  void PlayBody(MinionAnimID _anim);
  void ShowMedals(bool _show);
  void StopTimer(bool _collect);
};

}  // namespace df
