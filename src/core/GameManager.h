#pragma once
// GameManager: the stage controller. It holds the stage's money and faith points, carries a stage
// from its definition to its end (set-up, the camera's descent, tutorial or briefing, start, win,
// loss, quit, retry), handles the pause popup, and owns the callback lists through which the
// servants, the seer machine, the statues and the application flow follow the stage.
//
// A stage is in play (OnGame) between StartGame and its end. m_SessionID, the stage run number,
// is bumped at every set-up and when the player quits; anything that may finish after its stage
// has ended (servant cooldowns, timers, soul landings) captures it and drops its effect when it
// no longer matches.

#include <array>
#include <cstdint>

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingletonAsComponent.h"
#include "vocabulary/GameTypes.h"
#include "vocabulary/StageRun.h"

namespace df {

class Dimmer;
class ParticleEmitter;
class Popup;
class StageCamera;
class StageWinEffect;
class UIPopup;
struct StageData;

class GameManager : public Component {
 public:
  // --- callback lists ----------------------------------------------------------------------
  /// A minion was picked up (true) or released (false); also false at every stage set-up.
  CallbackList<bool> OnMinionSelectionChange;
  /// The pause is set up (true, the pause popup is fully shown) or not (false).
  CallbackList<bool> OnGamePaused;
  /// Raised by every write of Money, with the new amount.
  CallbackList<int32_t> OnMoneyChange;

  // --- authored ----------------------------------------------------------------------------
  /// Ticks a minion cursed by the flies lives.
  int32_t m_PlagueExpirationTicks = 10;
  /// Taps that free a petrified minion.
  uint8_t m_PlagueClicksToRelease = 20;
  /// Money the fortune vault yields per tick, by vault level 0..3.
  std::array<int32_t, 4> m_FortunePerTick{1, 1, 3, 6};
  /// Faith points the faith truck yields per tick, by truck level 0..3.
  std::array<int32_t, 4> m_FaithPerTick{0, 1, 3, 6};
  /// Scaled seconds from a win to the results popup.
  float m_VictoryPopupDelay = 100.0f;
  /// Embers that burn while a stage is loaded; may be unset.
  ParticleEmitter* m_EmberParticles = nullptr;
  /// Full-screen cover faded out on the first frame; may be unset.
  Dimmer* m_BlockingDimmer = nullptr;
  /// The pause popup; its dimmer's fade-in sets the pause up.
  Popup* m_PausePopup = nullptr;
  /// The results popup (content 0 victory, 1 defeat) and its content controller.
  Popup* m_ResultsPopup = nullptr;
  UIPopup* m_ResultsPopupUI = nullptr;

  // --- run-time ----------------------------------------------------------------------------
  /// The pause popup has finished fading in; the pause controls act only while it is set.
  bool m_PauseSetup = false;
  /// Set by the first StartGame, never cleared.
  bool m_GameStarted = false;
  /// Set when a stage ends, cleared by StartGame.
  bool m_IsGameOver = false;
  int32_t m_Money = 0;
  int32_t m_FaithPoints = 0;
  /// Stage run number, wraps 255 -> 0; registered as StageRun::Current() while this is the
  /// registered game manager.
  StageRun m_SessionID;

  /// The registered instance, or nullptr.
  static GameManager* Instance() { return s_Instance.Get(); }

  // --- stage state -------------------------------------------------------------------------
  bool IsGameOver() const { return m_IsGameOver; }
  /// A stage is in play: the test every tick subscriber and input handler makes.
  bool OnGame() const { return m_GameStarted && !m_IsGameOver; }

  // --- stage flow --------------------------------------------------------------------------
  /// Sets a stage up from its definition (a new run number, the rules, the starting money and
  /// faith); called by the application flow when a stage is loaded.
  void SetupStageData(const StageData& _data);
  /// Starts the camera's descent into the stage; called by the application flow after loading.
  /// Without a stage camera the descent is over at once. _short: the quick descent of a stage
  /// entered from the stage before (a retry, the next stage).
  void SteadyGame(bool _short = false);
  /// Handler of the camera's arrival: the seer machine is set up, then tutorial or briefing.
  void SmoothFinished();
  /// Puts the stage in play; called when the player confirms the briefing.
  void StartGame();
  /// Handler of the tutorial's end: opens the briefing.
  void TutorialEnd();
  /// Puts the stage camera at its top position at once.
  void ResetGameplayCameraPos();
  /// Ends the stage: the branch of _endType, then the stage rules stop.
  void EndGame(EndType _endType);
  /// Opens the results popup after a win (scheduled by the win).
  void VictorySequenceOver();
  /// Opens the results popup after a loss (false) or a quit (true, one medal worse).
  void EndSequenceOver(bool _skipLevel);

  // --- pause -------------------------------------------------------------------------------
  /// The pause button: time scale 0, the pause popup opens.
  void PauseGame();
  /// Handler of the pause popup's fade-in: the pause is set up.
  void OnFadeInCallback();
  /// Resume; does nothing until the pause is set up.
  void UnPause();
  /// Quit from the pause popup; acts only once the pause is set up.
  void EndGamePause();
  /// Retry from the pause popup; acts only once the pause is set up.
  void EndNRetry();

  // --- economy -----------------------------------------------------------------------------
  int32_t Money() const { return m_Money; }
  /// Stores the money, raises OnMoneyChange and, in play, re-evaluates a money requirement and
  /// tests victory (which may end the stage inside this call).
  void SetMoney(int32_t _value);
  int32_t FaithPoints() const { return m_FaithPoints; }
  void SetFaithPoints(int32_t _value);
  /// Adds to the money; 0 changes nothing (no OnMoneyChange).
  void AddMoney(int _amount);
  void AddFaithPoints(int _amount);
  /// Spends _amount when at least that much is held; otherwise changes nothing and answers false.
  bool TrySpendMoney(int _amount);
  /// Spends _amount, or everything when less is held: never leaves a negative amount.
  void SpendMoney(int _amount);
  bool TrySpendFaithPts(int _amount);
  void SpendFaithPts(int _amount);
  /// A non-negative cost that the money held covers.
  bool CanAffordIt(int _cost) const;
  /// Money per tick of a vault of this level (0 below level 0; the top rate above level 3).
  int GetFortunePerTick(int _lvl) const;
  /// Faith points per tick of a truck of this level (0 below level 0; the top rate above 3).
  int GetFaithPerTick(int _lvl) const;
  /// Raises OnMinionSelectionChange.
  void MinionIsSelected(bool _selected);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ValidateTuto();
  /// Quit and retry: the audience lets the selection go and is disrupted.
  void DisruptAudience();
  /// The common end of the audio: loops stop, then the music.
  void AudioEnd();
  /// The end of a loss, a quit or a retry: counters, pause button and requirement rows hide.
  void HideStageHud();
  void WinProcess();
  void LoseProcess();
  void SkipStage();
  void RetryStage();
  /// The seer machine stops, when the scene has one.
  static void SeerGameOver();
  /// The common end of the statues: not pressable, prices hidden.
  void StatuesOff();
  /// Initialize of servant _servantID with its stage level, when that machine is in the scene.
  static void InitializeServant(int _servantID, int _lvl);
  /// Fills the results popup's content, then opens the popup with that content.
  void ShowResults(int _content, int _medal);
  Dimmer* PausePopupDimmer() const;
  /// The registered stage camera, or nullptr.
  static StageCamera* GameplayCamera();
  static int PerTick(const std::array<int32_t, 4>& _table, int _lvl);

  static inline InstanceRef<GameManager> s_Instance;
};

}  // namespace df
