#include "summoning/SeerContractor.h"

#include <string>

#include "audience/AudienceManager.h"
#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/StageManager.h"
#include "vocabulary/TickManager.h"
#include "platform/ui/Button.h"
#include "platform/render/Image.h"
#include "platform/base/Log.h"
#include "presentation/Dimmer.h"
#include "presentation/ImageAnim.h"
#include "summoning/SummoningShared.h"
#include "presentation/Popup.h"
#include "summoning/FuelMachineInfo.h"
#include "summoning/Monitor.h"
#include "summoning/SearchBoost.h"
#include "summoning/SearchMonitor.h"
#include "summoning/UIPopup_ContractorPopup.h"

namespace df {

using summoning::PlayAnim;
using summoning::StageOn;

namespace {

// Null without a StageManager; BoostEnabled and CantPurchase then both answer false.
const StageData* Stage() {
  const StageManager* rules = StageManager::Instance();
  return rules != nullptr ? &rules->m_StageData : nullptr;
}

bool BoostEnabled() {
  const StageData* stage = Stage();
  return stage != nullptr && stage->m_EnableSearchBoost;
}

bool CantPurchase() {
  const StageData* stage = Stage();
  return stage != nullptr && stage->m_CantPurchaseMinions;
}

bool CanAfford(int _cost) {
  const GameManager* game = GameManager::Instance();
  return game != nullptr && game->CanAffordIt(_cost);
}

}  // namespace

void SeerContractor::Awake() {
  s_Instance.Set(this);
  Seam<StageSeer>::Register(this, *this);
}

void SeerContractor::OnDestroy() {
  TickManager::OnTick.Remove(Bind<&SeerContractor::OnTick>(this));
  Seam<StageSeer>::Unregister(this);
  if (s_Instance.Get() == this) s_Instance.Set(nullptr);
}

// --- internal looks ------------------------------------------------------------------------------

void SeerContractor::PlaySeer(SeerLibraryID _id) { PlayAnim(m_ContractorSeerAnim, static_cast<int>(_id)); }

void SeerContractor::SetBoostButton(bool _on) {
  if (m_SearchBoost != nullptr) m_SearchBoost->SetButtonInteractable(_on);
}

void SeerContractor::SetDispenserInteractable(bool _interactable) {
  // The price display is refreshed before it is shown, so it does not appear with an outdated
  // affordable state.
  if (_interactable && m_Info != nullptr) m_Info->UpdateState(CanAfford(m_FuelRechargeCost));
  const StageManager* rules = StageManager::Instance();
  // The monitors and the sale are gated separately: a stage may block choosing kinds yet sell
  // rounds, or forbid buying while the monitors stay usable.
  ShowMonitorScreens(_interactable && !(rules != nullptr && rules->CharacterSelecectionBlocked()));
  const bool sell = _interactable && !CantPurchase();
  if (m_Info != nullptr) m_Info->ShowInfo(sell);
  if (m_ContractorMachineBtn != nullptr) m_ContractorMachineBtn->m_Interactable = sell;
}

void SeerContractor::ShowMonitorScreens(bool _show) {
  // Repeated calls with the same value are common, since every selection change comes through
  // here; returning early keeps the monitors from replaying their transition.
  if (_show == m_DisplayingMonitors) return;
  m_DisplayingMonitors = _show;
  for (Monitor* monitor : m_Monitors) {
    if (monitor != nullptr) monitor->TransitionTo(_show ? MonitorState::Interactable : MonitorState::NonInteractable);
  }
  PlayAnim(m_MonitorsBaseAnim, _show ? 1 : 0);
}

void SeerContractor::ShowSearchMonitors(bool _show) {
  if (_show == m_DisplayingSearchMonitor) return;
  m_DisplayingSearchMonitor = _show;
  PlayAnim(m_SearchMonitorBaseAnim, _show ? 1 : 0);
}

// No remembered flag here, unlike the two methods above: the screens also switch their own buttons
// in TransitionTo, so a stored value could be out of step with them.
void SeerContractor::ShowSearchContentMonitors(bool _show) {
  for (SearchMonitor* screen : m_SearchMonitors) {
    if (screen != nullptr) screen->SetInteractable(_show);
  }
}

// Chooses between the two searching looks of a boost stage. While a minion is selected the boost
// button is off and the seer has no outline; otherwise both invite a press. Stages without the
// boost keep the look set in TransitionTo.
void SeerContractor::UpdateSeerSearchAnim() {
  if (!StageOn() || !BoostEnabled()) return;
  if (m_MinionSelected) {
    PlaySeer(SeerLibraryID::Search);
    SetBoostButton(false);
  } else {
    PlaySeer(SeerLibraryID::SearchOutline);
    SetBoostButton(true);
  }
}

// --- stage flow ----------------------------------------------------------------------------------

void SeerContractor::Initialize() {
  if (GameManager* game = GameManager::Instance()) {
    // remove first: the next stage's set-up must not subscribe twice
    game->OnMinionSelectionChange.Remove(Bind<&SeerContractor::OnMinionSelectionChange>(this));
    game->OnMinionSelectionChange.Add(Bind<&SeerContractor::OnMinionSelectionChange>(this));
    game->OnMoneyChange.Remove(Bind<&SeerContractor::OnMoneyChange>(this));
    game->OnMoneyChange.Add(Bind<&SeerContractor::OnMoneyChange>(this));
  }
  // Setup subscribes these again once the camera has settled.
  TickManager::OnTick.Remove(Bind<&SeerContractor::OnTick>(this));
  for (SearchMonitor* screen : m_SearchMonitors) {
    if (screen == nullptr) continue;
    screen->OnFound.Remove(Bind<&SeerContractor::SearchScreenComplete>(this));
    screen->OnGone.Remove(Bind<&SeerContractor::SearchScreenGone>(this));
  }
  if (m_Info != nullptr) m_Info->SetInfo(m_FuelRechargeCost);
  PlayAnim(m_SMBallAnim, 0);
  // Called on every stage, also with false, so that the boost parts of an earlier stage do not
  // stay visible.
  if (m_SearchBoost != nullptr) m_SearchBoost->Setup(BoostEnabled());
  if (CantPurchase()) {
    PlaySeer(SeerLibraryID::Hide);
    if (m_DispanserBackImg != nullptr) m_DispanserBackImg->SetEnabled(false);
    PlayAnim(m_DispenserAnim, 2);
  } else {
    PlaySeer(SeerLibraryID::Idle);
    if (m_DispanserBackImg != nullptr) m_DispanserBackImg->SetEnabled(true);
    PlayAnim(m_DispenserAnim, 0);
  }
  // Puts each screen into Waiting with empty fills; it raises neither OnFound nor OnGone, so the
  // round counters are not touched.
  for (SearchMonitor* screen : m_SearchMonitors) {
    if (screen != nullptr) screen->Initialize();
  }
  SetBoostButton(false);
  SetDispenserInteractable(false);
  ShowSearchMonitors(false);
}

void SeerContractor::Setup() {
  // Kinds chosen during the last stage are dropped; the loop below refills the slots from the
  // stage's own set-up, or with Generic when there is no StageManager.
  m_SlotToSearch = {};
  const StageData* stage = Stage();
  for (int slot = 0; slot < m_SimultaneousVisions; ++slot) {
    const MinionType type = stage != nullptr ? stage->m_InitialSetupForTV[static_cast<size_t>(slot)] : MinionType::Generic;
    SetupSlot(slot, static_cast<int>(type), false);
  }
  // Removed at Initialize; a Setup repeated without a set-up between must not double them.
  TickManager::OnTick.Remove(Bind<&SeerContractor::OnTick>(this));
  TickManager::OnTick.Add(Bind<&SeerContractor::OnTick>(this));
  for (SearchMonitor* screen : m_SearchMonitors) {
    if (screen == nullptr) continue;
    screen->OnFound.Remove(Bind<&SeerContractor::SearchScreenComplete>(this));
    screen->OnFound.Add(Bind<&SeerContractor::SearchScreenComplete>(this));
    screen->OnGone.Remove(Bind<&SeerContractor::SearchScreenGone>(this));
    screen->OnGone.Add(Bind<&SeerContractor::SearchScreenGone>(this));
  }
}

void SeerContractor::SetupSlot(int _slotID, int _minionID, bool _inGame) {
  // The number is used as an array index below, where a negative value would turn into a huge
  // size_t.
  if (_slotID < 0 || _slotID >= m_SimultaneousVisions) {
    Log::Error("SeerContractor: there is no slot " + std::to_string(_slotID));
    return;
  }
  const auto slot = static_cast<size_t>(_slotID);
  m_SlotToSearch[slot] = static_cast<MinionType>(_minionID);
  if (m_Monitors[slot] != nullptr) m_Monitors[slot]->SetMinionType(m_SlotToSearch[slot], _inGame);
}

MinionType SeerContractor::GetMinionID(int _idx) const {
  // MAX stands for no such slot; callers must not use it as a kind.
  if (_idx < 0 || _idx >= m_SimultaneousVisions) return MinionType::MAX;
  return m_SlotToSearch[static_cast<size_t>(_idx)];
}

void SeerContractor::StartGame() {
  const StageManager* rules = StageManager::Instance();
  if (rules != nullptr && rules->GiveFreeMinions()) {
    // Going straight to the round skips OnClick, and with it the price, so the free round costs
    // nothing.
    RechargeCrystalBall();
  } else if (!CantPurchase()) {
    TransitionTo(AnimState::Waiting);
  }
}

void SeerContractor::GameOver() {
  // A stage that ends while the popup is open (a quit from the pause) must not leave the next
  // stage's ticks held.
  if (m_ContractorPopup != nullptr && m_ContractorPopup->m_CurrentlyOpen) {
    // The result of Close is not consulted here, unlike in ClosePopup: the ticks are released and
    // listeners told in every case, because the stage is over.
    m_ContractorPopup->Close();
    if (TickManager* clock = TickManager::Instance()) clock->PauseTick(false);
    OnDisplayingMonitorPopup.Raise(false);
  }
  SetDispenserInteractable(false);
  for (SearchMonitor* screen : m_SearchMonitors) {
    // Screens still in Waiting ignore this, and the others raise OnGone only while the stage runs,
    // so after its end the seer is not sent back to Waiting.
    if (screen != nullptr) screen->TransitionTo(SearchState::Gone);
  }
  if (!CantPurchase()) PlaySeer(SeerLibraryID::Idle);
  if (BoostEnabled() && m_SearchBoost != nullptr) {
    // Unhooked before the game is closed, so a late success cannot shorten searches or start the
    // boosted look on a finished stage.
    m_SearchBoost->OnBoostSucceededCallback.Remove(Bind<&SeerContractor::OnBoostSucceedded>(this));
    m_SearchBoost->ForcedStop();
    m_SearchBoost->Close(true);
  }
}

void SeerContractor::DestroyServant() {
  if (CantPurchase()) return;
  PlayAnim(m_SMBallAnim, 3);
  PlaySeer(SeerLibraryID::Die);
}

// --- the round -----------------------------------------------------------------------------------

void SeerContractor::OnClick() {
  // Only reachable while waiting: the button is interactable then and only then.
  if (!CanAfford(m_FuelRechargeCost)) return;
  // From here on the round is certain to start, so the sound, the payment and the search follow
  // without a further check.
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(SFXID::SEER_DISPENSE_BALL, 1.0f);
  if (GameManager* game = GameManager::Instance()) game->TrySpendMoney(m_FuelRechargeCost);
  RechargeCrystalBall();
}

// Starts a round without asking for money; OnClick pays first, StartGame does not. TransitionTo
// must run before the delayed start, because it gives each screen its kind and ticks and resets it
// to Waiting.
void SeerContractor::RechargeCrystalBall() {
  if (BoostEnabled() && m_SearchBoost != nullptr) {
    // A new key makes a boost cooldown still waiting from an earlier round end without effect, so
    // it cannot close the game opened below.
    ++m_AnimKey;
    m_Boosted = false;
    // Removed first, because a round that ended without a success leaves its binding in place, and
    // a second one would take the boost ticks off twice.
    m_SearchBoost->OnBoostSucceededCallback.Remove(Bind<&SeerContractor::OnBoostSucceedded>(this));
    m_SearchBoost->OnBoostSucceededCallback.Add(Bind<&SeerContractor::OnBoostSucceedded>(this));
    m_SearchBoost->Initialize(true);
  }
  TransitionTo(AnimState::Searching);
  PlayAnim(m_DispenserAnim, 1);
  PlayAnim(m_SMBallAnim, 1);
  for (SearchMonitor* screen : m_SearchMonitors) {
    // Until the half second is over the screens are in Waiting, where OnTick does nothing, so no
    // search time is lost to the opening animation.
    if (screen != nullptr) screen->DelayTransitionTo(SearchState::Searching, 0.5f);
  }
}

void SeerContractor::TransitionTo(AnimState _state) {
  switch (_state) {
    case AnimState::Waiting:
      PlaySeer(SeerLibraryID::Idle);
      SetDispenserInteractable(true);
      ShowSearchMonitors(false);
      SetBoostButton(false);
      for (SearchMonitor* screen : m_SearchMonitors) {
        // This clears the labels and souls of the last round.
        if (screen != nullptr) screen->TransitionTo(SearchState::Waiting);
      }
      break;
    case AnimState::Searching: {
      // Both counters must start at 0 for each round, as SearchScreenComplete and SearchScreenGone
      // compare them with the number of slots.
      m_SearchScreenGone = 0;
      m_SearchScreenFound = 0;
      SetDispenserInteractable(false);
      ShowSearchMonitors(true);
      if (BoostEnabled()) {
        if (m_ContractorSeerAnim != nullptr) {
          // Waits for the end of the entry animation before choosing the searching look; removing
          // first keeps a single binding if the last round's one is still there.
          m_ContractorSeerAnim->m_AnimEndCallback.Remove(Bind<&SeerContractor::OnSeerAnimEnd>(this));
          m_ContractorSeerAnim->m_AnimEndCallback.Add(Bind<&SeerContractor::OnSeerAnimEnd>(this));
        }
        PlaySeer(SeerLibraryID::TransitionIn);
      } else {
        PlaySeer(SeerLibraryID::SearchNoBoost);
      }
      StageManager* rules = StageManager::Instance();
      // Asked once before the loop, so at most one slot matches; -1 matches none, and every screen
      // then calls its own kind.
      const int terminator = rules != nullptr ? rules->GetTerminatorID() : -1;  // once per round
      AudienceManager* audience = AudienceManager::Instance();
      for (int i = 0; i < m_SimultaneousVisions; ++i) {
        SearchMonitor* screen = m_SearchMonitors[static_cast<size_t>(i)];
        if (screen == nullptr) continue;
        const MinionType type = m_SlotToSearch[static_cast<size_t>(i)];
        screen->SetMinionType(type, i == terminator);
        // Without an AudienceManager the count is -1, which OnMinionTick-style counting in the
        // screen treats as finished on its first searching tick.
        screen->SetSearchTicks(audience != nullptr ? audience->GetSpawnTicks(type) : -1);
        screen->TransitionTo(SearchState::Waiting);
      }
      break;
    }
    // All souls are found but some are still on their screens. The dispenser stays off as
    // Searching left it, and the next round can be bought only after SearchScreenGone returns to
    // Waiting.
    case AnimState::Resting:
      PlaySeer(SeerLibraryID::Idle);
      SetBoostButton(false);
      PlayAnim(m_SMBallAnim, 3);
      break;
    case AnimState::Dead:
      SetBoostButton(false);
      break;
  }
  // Stored last, so the calls above still run with the state being left. Sending the screens to
  // Waiting raises no callback, so it does not lead back into this method.
  m_CurState = _state;
}

void SeerContractor::OnSeerAnimEnd(int32_t _animID) {
  if (m_ContractorSeerAnim != nullptr) {
    // The binding serves one animation end only; the next round adds it again.
    m_ContractorSeerAnim->m_AnimEndCallback.Remove(Bind<&SeerContractor::OnSeerAnimEnd>(this));
  }
  // If another animation, such as Boost, is the one that ended, the look is left alone.
  if (_animID == static_cast<int32_t>(SeerLibraryID::TransitionIn)) UpdateSeerSearchAnim();
}

void SeerContractor::OnTick() {
  // Ticks outside a running stage do not advance the screens, so souls neither appear nor time out
  // then.
  if (!StageOn()) return;
  for (SearchMonitor* screen : m_SearchMonitors) {
    if (screen != nullptr) screen->OnTick();
  }
}

void SeerContractor::SearchScreenComplete() {
  ++m_SearchScreenFound;
  // With four slots the first three reports only raise the count; the fourth ends the search and
  // closes the boost game, which has nothing left to shorten.
  if (m_SearchScreenFound < m_SimultaneousVisions) return;
  TransitionTo(AnimState::Resting);
  if (BoostEnabled() && m_SearchBoost != nullptr) {
    m_SearchBoost->ForcedStop();
    m_SearchBoost->Close(false);
  }
}

void SeerContractor::SearchScreenGone() {
  ++m_SearchScreenGone;
  // A tapped soul and one that timed out count alike. In play a screen passes Found before Gone,
  // so Resting has been entered by the time the last one reports.
  if (m_SearchScreenGone >= m_SimultaneousVisions) TransitionTo(AnimState::Waiting);
}

// --- boost ---------------------------------------------------------------------------------------

void SeerContractor::OnBoostSucceedded() {
  if (m_SearchBoost == nullptr) return;
  // A success that arrives once the stage has stopped only closes the game; no search is
  // shortened.
  if (!StageOn()) {
    m_SearchBoost->OnBoostSucceededCallback.Remove(Bind<&SeerContractor::OnBoostSucceedded>(this));
    m_SearchBoost->Close(false);
    return;
  }
  for (SearchMonitor* screen : m_SearchMonitors) {
    // Screens that are not searching ignore the call, so souls already found are unaffected.
    if (screen != nullptr) screen->OnBoost(m_SearchBoost->m_BoostTicks);
  }
  if (m_CurState == AnimState::Searching) PlaySeer(SeerLibraryID::Boost);
  // From now on selection changes leave the seer's look alone, so the Boost animation is not
  // replaced by a searching one.
  m_Boosted = true;
  m_SearchBoost->PlayBoostParticles();
  m_SearchBoost->TurnVesselsOff();
  // The key is copied into the routine, which compares it with the current one after the wait.
  StartRoutine(WaitForBoostCooldown(m_AnimKey));
}

Routine SeerContractor::WaitForBoostCooldown(uint8_t _key) {
  co_await WaitSeconds{m_SearchBoostCooldown};
  if (_key != m_AnimKey) {
    Log::Info("SeerContractor: the boosted look of an earlier round is over; ignored");
    co_return;
  }
  // If the last soul was found during the wait, the seer is already resting and the boost game
  // closed, so nothing is left to do. Otherwise the search goes on with the look that offers no
  // boost, since a round allows one success.
  if (StageOn() && m_CurState == AnimState::Searching) {
    PlaySeer(SeerLibraryID::SearchNoBoost);
    if (m_SearchBoost != nullptr) m_SearchBoost->Close(false);
  }
}

// --- game manager's lists --------------------------------------------------------------------------

void SeerContractor::OnMinionSelectionChange(bool _selected) {
  const bool on = StageOn();
  // A selected minion blocks the dispenser and the monitors, so a tap meant to place it does not
  // buy a round or open a slot.
  SetDispenserInteractable(on && m_CurState == AnimState::Waiting && !_selected);
  // Resting counts as well, because found souls can still be tapped after the search itself is
  // over.
  ShowSearchContentMonitors(on && (m_CurState == AnimState::Searching || m_CurState == AnimState::Resting) &&
                            !_selected);
  // Stored before the call below, which reads it to choose the look and the boost button.
  m_MinionSelected = _selected;
  if (m_CurState == AnimState::Searching && !m_Boosted) UpdateSeerSearchAnim();
}

void SeerContractor::OnMoneyChange(int32_t _money) {
  // Having exactly the price is enough. The state is updated even while the info is hidden.
  if (m_Info != nullptr) m_Info->UpdateState(_money >= m_FuelRechargeCost);
}

void SeerContractor::CheckSearchScreenRestriction() {
  const AudienceManager* audience = AudienceManager::Instance();
  // Without an AudienceManager the altar does not count as full, and the sign stays off.
  const bool full = audience != nullptr && audience->SlotsAvailable() <= 0;
  for (SearchMonitor* screen : m_SearchMonitors) {
    if (screen != nullptr) screen->SetupRestrictionIcon(full);
  }
}

// --- contractor popup ----------------------------------------------------------------------------

void SeerContractor::SlotClicked(int _slotID) {
  if (!StageOn()) return;
  // A press while the popup is open or its dimmer still fades would hold the ticks with no
  // popup to release them.
  if (m_ContractorPopup != nullptr &&
      (m_ContractorPopup->m_CurrentlyOpen || (m_ContractorPopup->m_Dimmer != nullptr && m_ContractorPopup->m_Dimmer->OnFade()))) {
    return;
  }
  // Holds the ticks while the popup is open, so search times and waiting souls stand still. Each
  // hold needs its release, which comes from ClosePopup or, when the stage ends first, from
  // GameOver.
  if (TickManager* clock = TickManager::Instance()) clock->PauseTick(true);
  if (m_ContractorPopupUI != nullptr) m_ContractorPopupUI->SlotClicked(_slotID);
  if (m_ContractorPopup != nullptr) m_ContractorPopup->Open(0);
  OnDisplayingMonitorPopup.Raise(true);
}

void SeerContractor::ClosePopup() {
  // When the popup refuses to close, the ticks stay held and listeners are not told, so the call
  // can simply be repeated later.
  if (m_ContractorPopup != nullptr && !m_ContractorPopup->Close()) return;
  if (TickManager* clock = TickManager::Instance()) clock->PauseTick(false);
  OnDisplayingMonitorPopup.Raise(false);
}

}  // namespace df
