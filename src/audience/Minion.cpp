#include "audience/Minion.h"

#include "audience/AudienceManager.h"
#include "audience/DropTarget.h"
#include "audience/FaithMedals.h"
#include "audience/MinionUI.h"
#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/StageManager.h"
#include "core/StageSeer.h"
#include "vocabulary/TickManager.h"
#include "platform/ui/Button.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEmitter.h"
#include "presentation/ImageAnim.h"
#include "presentation/Timer.h"

namespace df {

namespace {

void PlaySound(SFXID _id) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(_id, 1.0f);
}

void PlayFx(ParticleEmitter* _fx) {
  if (_fx != nullptr) _fx->Play(true);
}

void StopAndClearFx(ParticleEmitter* _fx) {
  if (_fx != nullptr) _fx->Stop(true, true);
}

// Without a game manager nothing counts as in play, so nobody walks in and NotAvailable reports
// the minion as unavailable.
bool InPlay() {
  const GameManager* game = GameManager::Instance();
  return game != nullptr && game->OnGame();
}

// Payments and prayers store this id when their timer starts and compare it on each tick, so a
// timer left from another session stops instead of paying or upgrading.
uint8_t CurrentSession() {
  const GameManager* game = GameManager::Instance();
  return game != nullptr ? game->m_SessionID : 0;
}

}  // namespace

// --- derived values ------------------------------------------------------------------------------

int Minion::Money() const {
  // A level outside the table yields 0 instead of reading past its end: with gold 5, 8, 12, level
  // 2 pays 12 and level 3 pays nothing.
  const auto& gold = m_BaseData.m_GoldPerLvl;
  return m_FaithLvl >= 0 && static_cast<size_t>(m_FaithLvl) < gold.size() ? gold[static_cast<size_t>(m_FaithLvl)] : 0;
}

// Reads the entry for the current level. A 0 in the table makes Pray finish at once; a level past
// the table's end never gets that far, because CantPray refuses it first.
int Minion::Faith() const {
  const auto& cost = m_BaseData.m_PrayTime;
  return m_FaithLvl >= 0 && static_cast<size_t>(m_FaithLvl) < cost.size() ? cost[static_cast<size_t>(m_FaithLvl)] : 0;
}

// The table's size is the top level: with three entries, levels 0 to 2 are below it and level 3
// has reached it. An empty table allows no prayer.
bool Minion::MaxFaithReached() const { return m_FaithLvl >= static_cast<int>(m_BaseData.m_PrayTime.size()); }

// --- life cycle ----------------------------------------------------------------------------------

void Minion::Initialize() {
  if (m_UI != nullptr && m_UI->Medals() != nullptr) m_UI->Medals()->Refresh();
  ResetMinion();
}

void Minion::Spawn(MinionType _type) {
  const AudienceManager* audience = AudienceManager::Instance();
  m_Disrupted = false;
  if (m_VisualAnim != nullptr && audience != nullptr) m_VisualAnim->m_Library = audience->GetLibrary(_type);
  m_Type = _type;
  if (audience != nullptr) m_BaseData = audience->GetBaseData(_type);
  m_FaithLvl = 0;
  if (FaithMedals* medals = m_UI != nullptr ? m_UI->Medals() : nullptr) {
    if (_type == MinionType::Obstacle) {
      medals->SetMaxDots(0);
      medals->Show(false);
    } else {
      medals->SetMaxDots(DropTarget::LevelOf(ServantIds::kFaith));
      medals->SetLevel(0);
      medals->Refresh();
    }
  }
  m_Collected = false;
  if (m_UI != nullptr) m_UI->UpdateCurseState(1.0f);
  MoveToFront();
}

void Minion::MoveToFront() {
  // Outside play the kind is recorded but nobody walks in.
  if (!InPlay()) return;
  const StageManager* rules = StageManager::Instance();
  const bool bloodRain = rules != nullptr && rules->PenaltyEntrance(m_Type);
  PlaySound(bloodRain ? SFXID::MINION_STEPS_BLOODRAIN : SFXID::MINION_STEPS);
  if (m_MinionButton != nullptr) {
    if (Image* image = m_MinionButton->Get<Image>()) image->SetNativeSize();
  }
  if (m_MoveAnim != nullptr) {
    // remove first: a slot refilled before its walk ended must not arrive twice
    m_MoveAnim->m_AnimEndCallback.Remove(Bind<&Minion::FrontReached>(this));
    m_MoveAnim->m_AnimEndCallback.Add(Bind<&Minion::FrontReached>(this));
    m_MoveAnim->m_LengthMultiplier = bloodRain ? 5.0f : 1.5f;
    m_MoveAnim->PlaySmooth(0);
  }
  if (m_VisualAnim != nullptr) {
    m_VisualAnim->OnFrameCallback.Remove(Bind<&Minion::OnStep>(this));
    m_VisualAnim->OnFrameCallback.Add(Bind<&Minion::OnStep>(this));
  }
  PlayBody(MinionAnimID::Intro);
  m_State = MinionState::Moving;
}

// Raised by the body animation's frames during the walk; FrontReached and ResetMinion unsubscribe
// it, so a standing minion kicks up nothing.
void Minion::OnStep() {
  if (m_UI == nullptr) return;
  const StageManager* rules = StageManager::Instance();
  const bool bloodRain = rules != nullptr && rules->PenaltyEntrance(m_Type);
  PlayFx(bloodRain ? m_UI->m_BloodStepParticles : m_UI->m_DirtStepParticles);
}

// The curse is settled before the pose is chosen, because ToIdle picks the scared pose from
// m_Cursed. Both penalties can apply together, and then the flies' countdown runs on while the
// minion is still stone.
void Minion::FrontReached(int32_t /*_moveID*/) {
  if (m_MoveAnim != nullptr) m_MoveAnim->m_AnimEndCallback.Remove(Bind<&Minion::FrontReached>(this));
  if (m_VisualAnim != nullptr) m_VisualAnim->OnFrameCallback.Remove(Bind<&Minion::OnStep>(this));
  const StageManager* rules = StageManager::Instance();
  const GameManager* game = GameManager::Instance();
  // The flies curse every kind that arrives, obstacles and robots included.
  if (rules != nullptr && rules->PenaltyDeathByFlies(m_Type)) {
    if (m_UI != nullptr) PlayFx(m_UI->m_FliesParticle);
    PlaySound(SFXID::MINION_SWARMED_FLIES);
    m_ExpirationTicks = game != nullptr ? game->m_PlagueExpirationTicks : 10;
    m_Cursed = true;
    TickManager::OnTick.Remove(Bind<&Minion::OnExpirationTick>(this));
    TickManager::OnTick.Add(Bind<&Minion::OnExpirationTick>(this));
  }
  if (m_MinionButton != nullptr) m_MinionButton->m_Interactable = true;
  m_Targetable = true;
  if (rules != nullptr && rules->PenaltyPetrified(m_Type)) {
    m_ClicksToRelease = game != nullptr ? game->m_PlagueClicksToRelease : 20;
    PlayBody(MinionAnimID::Petrified);
    if (m_UI != nullptr) PlayFx(m_UI->m_StoneParticles);
    m_State = MinionState::Petrified;
    PlaySound(SFXID::MINION_TAP_STONE);
    // No taps needed: the stone breaks at once.
    if (m_ClicksToRelease == 0) ToIdle();
  } else {
    ToIdle();
  }
}

// Also refreshes the pose of a minion that is already idle, since the outline and curse flags are
// read anew on each call.
void Minion::ToIdle() {
  if (m_Outlined && m_Cursed) {
    PlayBody(MinionAnimID::ScaredOutline);
  } else if (m_Outlined) {
    PlayBody(MinionAnimID::IdleOutline);
  } else if (m_Cursed) {
    PlayBody(MinionAnimID::Scared);
  } else {
    PlayBody(MinionAnimID::Idle);
  }
  m_State = MinionState::Idle;
}

void Minion::SetOutlined(bool _outlined) {
  m_Outlined = _outlined;
  const AudienceManager* audience = AudienceManager::Instance();
  // A carried minion keeps the state Idle, so only this check stops an outline change from
  // replacing its carried pose.
  const bool selected = audience != nullptr && audience->MinionSelected() == m_IDx;
  if (m_State == MinionState::Idle && !selected) ToIdle();
}

// A drag picks up only an idle minion during play, and a tap matters only to stone; otherwise the
// call does nothing.
void Minion::MinionClicked(bool _byDrag) {
  if (_byDrag) {
    if (!NotAvailable()) SelectMinion();
  } else if (m_State == MinionState::Petrified) {
    ClickToBreak();
  }
}

// m_State stays Idle during the carry; the audience's selected index and m_Targetable mark the
// minion as taken. The availability check is the caller's, as in MinionClicked.
void Minion::SelectMinion() {
  PlayBody(m_Type == MinionType::Obstacle ? MinionAnimID::Idle : MinionAnimID::Scared);
  if (AudienceManager* audience = AudienceManager::Instance()) audience->SetMinionSelected(m_IDx);
  if (StageManager* rules = StageManager::Instance()) rules->BecameUnTargetable(m_IDx);
  if (GameManager* game = GameManager::Instance()) game->MinionIsSelected(true);
  m_Targetable = false;
}

void Minion::ClickToBreak() {
  // Stopping at zero keeps the count from going negative and missing the equality test below. With
  // 3 taps needed it runs 2, 1, 0, and the third tap frees the minion.
  if (m_ClicksToRelease > 0) --m_ClicksToRelease;
  PlaySound(SFXID::MINION_TAP_STONE);
  if (m_ClicksToRelease == 0) ToIdle();
  if (m_UI != nullptr) PlayFx(m_UI->m_StoneParticles);
}

// --- payment -------------------------------------------------------------------------------------

void Minion::CollectCoins(int _ticks) {
  // One payment per spawn: a second call during or after the payment is ignored until Spawn clears
  // the flag.
  if (m_Collected) return;
  m_Collected = true;
  PlayBody(MinionAnimID::Collect);
  m_State = MinionState::GiveMoney;
  const int money = Money();
  Timer* timer = m_UI != nullptr ? m_UI->m_CollectTimer : nullptr;
  // No payment ticks (or no timer to count them): everything is paid at once and the minion
  // leaves, so that it is never left standing in GiveMoney.
  if (_ticks <= 0 || timer == nullptr) {
    ShutUpAndTakeMyMoney(money);
    FinishPayment();
    return;
  }
  // The remainder of the integer division is paid one coin at a time on the first ticks. 17 coins
  // over 5 ticks give a quota of 3 and a remainder of 2, so the ticks pay 4, 4, 3, 3, 3 and no
  // coin is lost.
  m_CollectQuota = money / _ticks;
  m_MoneyReminder = money % _ticks;
  m_RunSession = CurrentSession();
  timer->StartTimer(static_cast<float>(_ticks), true);
  m_CurCollectTicks = 0;
  m_CollectTicks = _ticks;
  timer->OnTick().Remove(Bind<&Minion::OnCollectTick>(this));
  timer->OnTick().Add(Bind<&Minion::OnCollectTick>(this));
  // m_UI cannot be null here, because the timer tested above came from it.
  m_UI->ShowCoinFeedback();
}

void Minion::ShutUpAndTakeMyMoney(int _money) {
  PlaySound(SFXID::COIN_COLLECTED);
  if (GameManager* game = GameManager::Instance()) game->AddMoney(_money);
}

void Minion::OnCollectTick() {
  // A payment of a stage that has been left (or a disrupted one) stops without paying.
  if (m_Disrupted || m_State != MinionState::GiveMoney || m_RunSession != CurrentSession()) {
    StopTimer(true);
    if (m_UI != nullptr) m_UI->StopCoinFeedback();
    return;
  }
  ShutUpAndTakeMyMoney(m_CollectQuota + (m_CurCollectTicks < m_MoneyReminder ? 1 : 0));
  ++m_CurCollectTicks;
  const int left = m_CollectTicks - m_CurCollectTicks;
  // The burning starts one tick before the end, after the fourth of five ticks. A one-tick payment
  // goes straight to 0 and skips it.
  if (left == 1) {
    if (m_UI != nullptr) PlayFx(m_UI->m_MoneyDeath);
    PlaySound(SFXID::MINION_BURNING);
  }
  if (left <= 0) {
    StopTimer(true);
    FinishPayment();
    if (m_UI != nullptr) m_UI->StopCoinFeedback();
  }
}

// Shared end of the immediate and the ticked payment; the slot is already Away when the stage
// rules hear that it is no longer targetable.
void Minion::FinishPayment() {
  m_Cursed = false;
  ResetMinion();
  if (StageManager* rules = StageManager::Instance()) rules->BecameUnTargetable(m_IDx);
}

// --- prayer --------------------------------------------------------------------------------------

void Minion::Pray() {
  // A second request while kneeling would restart the timer. A robot waiting to explode is also in
  // Pray and is turned away here.
  if (m_State == MinionState::Pray) return;
  if (CantPray()) {
    if (AudienceManager* audience = AudienceManager::Instance()) audience->ReleaseMinionSelection(true);
    return;
  }
  PlayBody(MinionAnimID::Pray);
  m_State = MinionState::Pray;
  const AudienceManager* audience = AudienceManager::Instance();
  const int ticks = audience != nullptr ? audience->PrayTicks() : 0;
  Timer* timer = m_UI != nullptr ? m_UI->m_PrayTimer : nullptr;
  // A free prayer (or one with no prayer time) rises at once and the minion stands up again, so
  // that it is never left kneeling in Pray.
  if (Faith() <= 0 || ticks <= 0 || timer == nullptr) {
    FinishPrayer();
    return;
  }
  m_RunSession = CurrentSession();
  timer->StartTimer(static_cast<float>(ticks), true);
  m_PrayTicks = ticks;
  timer->OnTick().Remove(Bind<&Minion::OnPrayTick>(this));
  timer->OnTick().Add(Bind<&Minion::OnPrayTick>(this));
}

// With m_PrayTicks at 3 the third call raises the level. An interrupted prayer drops its timer and
// gives nothing.
void Minion::OnPrayTick() {
  if (m_Disrupted || m_State != MinionState::Pray || m_RunSession != CurrentSession()) {
    StopTimer(false);
    return;
  }
  --m_PrayTicks;
  if (m_PrayTicks > 0) return;
  StopTimer(false);
  FinishPrayer();
}

void Minion::FinishPrayer() {
  UpgradeFaith();
  if (DropTarget* truck = Seam<DropTarget>::Get(ServantIds::kFaith)) truck->OnMinionUpgrade();
  ToIdle();
}

void Minion::UpgradeFaith() {
  // No cap is applied here; the CantPray check in Pray is what keeps the level in range. The level
  // counts even without a UI.
  ++m_FaithLvl;
  if (m_UI == nullptr) return;
  m_UI->UpgradeFX();
  if (FaithMedals* medals = m_UI->Medals()) {
    medals->SetLevel(m_FaithLvl);
    medals->Refresh();
  }
}

// The lower of two limits wins: with four price entries and a cap of 2, level 2 is the end.
// Without an audience manager the cap is 0 and prayer is refused.
bool Minion::CantPray() const {
  const AudienceManager* audience = AudienceManager::Instance();
  const int cap = audience != nullptr ? audience->m_MaxFaithLevel : 0;
  return MaxFaithReached() || m_FaithLvl >= cap;
}

// --- robots --------------------------------------------------------------------------------------

void Minion::Terminate() {
  if (m_UI != nullptr) PlayFx(m_UI->m_EMP_Fx);
  // A duration of 3 explodes the robot on the third tick. A duration of 0 still waits for the next
  // tick, because the count is tested after it is lowered.
  m_TerminateTicks = m_TerminateDuration;
  PlayBody(MinionAnimID::Collect);
  m_State = MinionState::Pray;  // so that it cannot be picked up again
  ShowMedals(false);
  TickManager::OnTick.Remove(Bind<&Minion::OnTerminateTick>(this));
  TickManager::OnTick.Add(Bind<&Minion::OnTerminateTick>(this));
}

void Minion::OnTerminateTick() {
  --m_TerminateTicks;
  if (m_TerminateTicks > 0) return;
  TickManager::OnTick.Remove(Bind<&Minion::OnTerminateTick>(this));
  if (m_UI != nullptr) PlayFx(m_UI->m_TerminateFX);
  PlaySound(SFXID::ROBOT_EXPLOSION);
  ResetMinion();
}

// --- flies ---------------------------------------------------------------------------------------

void Minion::OnExpirationTick() {
  // OnVictory clears the curse without unsubscribing, so the next tick cleans up here: the curse
  // display returns to 1.0 and the flies vanish.
  if (!m_Cursed) {
    TickManager::OnTick.Remove(Bind<&Minion::OnExpirationTick>(this));
    if (m_UI != nullptr) {
      m_UI->UpdateCurseState(1.0f);
      StopAndClearFx(m_UI->m_FliesParticle);
    }
    return;
  }
  --m_ExpirationTicks;
  const GameManager* game = GameManager::Instance();
  // The display shows the share of ticks left: with 10 in total the first tick gives 0.9 and the
  // tenth 0.0, when the minion dies. A total of 0 is kept out of the division.
  const int total = game != nullptr ? game->m_PlagueExpirationTicks : 10;
  if (m_UI != nullptr) {
    m_UI->UpdateCurseState(total > 0 ? static_cast<float>(m_ExpirationTicks) / static_cast<float>(total) : 0.0f);
  }
  if (m_ExpirationTicks > 0) return;
  TickManager::OnTick.Remove(Bind<&Minion::OnExpirationTick>(this));
  Fatality(true);
  PlaySound(SFXID::MINION_DEATH_BY_FLIES);
  if (m_UI != nullptr) StopAndClearFx(m_UI->m_FliesParticle);
}

// --- leaving -------------------------------------------------------------------------------------

void Minion::Fatality(bool _enableGore) {
  // An empty slot has nobody to kill, so it shows no gore and is not reset again.
  if (m_State == MinionState::Away) return;
  // Makes a collect or prayer tick that still arrives stop without paying or upgrading; Spawn
  // clears it.
  m_Disrupted = true;
  if (m_UI != nullptr) {
    if (_enableGore) PlayFx(m_UI->m_DeathParticle);
    StopAndClearFx(m_UI->m_MoneyDeath);
  }
  ResetMinion();
}

void Minion::ResetMinion() {
  // An empty slot has nobody to vanish: its movement stays as it is (replaying the vanish would
  // show the last minion once more at every stage set-up).
  const bool present = m_State != MinionState::Away;
  if (m_MoveAnim != nullptr) {
    // unsubscribe first: an interrupted walk must raise no arrival
    m_MoveAnim->m_AnimEndCallback.Remove(Bind<&Minion::FrontReached>(this));
    m_MoveAnim->Stop();
  }
  if (m_VisualAnim != nullptr) m_VisualAnim->OnFrameCallback.Remove(Bind<&Minion::OnStep>(this));
  if (m_UI != nullptr) m_UI->UpdateCurseState(1.0f);
  m_Cursed = false;
  if (m_VisualAnim != nullptr) m_VisualAnim->Stop();
  if (m_MoveAnim != nullptr && present) {
    m_MoveAnim->Stop();
    m_MoveAnim->Play(2);
  }
  TickManager::OnTick.Remove(Bind<&Minion::OnExpirationTick>(this));
  // A robot that leaves another way (a defeat, the darkness, a new stage) no longer explodes
  // later in what may by then be another minion's slot.
  TickManager::OnTick.Remove(Bind<&Minion::OnTerminateTick>(this));
  if (m_UI != nullptr) StopAndClearFx(m_UI->m_FliesParticle);
  m_Type = MinionType::Generic;
  m_State = MinionState::Away;
  // A picked-up minion that leaves (it died in the hand) ends the selection with it.
  if (AudienceManager* audience = AudienceManager::Instance(); audience != nullptr && audience->MinionSelected() == m_IDx) {
    audience->ReleaseMinionSelection(false);
  }
  // The seer machine re-checks its free-slot sign.
  if (StageSeer* seer = Seam<StageSeer>::Get()) seer->CheckSearchScreenRestriction();
}

// Only the pose changes, not the state, so the slot still counts as occupied. A running payment or
// prayer stops at its next tick through m_Disrupted.
void Minion::OnVictory() {
  if (m_State == MinionState::Away) return;
  m_Disrupted = true;
  m_Cursed = false;
  PlayBody(MinionAnimID::Pray);
  if (m_UI != nullptr) StopAndClearFx(m_UI->m_MoneyDeath);
}

// --- small parts ---------------------------------------------------------------------------------

bool Minion::NotAvailable() const { return !(m_State == MinionState::Idle && InPlay()); }

void Minion::HighlightMinion(bool _show) {
  if (m_UI != nullptr) m_UI->ShowHighlight(_show);
}

// Changes the recorded kind alone; state, pose and subscriptions stay, so this does not empty the
// slot.
void Minion::CleanObstacle() {
  if (m_Type == MinionType::Obstacle) m_Type = MinionType::Generic;
}

void Minion::PlayBody(MinionAnimID _anim) {
  if (m_VisualAnim != nullptr) m_VisualAnim->Play(static_cast<int>(_anim));
}

void Minion::ShowMedals(bool _show) {
  if (m_UI != nullptr && m_UI->Medals() != nullptr) m_UI->Medals()->Show(_show);
}

// True picks the collect timer, false the prayer timer, and the other one is not touched. The
// handler comes off before the timer stops.
void Minion::StopTimer(bool _collect) {
  if (m_UI == nullptr) return;
  Timer* timer = _collect ? m_UI->m_CollectTimer : m_UI->m_PrayTimer;
  if (timer == nullptr) return;
  if (_collect) {
    timer->OnTick().Remove(Bind<&Minion::OnCollectTick>(this));
  } else {
    timer->OnTick().Remove(Bind<&Minion::OnPrayTick>(this));
  }
  timer->Stop(true);
}

void Minion::OnDestroy() {
  // The tick list is static and can outlive the minion; a binding left in it would call into a
  // destroyed object.
  TickManager::OnTick.Remove(Bind<&Minion::OnExpirationTick>(this));
  TickManager::OnTick.Remove(Bind<&Minion::OnTerminateTick>(this));
}

}  // namespace df
