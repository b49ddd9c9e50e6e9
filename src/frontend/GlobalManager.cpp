#include "frontend/GlobalManager.h"

#include <string>

#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "core/StageControl.h"
#include "core/StageHud.h"
#include "frontend/FrontUIManager.h"
#include "frontend/InterruptionController.h"
#include "frontend/MainUIController.h"
#include "frontend/StageDesktopControls.h"
#include "frontend/UIPopup_Results.h"
#include "navigation/CameraNavController.h"
#include "summoning/SeerContractor.h"
#include "platform/base/Log.h"
#include "platform/base/PrefStore.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "presentation/Popup.h"
#include "presentation/UICanvasGroupControl.h"

namespace df {

namespace {

constexpr const char* kFirstRunKey = "FirstRun";

}  // namespace

void GlobalManager::Awake() {
  s_Instance.Set(this);
  Seam<StageFlow>::Register(this, *this);
}

void GlobalManager::OnDestroy() {
  if (s_Instance.Get() == this) s_Instance.Set(nullptr);
  Seam<StageFlow>::Unregister(this);
}

void GlobalManager::Start() {
  // Collected once here for EnableGameplayView to switch. Without a root the list is empty and
  // only the canvas is switched.
  m_GPCams = m_GameplayCamerasRoot != nullptr ? m_GameplayCamerasRoot->GetAllInChildren<Camera>(true) : std::vector<Camera*>{};
  if (MainUIController* map = MainUIController::Instance()) {
    map->OnStageChosen.Remove(Bind<&GlobalManager::LoadGameFromMap>(this));
    map->OnStageChosen.Add(Bind<&GlobalManager::LoadGameFromMap>(this));
  }
  if (m_AutoInitialize) Invoke([this] { InitializeGame(); }, m_IntroSeconds);
}

void GlobalManager::LoadGameFromMap(int _world, int _stage) { LoadGame(_world, _stage, true); }

void GlobalManager::InitializeGame() {
  // The presence of the key decides, not its value; ShowFirstGame writes it.
  if (DEBUG_STARTGAME || !Prefs::HasKey(kFirstRunKey)) {
    ShowGame();
  } else {
    ShowNavigation(true);
  }
}

void GlobalManager::EnterStageMode() {
  if (InterruptionController* back = InterruptionController::Instance()) {
    // Removing before adding keeps the handler from being listed twice when stage mode is entered
    // again without a visit to the map, as on a retry. The other subscriptions here and in
    // ShowNavigation follow the same pattern.
    back->OnBackKeyPressed.Remove(Bind<&GlobalManager::HandleBackKeyPressedInGame>(this));
    back->OnBackKeyPressed.Add(Bind<&GlobalManager::HandleBackKeyPressedInGame>(this));
    back->OnBackKeyPressed.Remove(Bind<&GlobalManager::HandleBackKeyPressedNavigation>(this));
  }
  if (FrontUIManager* front = FrontUIManager::Instance()) {
    front->OnDisplayingOptions.Remove(Bind<&GlobalManager::HandleDisplayingOptions>(this));
    front->OnDisplayingCredits.Remove(Bind<&GlobalManager::HandleDisplayingCredits>(this));
  }
  if (GameManager* game = GameManager::Instance()) {
    game->OnGamePaused.Remove(Bind<&GlobalManager::HandleGamePaused>(this));
    game->OnGamePaused.Add(Bind<&GlobalManager::HandleGamePaused>(this));
  }
}

// The canvas has to be switched along with the cameras: it draws over whatever camera is live and
// would otherwise cover the map.
void GlobalManager::EnableGameplayView(bool _enable) {
  for (Camera* cam : m_GPCams) cam->SetEnabled(_enable);
  if (m_GameplayCanvas != nullptr) m_GameplayCanvas->SetEnabled(_enable);
}

void GlobalManager::ShowStageView() {
  if (CameraNavController* cams = CameraNavController::Instance()) cams->Show(false);
  ShowFrontCamera(false);
  if (FrontUIManager* front = FrontUIManager::Instance()) front->ShowButtons(false);
  EnableGameplayView(true);
}

void GlobalManager::ShowGame() {
  EnterStageMode();
  // The summoning popup's flag is not followed on the first-run path.
  ShowStageView();
  if (NavigationCanvas != nullptr) NavigationCanvas->SetEnabled(false);
  if (MainUIController* map = MainUIController::Instance()) map->Hide();
  const StageControl* table = StageControl::Instance();
  GameManager* game = GameManager::Instance();
  if (table != nullptr && game != nullptr && table->HasStage(m_DefaultWorldID, m_DefaultStageID)) {
    const StageData data = table->GetStageData(m_DefaultWorldID, m_DefaultStageID);
    game->SetupStageData(data);
  }
  // A second wait of the same length, counted from here. With 2 s and automatic start-up, the
  // first-run screen appears about 4 s after Start.
  Invoke([this] { ShowFirstGame(); }, m_IntroSeconds);
}

void GlobalManager::ShowFirstGame() {
  if (m_IntroScreen != nullptr) m_IntroScreen->Hide();
  if (m_FirstGameScreen != nullptr) m_FirstGameScreen->Show();
  if (m_IntroParticles != nullptr) m_IntroParticles->Play(true);
  // Written only here: a first run left before this screen is a first run again next time.
  Prefs::SetInt(kFirstRunKey, 1);
}

void GlobalManager::StartFirstGame() {
  // Disabled first, so a second press while the screen hides cannot ask for the descent again.
  if (m_FirstGameBtn != nullptr) m_FirstGameBtn->m_Interactable = false;
  if (m_IntroParticles != nullptr) m_IntroParticles->Stop(true, true);
  if (m_FirstGameScreen != nullptr) m_FirstGameScreen->Hide();
  if (GameManager* game = GameManager::Instance()) game->SteadyGame();
  // The first run greets the new god with the gold victory's fanfare.
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(SFXID::VICTORY_GOLD, 1.0f);
}

void GlobalManager::LoadGame(int _world, int _stage, bool _cameFromMap) {
  EnterStageMode();
  if (SeerContractor* seer = SeerContractor::Instance()) {
    seer->OnDisplayingMonitorPopup.Remove(Bind<&GlobalManager::HandleDisplayingMonitorPopup>(this));
    seer->OnDisplayingMonitorPopup.Add(Bind<&GlobalManager::HandleDisplayingMonitorPopup>(this));
  }
  const StageControl* table = StageControl::Instance();
  GameManager* game = GameManager::Instance();
  if (table == nullptr || game == nullptr || !table->HasStage(_world, _stage)) {
    Log::Error("There is no stage " + std::to_string(_world + 1) + "." + std::to_string(_stage + 1) +
               " in the stage table");
    return;
  }
  const StageData data = table->GetStageData(_world, _stage);
  // A stage entered from the stage before (a retry, the next stage) has a short descent; the
  // first stage of a run glides down in full.
  const bool fromAStage = game->m_GameStarted;
  game->SetupStageData(data);
  if (NavigationCanvas != nullptr) NavigationCanvas->SetEnabled(false);
  if (_cameFromMap) {
    StartRoutine(LoadingSceneProcedure());
    return;
  }
  ShowStageView();
  game->SteadyGame(fromAStage);
}

// The map stays in view for the first 0.2 s. The camera position is reset before the stage view is
// switched on, so the stage is not first drawn from where the last one ended. SteadyGame follows
// at about 0.7 s in all. The game manager is fetched again after the waits because a pointer kept
// across them could be stale.
Routine GlobalManager::LoadingSceneProcedure() {
  co_await WaitSeconds{0.2f};
  if (GameManager* game = GameManager::Instance()) game->ResetGameplayCameraPos();
  ShowStageView();
  co_await WaitSeconds{0.5f};
  if (GameManager* game = GameManager::Instance()) game->SteadyGame();
}

void GlobalManager::ShowRequirementsPopup(int _stage, int _world) {
  if (MainUIController* map = MainUIController::Instance()) map->ShowRequirementsPopup(_stage, _world);
}

void GlobalManager::LoadWorldSelection() { ShowNavigation(false); }

void GlobalManager::ShowNavigation(bool _firstCall) {
  if (InterruptionController* back = InterruptionController::Instance()) {
    back->OnBackKeyPressed.Remove(Bind<&GlobalManager::HandleBackKeyPressedInGame>(this));
    back->OnBackKeyPressed.Remove(Bind<&GlobalManager::HandleBackKeyPressedNavigation>(this));
    back->OnBackKeyPressed.Add(Bind<&GlobalManager::HandleBackKeyPressedNavigation>(this));
  }
  if (FrontUIManager* front = FrontUIManager::Instance()) {
    front->OnDisplayingOptions.Remove(Bind<&GlobalManager::HandleDisplayingOptions>(this));
    front->OnDisplayingOptions.Add(Bind<&GlobalManager::HandleDisplayingOptions>(this));
    front->OnDisplayingCredits.Remove(Bind<&GlobalManager::HandleDisplayingCredits>(this));
    front->OnDisplayingCredits.Add(Bind<&GlobalManager::HandleDisplayingCredits>(this));
  }
  if (GameManager* game = GameManager::Instance()) game->OnGamePaused.Remove(Bind<&GlobalManager::HandleGamePaused>(this));
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusic(MusicID::MENU, false, false, false, 0);
  if (StageHud* hud = Seam<StageHud>::Get()) {
    hud->ShowGameplayUI(false);
    hud->ShowRequirements(false);
  }
  MainUIController* map = MainUIController::Instance();
  if (map != nullptr) map->Show();
  CameraNavController* cams = CameraNavController::Instance();
  if (cams != nullptr) cams->Show(true);
  ShowFrontCamera(true);
  if (FrontUIManager* front = FrontUIManager::Instance()) front->ShowButtons(true);
  if (_firstCall && cams != nullptr) cams->DoFollow(0.0f);
  EnableGameplayView(false);
  if (NavigationCanvas != nullptr) NavigationCanvas->SetEnabled(true);
  if (m_IntroScreen != nullptr) m_IntroScreen->Hide();
  OnDisplayNavigation.Raise();
}

void GlobalManager::ShowFrontCamera(bool _show) {
  if (CameraNavController* cams = CameraNavController::Instance()) cams->ShowFrontCamera(_show);
}

// Closes the innermost window first, one per press. With the credits open, the first press brings
// the options back, the second closes them and the third asks the exit question. The flags are not
// changed here: they follow the callbacks of FrontUIManager.
void GlobalManager::HandleBackKeyPressedNavigation() {
  FrontUIManager* front = FrontUIManager::Instance();
  if (m_DisplayingCredits) {
    if (front != nullptr) {
      front->ShowOptionsPopup(true);
      front->ShowCreditsPopup(false);
    }
  } else if (m_DisplayingOptions) {
    if (front != nullptr) front->ShowOptions(false);
  } else if (!m_LockedExitPopup) {
    // Set before the delay, so a second press within the 0.1 s does not schedule the question
    // twice. Such a press falls through to the last branch, which does nothing until the popup is
    // open.
    m_LockedExitPopup = true;
    Invoke([this] { ShowExitPopup(); }, 0.1f);
  } else if (m_ExitPopup != nullptr && m_ExitPopup->m_CurrentlyOpen) {
    ExitNo();  // back again answers no
  }
}

void GlobalManager::ShowExitPopup() {
  if (m_ExitPopup == nullptr) return;
  m_ExitPopup->Open();
}

void GlobalManager::ExitYes() {
  // A Close that returns false cancels the answer, and no exit is raised. With no popup set, the
  // exit is raised straight away.
  if (m_ExitPopup != nullptr && !m_ExitPopup->Close()) return;
  OnExitGame.Raise();
}

void GlobalManager::ExitNo() {
  // The lock is released only after Close has succeeded; until then another back press cannot
  // schedule a second question.
  if (m_ExitPopup != nullptr && !m_ExitPopup->Close()) return;
  m_LockedExitPopup = false;
}

void GlobalManager::HandleBackKeyPressedInGame() {
  GameManager* game = GameManager::Instance();
  if (m_GamePaused) {
    if (game != nullptr) game->UnPause();
  } else if (m_DisplayingMonitors) {
    if (SeerContractor* seer = SeerContractor::Instance()) seer->ClosePopup();
  } else if (StageDesktopControls::StageRunsUncovered()) {
    // The device's back key pauses a running stage, as in every game of this kind; while the
    // pause fades in (the clock already stopped) it does nothing.
    game->PauseGame();
  } else if (game != nullptr && game->m_ResultsPopup != nullptr && game->m_ResultsPopup->m_CurrentlyOpen) {
    // On the results it leads to the map, as their map button does (which the window refuses
    // while it still fades in).
    if (auto* results = dynamic_cast<UIPopup_Results*>(game->m_ResultsPopupUI)) results->OnClick(results->m_Victory ? 1 : 3);
  }
}

}  // namespace df
