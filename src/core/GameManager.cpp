#include "core/GameManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "audio/AudioManager.h"
#include "audio/Haptics.h"
#include "core/SaveDataManager.h"
#include "core/Seams.h"
#include "core/StageData.h"
#include "core/StageManager.h"
#include "platform/base/Log.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "presentation/Dimmer.h"
#include "presentation/Popup.h"
#include "presentation/UIPopup.h"

namespace df {

void GameManager::Awake() {
  if (s_Instance.Get() != nullptr && s_Instance.Get() != this) {
    // A second game manager removes itself; the registered one keeps running the stage.
    Scene::Destroy(this);
    return;
  }
  s_Instance.Set(this);
  Seam<const StageRun>::Register(&m_SessionID, *this);
}

void GameManager::Start() {
  // The servants, the seer machine, the scenery and the results content register themselves (the
  // scene's builders hand the results window over); then the cover lifts.
  if (m_BlockingDimmer != nullptr) m_BlockingDimmer->FadeOut(3.0f);
}

void GameManager::OnDestroy() {
  if (s_Instance.Get() == this) {
    s_Instance.Set(nullptr);
    Seam<const StageRun>::Unregister(&m_SessionID);
  }
}

// --- stage flow --------------------------------------------------------------------------------

void GameManager::SetupStageData(const StageData& _data) {
  ++m_SessionID;
  if (StageWinEffect* winFx = Seam<StageWinEffect>::Get()) winFx->OnLoadStage();
  if (m_EmberParticles != nullptr) m_EmberParticles->Play(true);
  if (StageManager* rules = StageManager::Instance()) rules->SetupStageData(_data);
  if (StageGod* god = Seam<StageGod>::Get()) god->SetupMonster(_data.m_GodID);
  if (StageBackdrop* backdrop = Seam<StageBackdrop>::Get()) backdrop->SetupWorld(_data.m_WorldID);
  if (StageStatues* statues = Seam<StageStatues>::Get()) {
    statues->Setup(_data.m_ServantFortuneLvl, _data.m_ServantFaithLvl, _data.m_ServantFearLvl);
  }
  InitializeServant(ServantIds::kFortune, _data.m_ServantFortuneLvl);
  InitializeServant(ServantIds::kFaith, _data.m_ServantFaithLvl);
  InitializeServant(ServantIds::kFear, _data.m_ServantFearLvl);
  if (StageSeer* seer = Seam<StageSeer>::Get()) seer->Initialize();
  // Then the head-up display's stage set-up, then the audience.
  if (StageHud* hud = Seam<StageHud>::Get()) hud->SetupStageUI();
  if (StageAudience* audience = Seam<StageAudience>::Get()) audience->Setup();
  SetMoney(_data.m_InitialMoney);
  SetFaithPoints(_data.m_InitialFaith);
  if (StageStatues* statues = Seam<StageStatues>::Get()) statues->StopAllPulses();
  if (StageTutorial* tutorial = Seam<StageTutorial>::Get()) {
    // remove first: every stage set-up subscribes again, and the end must open one briefing
    tutorial->TutorialEndList().Remove(Bind<&GameManager::TutorialEnd>(this));
    tutorial->TutorialEndList().Add(Bind<&GameManager::TutorialEnd>(this));
  }
  OnMinionSelectionChange.Raise(false);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayLoopSFX(LoopSFXID::STAGE_BACKGROUND_NOISE);
}

void GameManager::SteadyGame(bool _short) {
  StageCamera* camera = GameplayCamera();
  if (camera == nullptr) {
    // Nothing to glide: the stage is reached at once, so the briefing still opens.
    SmoothFinished();
    return;
  }
  if (_short) {
    camera->GoDownShort();
  } else {
    camera->GoTo(false);
  }
  // remove first: a descent asked again before the camera arrived must not subscribe twice
  StageCamera::OnSmoothDown.Remove(Bind<&GameManager::SmoothFinished>(this));
  StageCamera::OnSmoothDown.Add(Bind<&GameManager::SmoothFinished>(this));
}

void GameManager::SmoothFinished() {
  StageCamera::OnSmoothDown.Remove(Bind<&GameManager::SmoothFinished>(this));
  if (StageSeer* seer = Seam<StageSeer>::Get()) seer->Setup();
  ValidateTuto();
}

void GameManager::ValidateTuto() {
  const StageManager* rules = StageManager::Instance();
  if (rules == nullptr) return;
  const StageData& data = rules->m_StageData;
  const int index = data.m_TutoIndex;
  StageTutorial* tutorial = index >= 0 ? Seam<StageTutorial>::Get() : nullptr;
  // A tutorial read to its end before is not shown again: the briefing opens at once.
  if (index == -1 || (tutorial != nullptr && tutorial->Seen(index))) {
    TutorialEnd();
    return;
  }
  if (tutorial != nullptr && tutorial->LoadTutorial(index)) {
    tutorial->Show();  // TutorialEnd opens the briefing
    return;
  }
  // A tutorial that cannot be shown would leave the stage waiting for an end that never comes:
  // the briefing opens at once.
  Log::Warning("Stage " + std::to_string(data.m_WorldID + 1) + "." + std::to_string(data.m_ID + 1) + ": tutorial " +
               std::to_string(index) + " cannot be shown; the briefing opens");
  TutorialEnd();
}

void GameManager::TutorialEnd() {
  const StageManager* rules = StageManager::Instance();
  StageFlow* flow = Seam<StageFlow>::Get();
  if (rules != nullptr && flow != nullptr) flow->ShowRequirementsPopup(rules->m_StageData.m_ID, rules->m_StageData.m_WorldID);
}

void GameManager::ResetGameplayCameraPos() {
  if (StageCamera* camera = GameplayCamera()) camera->TeleportToTop();
}

StageCamera* GameManager::GameplayCamera() { return Seam<StageCamera>::Get(); }

void GameManager::StartGame() {
  // First the head-up display comes up with the requirements.
  if (StageHud* hud = Seam<StageHud>::Get()) {
    hud->ShowGameplayUI(true);
    hud->ShowRequirements(true);
  }
  StageManager* rules = StageManager::Instance();
  if (AudioManager* audio = AudioManager::Instance()) {
    const int world = rules != nullptr ? rules->m_StageData.m_WorldID : 0;
    const MusicID music = world == 0   ? MusicID::WORLD1
                          : world == 1 ? MusicID::WORLD2
                          : world == 2 ? MusicID::WORLD3
                                       : MusicID::WORLD4;
    audio->PlayMusic(music, false, false, false, 0);
    audio->PlaySFX(SFXID::STAGE_INTRO, 1.0f);
  }
  if (StageAudience* audience = Seam<StageAudience>::Get()) audience->InitializeGame();
  if (rules != nullptr) rules->StartGame();
  if (StageSeer* seer = Seam<StageSeer>::Get()) seer->StartGame();
  if (StageStatues* statues = Seam<StageStatues>::Get()) statues->Initialize();
  for (const int id : {ServantIds::kFaith, ServantIds::kFortune, ServantIds::kFear}) {
    if (StageServant* servant = Seam<StageServant>::Get(id)) servant->StartGame();
  }
  if (StageGod* god = Seam<StageGod>::Get()) god->OnStart();
  // Evaluated before the stage is marked in play: requirements already met at the start do not
  // win it; victory is first tested at the next change of money or the next sacrifice.
  if (rules != nullptr) rules->InitEvaluateRequirements();
  m_IsGameOver = false;
  m_GameStarted = true;
  if (StageStatues* statues = Seam<StageStatues>::Get()) statues->CheckForStatuePulse();
  // Last, the audience places the stage's starting minions.
  if (StageAudience* audience = Seam<StageAudience>::Get()) audience->ValidateInstaSpawn();
}

void GameManager::EndGame(EndType _endType) {
  switch (_endType) {
    case EndType::Victory:
      WinProcess();
      break;
    case EndType::UserChoice:
      ++m_SessionID;
      SkipStage();
      break;
    case EndType::TimeOut:
      LoseProcess();
      break;
    case EndType::Retry:
      RetryStage();
      break;
    case EndType::MAX:
      break;
  }
  // After the branch: after a retry this comes after the same stage has been set up again,
  // which is harmless because a set-up starts nothing.
  if (StageManager* rules = StageManager::Instance()) rules->Stop();
}

void GameManager::DisruptAudience() {
  // The selection is let go without sending the minion back to idle, and every running payment
  // or prayer stops at its next timer tick.
  if (StageAudience* audience = Seam<StageAudience>::Get()) {
    audience->ReleaseMinionSelection(false);
    audience->Disruptor(true);
  }
}

void GameManager::AudioEnd() {
  if (AudioManager* audio = AudioManager::Instance()) {
    audio->StopAllLoopsSFX();
    audio->StopMusic();
  }
}

void GameManager::HideStageHud() {
  if (StageHud* hud = Seam<StageHud>::Get()) {
    hud->ShowGameplayUI(false);
    hud->ShowRequirements(false);
  }
}

void GameManager::WinProcess() {
  if (StageAudience* audience = Seam<StageAudience>::Get()) audience->OnVictory();
  AudioEnd();
  if (StageHud* hud = Seam<StageHud>::Get()) hud->ShowGameplayUI(false);
  StatuesOff();
  m_IsGameOver = true;
  Haptics::Play(HapticID::Win);
  if (StageWinEffect* winFx = Seam<StageWinEffect>::Get()) winFx->OnWin();
  if (m_EmberParticles != nullptr) m_EmberParticles->Stop(true);
  SeerGameOver();
  const StageManager* rules = StageManager::Instance();
  SaveDataManager* save = SaveDataManager::Instance();
  if (rules != nullptr && save != nullptr) {
    save->SendStageCleared(rules->m_StageData.m_WorldID, rules->m_StageData.m_ID, static_cast<int>(rules->m_Region));
  }
  // The requirement display stays up until the results open.
  Invoke([this] { VictorySequenceOver(); }, m_VictoryPopupDelay);
}

void GameManager::VictorySequenceOver() {
  if (StageHud* hud = Seam<StageHud>::Get()) hud->ShowRequirements(false);
  const StageManager* rules = StageManager::Instance();
  ShowResults(0, rules != nullptr ? static_cast<int>(rules->m_Region) : 0);
}

void GameManager::ShowResults(int _content, int _medal) {
  if (m_ResultsPopupUI != nullptr) {
    m_ResultsPopupUI->Setup(_content, _medal);
    m_ResultsPopupUI->Initialize();
  }
  if (m_ResultsPopup != nullptr) m_ResultsPopup->Open(_content);
}

void GameManager::LoseProcess() {
  if (StageAudience* audience = Seam<StageAudience>::Get()) audience->Defeat();
  AudioEnd();
  HideStageHud();
  StatuesOff();
  m_IsGameOver = true;
  if (StageCamera* camera = GameplayCamera()) camera->GoTo(true);
  SeerGameOver();
  // The god's defeat sequence: its clouds call EndSequenceOver(false) when they are done.
  if (StageGod* god = Seam<StageGod>::Get()) god->PlayDefeat();
  // Then the vault, truck, fear servant and seer machine are destroyed in this order.
  for (const int id : {ServantIds::kFortune, ServantIds::kFaith, ServantIds::kFear}) {
    if (StageServant* servant = Seam<StageServant>::Get(id)) servant->DestroyServant();
  }
  if (StageSeer* seer = Seam<StageSeer>::Get()) seer->DestroyServant();
}

void GameManager::SkipStage() {
  DisruptAudience();
  AudioEnd();
  HideStageHud();
  StatuesOff();
  m_IsGameOver = true;
  UnPause();
  if (StageCamera* camera = GameplayCamera()) camera->GoTo(true);
  SeerGameOver();
  EndSequenceOver(true);
}

void GameManager::RetryStage() {
  DisruptAudience();
  AudioEnd();
  HideStageHud();
  StatuesOff();
  m_IsGameOver = true;
  SeerGameOver();
  UnPause();
  // The same stage again: a new set-up and descent.
  const StageManager* rules = StageManager::Instance();
  StageFlow* flow = Seam<StageFlow>::Get();
  if (rules != nullptr && flow != nullptr) flow->LoadGame(rules->m_StageData.m_WorldID, rules->m_StageData.m_ID, false);
}

void GameManager::SeerGameOver() {
  if (StageSeer* seer = Seam<StageSeer>::Get()) seer->GameOver();
}

void GameManager::StatuesOff() {
  if (StageStatues* statues = Seam<StageStatues>::Get()) statues->GameOver();
}

void GameManager::InitializeServant(int _servantID, int _lvl) {
  if (StageServant* servant = Seam<StageServant>::Get(_servantID)) servant->Initialize(_lvl);
}

void GameManager::EndSequenceOver(bool _skipLevel) {
  // Quitting costs one medal more than losing by time-out.
  const StageManager* rules = StageManager::Instance();
  const int region = rules != nullptr ? static_cast<int>(rules->m_Region) : 0;
  ShowResults(1, _skipLevel ? region + 1 : region);
}

// --- pause -------------------------------------------------------------------------------------

void GameManager::PauseGame() {
  // Pressed while the pause popup is still closing: its dimmer refuses to open it again, and the
  // game would stand frozen with nothing on screen, so the pause waits until the close is done.
  const Dimmer* closing = PausePopupDimmer();
  if (closing != nullptr && closing->OnFade() && !m_PausePopup->m_CurrentlyOpen) {
    return;
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->GenericButtonSFX();
  Time::SetScale(0.0f);
  m_PauseSetup = false;
  if (Dimmer* dimmer = PausePopupDimmer()) {
    // remove first: a pause pressed again before the fade-in ends must not subscribe twice
    dimmer->fadeInCallback.Remove(Bind<&GameManager::OnFadeInCallback>(this));
    dimmer->fadeInCallback.Add(Bind<&GameManager::OnFadeInCallback>(this));
  }
  if (m_PausePopup != nullptr) m_PausePopup->Open();
  OnGamePaused.Raise(false);
}

Dimmer* GameManager::PausePopupDimmer() const { return m_PausePopup != nullptr ? m_PausePopup->m_Dimmer : nullptr; }

void GameManager::OnFadeInCallback() {
  if (Dimmer* dimmer = PausePopupDimmer()) dimmer->fadeInCallback.Remove(Bind<&GameManager::OnFadeInCallback>(this));
  m_PauseSetup = true;
  OnGamePaused.Raise(true);
}

void GameManager::UnPause() {
  if (!m_PauseSetup) return;
  m_PauseSetup = false;
  if (Time::Scale() <= 0.1f) {
    if (m_PausePopup != nullptr) m_PausePopup->Close();
    Time::SetScale(1.0f);
  }
  OnGamePaused.Raise(false);
}

void GameManager::EndGamePause() {
  // Ignored until the pause is set up: the ending's UnPause would do nothing and leave the
  // time scale at 0.
  if (!m_PauseSetup) return;
  if (m_PausePopup != nullptr) m_PausePopup->Close();
  EndGame(EndType::UserChoice);
}

void GameManager::EndNRetry() {
  if (!m_PauseSetup) return;
  if (m_PausePopup != nullptr) m_PausePopup->Close();
  EndGame(EndType::Retry);
}

// --- economy -----------------------------------------------------------------------------------

void GameManager::SetMoney(int32_t _value) {
  m_Money = _value;
  OnMoneyChange.Raise(_value);
  if (OnGame()) {
    // The statues re-check which upgrade is affordable first.
    if (StageStatues* statues = Seam<StageStatues>::Get()) statues->CheckForStatuePulse();
    StageManager* rules = StageManager::Instance();
    if (rules != nullptr && rules->EvaluateRequirement(RequirementType::Money, m_Money)) rules->ValidateVictory();
  }
  if (StageHud* hud = Seam<StageHud>::Get()) hud->UpdateMoneyTxt(static_cast<float>(m_Money));
}

void GameManager::SetFaithPoints(int32_t _value) {
  m_FaithPoints = _value;
  if (StageHud* hud = Seam<StageHud>::Get()) hud->UpdateFaithPointsTxt(m_FaithPoints);
}

namespace {
/// _held + _amount, held to the int32 range: a sum past it stays at its end instead of wrapping.
int32_t SaturatedSum(int32_t _held, int _amount) {
  const int64_t sum = static_cast<int64_t>(_held) + _amount;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}
}  // namespace

void GameManager::AddMoney(int _amount) {
  if (_amount != 0) SetMoney(SaturatedSum(Money(), _amount));
}

void GameManager::AddFaithPoints(int _amount) {
  if (_amount != 0) SetFaithPoints(SaturatedSum(FaithPoints(), _amount));
}

bool GameManager::TrySpendMoney(int _amount) {
  if (Money() < _amount) return false;
  SetMoney(Money() - _amount);
  return true;
}

void GameManager::SpendMoney(int _amount) { SetMoney(Money() < _amount ? 0 : Money() - _amount); }

bool GameManager::TrySpendFaithPts(int _amount) {
  if (FaithPoints() < _amount) return false;
  SetFaithPoints(FaithPoints() - _amount);
  return true;
}

void GameManager::SpendFaithPts(int _amount) {
  SetFaithPoints(FaithPoints() < _amount ? 0 : FaithPoints() - _amount);
}

bool GameManager::CanAffordIt(int _cost) const { return _cost >= 0 && Money() >= _cost; }

int GameManager::PerTick(const std::array<int32_t, 4>& _table, int _lvl) {
  if (_lvl < 0) return 0;
  // Levels beyond the table would read past it; they pay the top rate.
  const size_t i = static_cast<size_t>(_lvl) < _table.size() ? static_cast<size_t>(_lvl) : _table.size() - 1;
  return _table[i];
}

int GameManager::GetFortunePerTick(int _lvl) const { return PerTick(m_FortunePerTick, _lvl); }

int GameManager::GetFaithPerTick(int _lvl) const { return PerTick(m_FaithPerTick, _lvl); }

void GameManager::MinionIsSelected(bool _selected) { OnMinionSelectionChange.Raise(_selected); }

}  // namespace df
