#pragma once
// MainUIController: the stage-selection map. It fills the map from the saved progress — the
// next stage of every world, the medal of every won stage, the gold medals held and so the
// worlds open — keeps a won stage's medal when it beats the stored one, opens the briefing of a
// stage, and stretches the map's layout on screens longer than 9:16.
//
// The application flow drives it: Show() each time the map comes up (numbers, states and locks
// are rebuilt from the saved progress), Hide() when a stage takes over, and OnStageChosen tells
// it which stage a button asked for (the flow loads it: LoadGame(world, stage, true)).
//
// Stage buttons form one flat array in world order, MaxStagesPerWorld per world: button i is
// stage i mod 20 of world i / 20. Note the argument order: the map's operations take (stage,
// world), the flow's take (world, stage).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/CallbackList.h"
#include "navigation/NavigationMap.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

class Camera;
class Canvas;
class CanvasGroup;
class FadeByBar;
class Image;
class LayoutElement;
class Node;
class Popup;
class ScrollRect;
class SelectionIcon;
class SnapControlHorizontal;
class StageButton;
struct Sprite;
class Text;
class TranslateOnStart;
class UIPopup;

class MainUIController : public SingletonAsComponent<MainUIController>, public NavigationMap {
 public:
  // --- authored references ---------------------------------------------------------------------
  std::vector<StageButton*> m_StageButtons;
  /// The window of the stage briefing and its content (the briefing's controller).
  Popup* m_RequirementsPopup = nullptr;
  UIPopup* m_RequirementsPopupUI = nullptr;
  /// The briefing's close button picture, switched off for a stage about to be played.
  Image* m_RequirementsCloseBtn = nullptr;
  std::vector<SelectionIcon*> m_SelectIcons;
  /// The map's header ambience, switched on while the map shows.
  FadeByBar* m_HeaderFade = nullptr;
  /// The world columns' scroll views, one per world.
  std::vector<ScrollRect*> m_UIColumns;
  std::vector<Text*> m_WorldNamesTxts;
  std::vector<TranslateOnStart*> m_TranslateLabelSelect;
  std::vector<Image*> m_BotIcons;
  /// Per world: the column's stage buttons as a group (dimmed and shut while the world is locked)
  /// and the padlock over its header.
  std::vector<CanvasGroup*> m_ColumnGroups;
  std::vector<Image*> m_WorldLocks;
  /// Per world: the line under the padlock saying how many more gold medals open it, and the
  /// node that holds it (shown only while the world is locked).
  std::vector<Text*> m_WorldLockTexts;
  std::vector<Node*> m_WorldLockNotes;
  /// Per world: its name under the padlock (shown only while the world is locked: the title then
  /// says it is locked).
  std::vector<Text*> m_WorldLockNames;
  /// Per world: the gold medals held against the count that opens the next locked world ("12 /
  /// 25"; with every world open, against the stages there are), in the node that holds it
  /// (shown while the world is open).
  std::vector<Text*> m_GoldCountTexts;
  std::vector<Node*> m_GoldCounts;
  /// Per world: the line that says why a locked stage cannot be played yet, shown over the stage
  /// tapped for m_WhyLockedSeconds (its node is moved there).
  std::vector<Text*> m_WhyLockedTexts;
  float m_WhyLockedSeconds = 2.5f;
  /// The campaign's end at the foot of the last world's path, and its two pictures: cold until the
  /// last stage of the last world is won, lit from then on. May be unset.
  Image* m_FinaleMark = nullptr;
  const Sprite* m_FinaleCold = nullptr;
  const Sprite* m_FinaleLit = nullptr;
  SnapControlHorizontal* m_SnapControlH = nullptr;
  /// The map's interface canvas; on while the map shows.
  Canvas* m_NavigationCanvas = nullptr;
  bool m_MakeLS_Adaptation = true;
  std::vector<LayoutElement*> m_ScrColDivider = std::vector<LayoutElement*>(3, nullptr);
  std::vector<LayoutElement*> m_WorldSelect = std::vector<LayoutElement*>(4, nullptr);
  std::vector<Node*> m_MovableWS = std::vector<Node*>(4, nullptr);
  std::vector<Node*> m_BGFiller = std::vector<Node*>(4, nullptr);
  std::vector<Node*> m_ScrButtonTop = std::vector<Node*>(4, nullptr);
  std::vector<Node*> m_ScrButtonBot = std::vector<Node*>(4, nullptr);
  std::vector<Node*> m_InvButtonGrpTop = std::vector<Node*>(4, nullptr);
  std::vector<Node*> m_InvButtonGrpBot = std::vector<Node*>(4, nullptr);
  /// Per world screen: its input, switched by the navigation cameras.
  std::vector<CanvasGroup*> m_InvCanvasGrp = std::vector<CanvasGroup*>(4, nullptr);

  // --- run-time state ----------------------------------------------------------------------------
  std::array<int, 4> m_MedalsToUnlock{0, 8, 25, 35};
  int m_GoldMedalCount = 0;
  float m_AdaptationRatio = 0.3f;
  float m_ScreenRefRatio = 0.5625f;
  float m_ScreenRefRatioIPHX = 0.46182266f;
  float m_CurAdaptRatio = 1.0f;
  bool m_IsLongScreen = false;
  /// Bumped by each ShowWhyLocked: only the last one's line goes away on time.
  uint8_t m_WhyLockedKey = 0;

  /// A stage button asked for (world, stage): the flow loads it.
  CallbackList<int, int> OnStageChosen;
  /// A locked stage was tapped: why it cannot be played, over it.
  void ShowWhyLocked(const StageButton& _button);
  /// The line ShowWhyLocked shows for (world, stage): the gold medals its world still needs, or
  /// the stage to win first; empty for a stage that is open.
  std::string WhyLocked(int _world, int _stage) const;
  /// The gold medals the player holds against those that open the next locked world, "12 / 25".
  std::string GoldCountLine() const;
  /// The map was adapted to a new shape of the window (after its cameras were placed again):
  /// whoever lays the map's screens out follows.
  CallbackList<> OnScreenAdapted;

  // --- the flow's entry --------------------------------------------------------------------------
  /// The map comes up: Setup, RefreshButtons, SetupLockStatus, its canvas and cameras on.
  void Show();
  /// The map goes away: its canvas and cameras off.
  void Hide();

  // --- the map's operations ------------------------------------------------------------------------
  /// Numbers every stage button.
  void Setup();
  /// States, medals, markers and the gold medal count from the saved progress. A stage the
  /// stage table does not hold shows locked. The finale lights once the campaign's last stage is
  /// won.
  void RefreshButtons();
  /// Per world column: open (title, "choose" label, arrow icon, scrolling) or locked ("Locked",
  /// the gold medal counter, the gold medal icon, no scrolling, buttons shut).
  void SetupLockStatus();
  int GetGoldMedalCount() const { return m_GoldMedalCount; }
  /// The player holds at least the gold medals world _world needs.
  bool IsWorldUnlocked(int _world) const override;
  bool IsLongScreen() const override { return m_IsLongScreen; }
  float AdaptRatio() const override { return m_CurAdaptRatio; }
  CanvasGroup* WorldInputGroup(int _world) const override {
    return _world >= 0 && static_cast<size_t>(_world) < m_InvCanvasGrp.size() ? m_InvCanvasGrp[static_cast<size_t>(_world)]
                                                                              : nullptr;
  }
  /// Shows or hides a canvas group: alpha 1/0, interactable, blocks input.
  static void EnableCnvGroup(CanvasGroup* _group, bool _enable);
  /// The screen is narrower than 9:16.
  bool CheckForLongScreen() const;
  /// Stretches the map's layout for a long screen: on the first frame, and again from the
  /// authored layout whenever the window changes shape (a screen that is no longer long gets
  /// the authored layout back, the head-up display too).
  void AdaptForLongScreens();
  /// The desktop's keys and wheel while the map shows: the arrow keys change world, the wheel
  /// scrolls the column in view. Answers whether something moved.
  bool HandleDesktopInput();
  /// Width / height of the screen.
  static float ResolutionFactor();
  /// The map to the world right (or left) of the nearest one; bound to the side arrows.
  void ChangeWorld(bool _right);
  /// Stores _medal for the stage if it beats the stored one (lower is better; none is −1).
  void StageSucceded(int _world, int _stage, int _medal);
  /// Opens the briefing of a stage about to be played (no leaving it by the dimmer or the close
  /// button).
  void ShowRequirementsPopup(int _stage, int _world);
  /// Fills and opens the briefing: content 1 without a plague, 0 with one.
  void OpenRequirementsPopupFor(int _stage, int _world);
  /// A stage button was pressed: raises OnStageChosen(world, stage).
  void StartGame(int _stage, int _world);
  /// The briefing's start button: the game manager starts the stage.
  void StartGame();
  /// Closes the briefing; false while its dimmer is still fading.
  bool CloseRequirementsPopup();

 protected:
  /// Registers the map in Seam<NavigationMap>.
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  /// The finale's picture for the saved progress: lit once the last stage of the last world is won.
  void RefreshFinale();
  void HandleLanguageChange();
  /// The authored values the long-screen adaptation changes, taken at its first run.
  void CaptureLayout();
  void RestoreLayout();

 public:
  /// One authored value and the element it belongs to: an element put in a slot after the
  /// capture (or replaced) has its own value taken at the next run.
  template <class T, class V>
  struct Saved {
    T* element = nullptr;
    V value{};
  };

 private:
  struct AuthoredLayout {
    std::vector<Saved<Node, std::pair<Vector2, Vector2>>> stripsTop, stripsBot;
    std::vector<Saved<Node, Vector3>> groupsTop, groupsBot, movable, fillers;
    std::vector<Saved<LayoutElement, float>> headers, dividers;
    std::vector<Saved<Camera, float>> screenCams;
    std::vector<Saved<Camera, float>> navCam;
  };
  AuthoredLayout m_Authored;
  int m_SeenScreenVersion = -1;
};

}  // namespace df
