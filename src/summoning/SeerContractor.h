#pragma once
// SeerContractor: the seer machine through which minions come into a stage. Four slots, each
// searching for one minion kind (shown on its slot monitor) on its own search screen. The round:
//
//   Waiting   — the dispenser shows its price; a slot monitor opens the contractor popup.
//   Searching — a crystal ball was bought (or the stage gave the first one): half a second later
//               the four screens count their kinds' search times down in ticks; with the boost
//               the mini-game beside the seer can cut every running search by m_BoostTicks.
//   Resting   — all four are found; the souls wait to be tapped or to go away.
//   back to Waiting when all four screens are gone.
//
// The contractor popup holds the game ticks (the tick clock's pause flag) while it is open;
// scaled time, and so the boost's routines, keeps running.

#include <array>
#include <cstdint>

#include "vocabulary/GameTypes.h"
#include "core/StageSeer.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

class Button;
class FuelMachineInfo;
class Image;
class ImageAnim;
class Monitor;
class Popup;
class SearchBoost;
class SearchMonitor;
class UIPopup_ContractorPopup;

class SeerContractor : public Component, public StageSeer {
 public:
  enum class AnimState : int32_t { Waiting = 0, Searching = 1, Resting = 2, Dead = 3 };
  /// Animation ids of the seer figure.
  enum class SeerLibraryID : int32_t {
    Idle = 0,
    TransitionIn = 1,
    TransitionOut = 2,
    Search = 3,
    SearchOutline = 4,
    SearchNoBoost = 5,
    Die = 6,
    Hide = 7,
    Boost = 8,
  };
  /// Number of slots: a round ends when this many screens are found, resp. gone.
  static constexpr int m_SimultaneousVisions = 4;

  // --- authored ------------------------------------------------------------------------------
  Popup* m_ContractorPopup = nullptr;
  UIPopup_ContractorPopup* m_ContractorPopupUI = nullptr;
  /// The dispenser; its press calls OnClick (authored binding).
  Button* m_ContractorMachineBtn = nullptr;
  std::array<SearchMonitor*, 4> m_SearchMonitors{};
  std::array<Monitor*, 4> m_Monitors{};
  /// The seer figure (SeerLibraryID).
  ImageAnim* m_ContractorSeerAnim = nullptr;
  /// The crystal ball: 0 empty, 1 charged, 3 spent.
  ImageAnim* m_SMBallAnim = nullptr;
  /// The dispenser: 0 ready, 1 dispensing, 2 out of service.
  ImageAnim* m_DispenserAnim = nullptr;
  /// Back of the dispenser; hidden where minions cannot be bought.
  Image* m_DispanserBackImg = nullptr;
  /// Base of the slot monitors: 1 usable, 0 otherwise.
  ImageAnim* m_MonitorsBaseAnim = nullptr;
  /// Base of the search screens: 1 shown, 0 otherwise.
  ImageAnim* m_SearchMonitorBaseAnim = nullptr;
  /// Price label of the dispenser.
  FuelMachineInfo* m_Info = nullptr;
  SearchBoost* m_SearchBoost = nullptr;
  /// Money for a crystal ball.
  int32_t m_FuelRechargeCost = 100;
  /// Seconds the seer shows its boosted look after a won boost.
  float m_SearchBoostCooldown = 5.0f;

  /// The contractor popup was opened (true) or closed (false).
  CallbackList<bool> OnDisplayingMonitorPopup;

  // --- run-time ------------------------------------------------------------------------------
  AnimState m_CurState = AnimState::Waiting;
  /// What each slot searches for.
  std::array<MinionType, 4> m_SlotToSearch{};
  uint8_t m_SearchScreenGone = 0;
  uint8_t m_SearchScreenFound = 0;
  bool m_DisplayingMonitors = false;
  bool m_DisplayingSearchMonitor = false;
  bool m_MinionSelected = false;
  /// Run key of the boosted look; bumped by every round.
  uint8_t m_AnimKey = 0;
  /// The boost of this round has succeeded.
  bool m_Boosted = false;

  static SeerContractor* Instance() { return s_Instance.Get(); }

  // --- stage flow (the game manager) ---------------------------------------------------------
  /// Stage set-up, after the servants.
  void Initialize() override;
  /// The camera has settled: slot kinds from the stage, tick and screen subscriptions.
  void Setup() override;
  /// Stage start: the free first round, or waiting.
  void StartGame() override;
  /// Victory, defeat, quit or retry: everything stops.
  void GameOver() override;
  /// Defeat: the seer dies (unless the stage has no dispenser).
  void DestroyServant() override;
  /// The full-altar sign on every screen while no audience slot is free.
  void CheckSearchScreenRestriction() override;

  // --- input ---------------------------------------------------------------------------------
  /// The dispenser: buys a crystal ball when affordable.
  void OnClick();
  /// A slot monitor: holds the ticks and opens the contractor popup for _slotID (in play only).
  void SlotClicked(int _slotID);
  /// Closes the popup and releases the ticks; nothing while its dimmer still fades.
  void ClosePopup();
  /// Sets slot _slotID's kind; _inGame (a paid change) pulses its monitor.
  void SetupSlot(int _slotID, int _minionID, bool _inGame);

  // --- subscribers ---------------------------------------------------------------------------
  void OnTick();
  void SearchScreenComplete();
  void SearchScreenGone();
  void OnMinionSelectionChange(bool _selected);
  void OnMoneyChange(int32_t _money);
  void OnBoostSucceedded();
  void OnSeerAnimEnd(int32_t _animID);

  /// m_SlotToSearch[_idx] (MAX for an index outside 0..3).
  MinionType GetMinionID(int _idx) const;
  AnimState State() const { return m_CurState; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RechargeCrystalBall();
  void TransitionTo(AnimState _state);
  void SetDispenserInteractable(bool _interactable);
  void ShowMonitorScreens(bool _show);
  void ShowSearchMonitors(bool _show);
  void ShowSearchContentMonitors(bool _show);
  void UpdateSeerSearchAnim();
  void PlaySeer(SeerLibraryID _id);
  void SetBoostButton(bool _on);
  Routine WaitForBoostCooldown(uint8_t _key);

  static inline InstanceRef<SeerContractor> s_Instance;
};

}  // namespace df
