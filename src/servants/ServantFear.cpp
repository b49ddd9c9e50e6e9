#include "servants/ServantFear.h"

#include "audience/AudienceManager.h"
#include "audio/Haptics.h"
#include "core/GameManager.h"
#include "core/StageManager.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEmitter.h"
#include "presentation/FeedbackImage.h"
#include "presentation/ImageAnim.h"
#include "presentation/ImagePulse.h"
#include "servants/ServantHud.h"
#include "servants/StatuesManager.h"

namespace df {

namespace {

uint8_t CurrentSession() {
  const GameManager* game = GameManager::Instance();
  return game != nullptr ? game->m_SessionID : 0;
}

}  // namespace

// The list belongs to the soul effect, which could otherwise call a machine that is gone.
void ServantFear::OnDestroy() {
  if (m_FeedbackSoul != nullptr) m_FeedbackSoul->OnParticleAnimEnd.Remove(Bind<&ServantFear::FeedbackSoulCallback>(this));
  Servant::OnDestroy();
}

// The bonus is cut to a whole number, so 4.9 gives 4 slots. Without statues the capacity is 0.
int ServantFear::Capacity() const {
  const StatuesManager* statues = StatuesManager::Instance();
  return statues != nullptr ? static_cast<int>(statues->GetFearValueBonus()) : 0;
}

// Equality is enough as long as the pool does not outgrow the capacity: a drop adds one entry only
// when there is room, and the trash stops at the limit. A capacity of 0 with an empty pool counts
// as full, so drops are refused.
bool ServantFear::IsFull() const { return PoolCount() == Capacity(); }

void ServantFear::Initialize(int _lvl) {
  BeginSetup(_lvl);
  m_OnUIVisibility.Raise(false, true);
  m_OnSacrificeInteractionChange.Raise(false);
  SetupInteractableIcon(false);
  SetupOutline(false);
  // Reopens a machine that the previous stage left closed, either by a victory or in the middle of
  // a sacrifice.
  m_Interactable = true;
  if (m_Timer != nullptr) m_Timer->SetVisible(false);
  ShowBuyButton(false);
  if (m_FeedbackSoul != nullptr) {
    m_FeedbackSoul->Hide();
    // Set-up runs for every stage; without the removal each soul could be counted once per set-up.
    m_FeedbackSoul->OnParticleAnimEnd.Remove(Bind<&ServantFear::FeedbackSoulCallback>(this));
    m_FeedbackSoul->OnParticleAnimEnd.Add(Bind<&ServantFear::FeedbackSoulCallback>(this));
  }
  if (_lvl <= 0) {
    SetMachineBought(false);
    TurnDragZone(m_Level == 0);
  } else {
    SetMachineBought(true);
    TurnDragZone(false);
  }
  Servant::Initialize(_lvl);
}

// Set-up and purchase share this switch, so a machine bought during play looks the same as one
// that starts the stage bought.
void ServantFear::SetMachineBought(bool _bought) {
  if (m_GuillotineBG != nullptr) m_GuillotineBG->SetEnabled(_bought);
  if (m_Executioner != nullptr) m_Executioner->Play(_bought ? AtWork : Absent);
  if (m_GuillotineAnim != nullptr) m_GuillotineAnim->Play(_bought ? Open : NoMachine);
  for (ParticleEmitter* drops : m_BloodDrops) {
    if (drops == nullptr) continue;
    if (_bought) {
      drops->Play(true);
    } else {
      drops->Stop(true);
    }
  }
}

void ServantFear::StartGame() {
  // The guillotine takes no tick: it works only on drops and presses.
  m_OnFearCapacityChange.Raise(Capacity());
  ClearFearPool();
  if (m_Level == 0) ShowBuyButton(true);
}

void ServantFear::OnMinionSelected(bool _selected) {
  // No obstacle test: the guillotine takes false worshippers too.
  m_MinionSelected = _selected;
  bool meterUsable = false;
  if (m_Level > 0) {
    SetupInteractableIcon(_selected);
    TurnDragZone(_selected);
    // The meter can be pressed only on a bought machine and with no minion in hand; in the other
    // cases the value stays false.
    meterUsable = !_selected;
  } else if (m_Level == 0) {
    ShowBuyButton(!_selected && InPlay());
  }
  m_OnSacrificeInteractionChange.Raise(meterUsable);
  if (!_selected) SetupOutline(false);
}

void ServantFear::OnPointerEnter() {
  if (m_Level > 0) SetupOutline(m_MinionSelected);
}

void ServantFear::OnPointerExit() {
  if (m_Outline != nullptr) m_Outline->SetEnabled(false);
}

void ServantFear::OnClick(int _optionalID) {
  if (!InPlay()) return;
  AudienceManager* audience = AudienceManager::Instance();
  if (!m_Interactable) {
    // A sacrifice runs: the carried minion goes back.
    if (audience != nullptr) audience->ReleaseMinionSelection(true);
    return;
  }
  if (_optionalID == 1) {
    if (!m_SacrificePool.empty()) StartSacrifice();
    return;
  }
  if (!MinionIsCarried()) {
    TryPurchase();
    return;
  }
  if (IsFull() || m_Level < 1) {
    audience->ReleaseMinionSelection(true);
    return;
  }
  int type = 0;
  int fear = 0;
  bool terminator = false;
  audience->AddMinionToMachine(type, fear, terminator);
  if (terminator) {
    if (m_EMP_FX != nullptr) m_EMP_FX->Play(true);
    PlaySound(SFXID::ROBOT_EMP);
    OnTerminatorActivated.Raise();
    if (m_SacrificePool.empty()) m_OnUIVisibility.Raise(true, false);
    RefillPoolWithTrash();
  } else {
    PlaySound(SFXID::MINION_DROP_FEAR);
    // A kind's blood requirement is its type + 1; an obstacle maps to MAX, which no stage asks.
    AddFear(static_cast<RequirementType>(type + 1), fear);
    if (m_SacrificePool.size() == 1) m_OnUIVisibility.Raise(true, false);
    m_OnSlotStatusChange.Raise(PoolCount());
  }
  if (m_Pulse != nullptr) m_Pulse->EmmitPulse(1);
  AcceptDrop();
}

// The slot is built in m_SacrificeSlotAux, completed here or by SetFear, and then copied into the
// pool. An index of -1 means that no requirement takes the blood, and the whole amount is waste.
void ServantFear::AddFear(RequirementType _requirement, int _amount) {
  m_SacrificeSlotAux = SacrificeSlot{.m_Type = _requirement, .m_RequirementIndex = -1, .m_Sacrifice = 0, .m_Waste = 0};
  const StageManager* rules = StageManager::Instance();
  // A negative answer means the stage does not ask for this kind.
  if (rules == nullptr || rules->GetCurrentStageRequirement(_requirement) < 0) {
    m_SacrificeSlotAux.m_Waste = _amount;
  } else {
    SetFear(_requirement, _amount);
  }
  m_SacrificePool.push_back(m_SacrificeSlotAux);
}

void ServantFear::SetFear(RequirementType _fear, int _amount) {
  bool matched = false;
  // The loop does not stop at the first match: each requirement of this kind gets the amount, and
  // the slot keeps the index of the last one.
  for (size_t i = 0; i < m_Requirements.size(); ++i) {
    if (m_Requirements[i].m_ReqType != _fear) continue;
    // On a requirement complete before this drop, AddValue books the blood as waste
    // (AddDeltaWaste); it still counts as sacrifice for the soul flight.
    m_Requirements[i].AddValue(_amount);
    m_SacrificeSlotAux.m_RequirementIndex = static_cast<int32_t>(i);
    m_SacrificeSlotAux.m_Sacrifice = _amount;
    matched = true;
  }
  if (!matched) m_SacrificeSlotAux.m_Waste = _amount;
}

// Fills what is left of the pool, so a robot also uses up the room for further minions. With
// capacity 5 and 2 entries, i runs over 2, 3 and 4, and those three slots break.
void ServantFear::RefillPoolWithTrash() {
  const int capacity = Capacity();
  for (int i = PoolCount(); i < capacity; ++i) {
    // The entry goes in before the signal, so slot i already exists when a listener looks it up.
    AddFear(RequirementType::MAX, 1);
    m_OnSlotBroken.Raise(i);
  }
}

void ServantFear::StartSacrifice() {
  // Tested here rather than trusting the caller: the push into the stage requirements ends in a
  // victory test that counts a clear, and a stage that is over must not be cleared again.
  if (!InPlay()) return;
  // Closed before the loop starts, so that a press raised by one of its handlers cannot start a
  // second sacrifice. If the loop gives up early, it opens the machine again.
  m_Interactable = false;
  SacrificeLoop(CurrentSession());
}

void ServantFear::SacrificeLoop(uint8_t _sessionID) {
  GameManager* game = GameManager::Instance();
  StageManager* rules = StageManager::Instance();
  if (game == nullptr || rules == nullptr || !game->OnGame() || game->m_SessionID != _sessionID) {
    m_Interactable = true;
    return;
  }
  m_FeedbackEmmisionSessionID = _sessionID;
  ValidateSacrifices();
  if (rules->ValidateVictory()) {
    // The sacrifice won the stage: the machine closes for good and the pool stays.
    m_OnUIVisibility.Raise(false, false);
    if (ServantHud* hud = Seam<ServantHud>::Get()) hud->GlobalFullJazzyFx();
    PlaySound(SFXID::FEAR_MACHINE_CLOSE);
    if (m_GuillotineAnim != nullptr) m_GuillotineAnim->Play(ClosedForGood);
    return;
  }
  const StatuesManager* statues = StatuesManager::Instance();
  const float closed = statues != nullptr ? statues->GetFearTickBonus() : 0.0f;
  if (m_Timer != nullptr) {
    m_Timer->OnFinishCallback().Remove(Bind<&ServantFear::SacrificeDone>(this));
    m_Timer->OnFinishCallback().Add(Bind<&ServantFear::SacrificeDone>(this));
    m_Timer->StartTimer(closed, true);
    m_Timer->SetVisible(true);
  } else {
    // Without its timer the machine would never reopen; the closed phase is waited out here.
    Invoke([this, _sessionID] { SacrificeDone(_sessionID); }, closed);
  }
  OnSacrificeTrigger.Raise(false);
  // A copy: a handler may not change the pool, but it must not be read while it changes.
  const std::vector<SacrificeSlot> pool = m_SacrificePool;
  for (const SacrificeSlot& entry : pool) OnMinionSacrificed.Raise(entry.m_Type);
  PlaySound(SFXID::FEAR_MACHINE_CLOSE_INTRO);
  StartRoutine(DelayBeforeSmashing(_sessionID));
}

// Money is left out because it does not come from the pool. For the others the requirement's
// current value is handed over, not the amount of the single drops.
void ServantFear::ValidateSacrifices() {
  StageManager* rules = StageManager::Instance();
  if (rules == nullptr) return;
  for (const StageData::Requirement& req : m_Requirements) {
    if (req.m_ReqType != RequirementType::Money) rules->EvaluateRequirement(req.m_ReqType, req.CurValue());
  }
}

Routine ServantFear::DelayBeforeSmashing(uint8_t _sessionID) {
  co_await WaitSeconds{0.05f};
  // A stage left meanwhile: its blade does not fall on the next stage's machine.
  if (CurrentSession() != _sessionID) co_return;
  if (m_GuillotineAnim != nullptr) m_GuillotineAnim->Play(BladeReleased);
  Haptics::Play(HapticID::Chop);
  co_await WaitSeconds{0.15f};
  if (CurrentSession() != _sessionID) co_return;
  OnSacrificeTrigger.Raise(true);
  m_OnSacrificeProcess.Raise();
}

void ServantFear::SmashGuillotine(int _index, bool _gore) {
  // A strike asked for the sacrifice of a stage that has been left falls on nothing.
  if (m_FeedbackEmmisionSessionID != CurrentSession()) return;
  // An entry that is gone (the pool emptied meanwhile) is struck as an empty slot.
  if (_gore && (_index < 0 || _index >= PoolCount())) _gore = false;
  if (!_gore) {
    PlaySound(SFXID::FEAR_MACHINE_NO_GORE);
    if (m_GuillotineAnim != nullptr) m_GuillotineAnim->Play(StrikeEmpty);
    return;
  }
  const SacrificeSlot& entry = m_SacrificePool[static_cast<size_t>(_index)];
  const bool trash = entry.m_Type == RequirementType::MAX;
  if (_index == 0) {
    PlaySound(trash ? SFXID::FEAR_MACHINE_TERMINATOR_END : SFXID::FEAR_MACHINE_GORE_END);
  } else {
    PlaySound(trash ? SFXID::FEAR_MACHINE_TERMINATOR : SFXID::FEAR_MACHINE_GORE);
  }
  if (m_FeedbackSoul != nullptr) {
    if (entry.m_RequirementIndex != -1) {
      m_FeedbackSoul->EmmitGroup(entry.m_RequirementIndex, entry.m_Sacrifice);
    } else {
      m_FeedbackSoul->EmmitGroup(kWasteFlight, entry.m_Waste);
    }
  }
  if (m_GuillotineAnim != nullptr) m_GuillotineAnim->Play(StrikeFilled);
}

void ServantFear::FeedbackSoulCallback(int32_t _aux) {
  if (m_FeedbackEmmisionSessionID != CurrentSession() || _aux < 0) return;
  ServantHud* hud = Seam<ServantHud>::Get();
  if (hud != nullptr && _aux < hud->RequirementUnitCount()) hud->RequirementUnitSoul(_aux, 1);
}

void ServantFear::SacrificeDone(uint8_t _sessionID) {
  if (m_Timer != nullptr) {
    // SacrificeLoop adds this handler again for the next sacrifice.
    m_Timer->OnFinishCallback().Remove(Bind<&ServantFear::SacrificeDone>(this));
    m_Timer->SetVisible(false);
  }
  ClearFearPool();
  // One of an earlier stage empties the pool but does not reopen the machine.
  if (_sessionID != CurrentSession()) return;
  // Outside play the reopening animation is skipped, but the machine still becomes interactable.
  if (InPlay() && m_GuillotineAnim != nullptr) m_GuillotineAnim->Play(Reopening);
  m_Interactable = true;
}

// Cleared before the signal, so a listener that reads the pool finds it as empty as the reported
// 0.
void ServantFear::ClearFearPool() {
  m_SacrificePool.clear();
  m_OnSlotStatusChange.Raise(0);
}

void ServantFear::PurchaseServant() {
  ShowBuyButton(false);
  SetMachineBought(true);
  TurnDragZone(false);
  if (m_PurchaseFX != nullptr) m_PurchaseFX->Play(true);
  PlaySound(SFXID::FEAR_BUY);
}

void ServantFear::Upgrade() {
  ++m_Level;
  if (StatuesManager* statues = StatuesManager::Instance()) statues->UpgradeStatue(ServantIds::kFear);
  m_OnFearCapacityChange.Raise(Capacity());
}

void ServantFear::DestroyServant() {
  // Fades the meter out instead of hiding it at once; Initialize passes true as the second value
  // for the instant change.
  m_OnUIVisibility.Raise(false, false);
  if (m_Executioner != nullptr) m_Executioner->Play(Defeated);
  if (m_Outline != nullptr) m_Outline->SetEnabled(false);
  Servant::DestroyServant();
}

// The request is only a wish: the icon lights up only if the machine is open and has room. With 3
// of 3 slots filled it stays dark while a minion is carried. Switching off works in any state.
void ServantFear::SetupInteractableIcon(bool _enabled) {
  ShowIcon(m_InteractableIcon, _enabled && m_Interactable && !IsFull());
}

void ServantFear::SetupOutline(bool _enabled) {
  // The same conditions as for the drop icon, so hovering does not highlight a machine that would
  // refuse the drop.
  if (m_Outline != nullptr) m_Outline->SetEnabled(_enabled && m_Interactable && !IsFull());
}

}  // namespace df
