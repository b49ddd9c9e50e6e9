#pragma once
// GlobalManager: the application flow. The one scene holds both the stage-selection map and the
// stage; the flow decides which is live. It runs the start-up (the intro screen, then either the
// first-run stage or the map), loads a stage when the map, the results or a retry ask for one,
// brings the map back, and routes the back key to whatever is open in the current mode:
//
//   Intro  (start-up)                      back key: nothing
//   Map    (ShowNavigation)                back key: credits → options → closed; then the exit question
//   Stage  (ShowGame, LoadGame)            back key: the pause popup, the summoning popup
//
// It registers itself as the stage core's StageFlow, so the game manager's retry and the
// briefing after the camera's descent come back through LoadGame and ShowRequirementsPopup.

#include <vector>

#include "core/StageFlow.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

class Button;
class Camera;
class Canvas;
class Node;
class ParticleEmitter;
class Popup;
class UICanvasGroupControl;

class GlobalManager : public Component, public StageFlow {
 public:
  // --- authored --------------------------------------------------------------------------------
  /// The intro screen, visible when the application starts.
  UICanvasGroupControl* m_IntroScreen = nullptr;
  /// Ambient particles of the first-run screen.
  ParticleEmitter* m_IntroParticles = nullptr;
  /// The first-run screen and its start button (bound to StartFirstGame).
  UICanvasGroupControl* m_FirstGameScreen = nullptr;
  Button* m_FirstGameBtn = nullptr;
  /// The map's interface; enabled only in map mode.
  Canvas* NavigationCanvas = nullptr;
  /// Parent of the stage's cameras.
  Node* m_GameplayCamerasRoot = nullptr;
  /// The stage's screen canvas: it draws over every camera, so it is switched with them.
  Canvas* m_GameplayCanvas = nullptr;
  /// The exit question on the map ("Leave the game?"); may be unset.
  Popup* m_ExitPopup = nullptr;
  /// Every start takes the first-run path.
  bool DEBUG_STARTGAME = false;
  /// The stage played on the first run.
  int m_DefaultWorldID = 0;
  int m_DefaultStageID = 0;
  /// Scaled seconds of the intro before the flow chooses, and of the first-run stage's set-up
  /// before the first-run screen shows.
  float m_IntroSeconds = 2.0f;
  /// Start-up runs InitializeGame by itself; off when the program opens a stage directly.
  bool m_AutoInitialize = true;

  // --- run-time --------------------------------------------------------------------------------
  std::vector<Camera*> m_GPCams;
  bool m_DisplayingOptions = false;
  bool m_DisplayingCredits = false;
  bool m_GamePaused = false;
  bool m_DisplayingMonitors = false;
  /// The exit question is asked for or open; cleared when it closes, so it can be asked again.
  bool m_LockedExitPopup = false;
  /// Raised each time the map is shown.
  CallbackList<> OnDisplayNavigation;
  /// The player confirmed leaving the game: the program ends.
  CallbackList<> OnExitGame;

  static GlobalManager* Instance() { return s_Instance.Get(); }

  /// The first-run path without the "FirstRun" key (or with DEBUG_STARTGAME), else the map.
  void InitializeGame();
  /// Stage mode for (world, stage): set up now; from the map the stage view comes 0.2 s later
  /// and the descent 0.5 s after that; otherwise the descent starts at once, short when a stage
  /// was played before (a retry, the next stage).
  void LoadGame(int _world, int _stage, bool _cameFromMap) override;
  /// The briefing of the stage about to be played (the map controller's window).
  void ShowRequirementsPopup(int _stage, int _world) override;
  /// Back to the map.
  void LoadWorldSelection();
  /// The first-run screen's button: the descent into the first stage.
  void StartFirstGame();
  /// The front camera that draws the popups over the map.
  void ShowFrontCamera(bool _show);
  /// The exit question's answers.
  void ExitYes();
  void ExitNo();

  // --- observers (they only record) ---------------------------------------------------------------
  void HandleDisplayingOptions(bool _shown) { m_DisplayingOptions = _shown; }
  void HandleDisplayingCredits(bool _shown) { m_DisplayingCredits = _shown; }
  void HandleGamePaused(bool _paused) { m_GamePaused = _paused; }
  void HandleDisplayingMonitorPopup(bool _shown) { m_DisplayingMonitors = _shown; }
  void HandleBackKeyPressedNavigation();
  void HandleBackKeyPressedInGame();
  /// The map's OnStageChosen: LoadGame(world, stage, true).
  void LoadGameFromMap(int _world, int _stage);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowGame();
  void ShowFirstGame();
  void ShowNavigation(bool _firstCall);
  /// Back key and observer subscriptions of stage mode.
  void EnterStageMode();
  /// Stage view on, map view off.
  void ShowStageView();
  void EnableGameplayView(bool _enable);
  void ShowExitPopup();
  Routine LoadingSceneProcedure();

  static inline InstanceRef<GlobalManager> s_Instance;
};

}  // namespace df
