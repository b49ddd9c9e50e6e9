// The stage map filled from the saved progress: next stages, medals, locked stages and worlds,
// worlds opened by gold, medals kept only when better, stage buttons pressed for real, stage
// numbers, the world buttons, and the long-screen adaptation.

#include "MapFixture.h"
#include "core/StageControl.h"
#include "frontend/NumberControl.h"
#include "frontend/SelectionIcon.h"
#include "frontend/StageButton.h"
#include "navigation/CameraNavController.h"
#include "navigation/ScrollBarEx.h"
#include "navigation/SnapControlHorizontal.h"
#include "navigation/UINavigation.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "presentation/UISpriteContainer.h"
#include "content/scene/PopupWindow.h"
#include "presentation/Popup.h"
#include "presentation/UIPopup.h"
#include "support/LabelChecks.h"
#include "support/Recorder.h"
#include "text/TranslateOnStart.h"

namespace df::test {
namespace {

/// What a stage button shows.
struct Look {
  // Read from the units digit alone, which both one-digit and two-digit numbers use.
  bool number;
  // Tells only that a medal icon is shown; which medal it is has to be checked through
  // MedalPicture.
  bool medal;
  // The button's own flag. It stays true for the first stage of a locked world, where the column's
  // canvas group is what stops the press.
  bool interactable;
  bool lock;
};

// Fixture for the map as filled from the save. The controller reads medals when it is shown, so a
// test either stores them before Build or calls Reshow after changing them.
class StageMap : public MapTest {
 protected:
  // Reads the live components of the button, so the result is a snapshot and must be taken again
  // after a Reshow.
  Look LookOf(int _world, int _stage) {
    StageButton* b = ButtonOf(_world, _stage);
    return {b->m_Number->m_UnitsImage->IsEnabled(), b->m_MedalIcon->IsEnabled(),
            b->GetNode()->Get<Button>()->m_Interactable, b->m_LockIcon->IsEnabled()};
  }
  static bool Same(const Look& _a, const Look& _b) {
    return _a.number == _b.number && _a.medal == _b.medal && _a.interactable == _b.interactable && _a.lock == _b.lock;
  }
  const Sprite* MedalPicture(int _world, int _stage) { return ButtonOf(_world, _stage)->m_MedalIcon->m_Sprite; }
  // Medals count downwards in worth: 0 is gold, 1 silver, 2 bronze. The value -1, which the save
  // gives for no medal, must not be passed, since the cast would turn it into a huge index.
  const Sprite* Mini(int _medal) { return UISpriteContainer::Instance()->m_MiniMedals[static_cast<size_t>(_medal)]; }
  /// The marker of world _w is on stage _stage (shown, over that button).
  bool MarkerOn(int _w, int _stage) {
    SelectionIcon* icon = map.controller->m_SelectIcons[static_cast<size_t>(_w)];
    // The marker sits 4 units in y from the button's anchored position. Both positions are
    // anchored ones, so the comparison needs the icon and the button to share the same reference
    // frame.
    const Vector2 want = ButtonOf(_w, _stage)->GetNode()->AnchoredPosition() + Vector2{0, 4};
    const Vector2 at = icon->GetNode()->AnchoredPosition();
    return icon->m_Icon->IsEnabled() && std::fabs(at.x - want.x) < 0.01f && std::fabs(at.y - want.y) < 0.01f;
  }
  // Gives the same medal to stages 0 to _stages - 1. Only the save changes; a map already built
  // needs Reshow to display it.
  void Win(int _world, int _stages, int _medal) {
    for (int s = 0; s < _stages; ++s) Save().SetMedal(_world, s, _medal);
  }
  void Reshow() {
    map.controller->Show();
    app.Step();
  }

  // Field order is number, medal, interactable, lock. This is the next stage to play: numbered and
  // pressable, with no medal yet.
  static constexpr Look kCurrent{true, false, true, false};
  static constexpr Look kWon{true, true, true, false};
  // A locked stage shows its lock in place of the number.
  static constexpr Look kLocked{false, false, false, true};
};

TEST_F(StageMap, WithNoProgressEachWorldStartsAtItsFirstStageAndOnlyTheFirstIsOpen) {
  Build();
  EXPECT_EQ(map.controller->GetGoldMedalCount(), 0);
  for (int w = 0; w < 4; ++w) {
    SCOPED_TRACE(w);
    // A locked world's first stage is locked too: nothing there glows as the next stage.
    EXPECT_TRUE(Same(LookOf(w, 0), w == 0 ? kCurrent : kLocked));
    for (int s = 1; s < 20; ++s) EXPECT_TRUE(Same(LookOf(w, s), kLocked)) << "stage " << s;
    EXPECT_EQ(MarkerOn(w, 0), w == 0);
    EXPECT_EQ(map.controller->IsWorldUnlocked(w), w == 0);
  }
  EXPECT_EQ(map.controller->m_WorldNamesTxts[0]->m_Text, "Forgotten Valley");
  const char* counters[] = {"", "0/8", "0/25", "0/35"};
  for (int w = 1; w < 4; ++w) {
    EXPECT_EQ(map.controller->m_WorldNamesTxts[static_cast<size_t>(w)]->m_Text, "Locked");
    EXPECT_EQ(map.controller->m_TranslateLabelSelect[static_cast<size_t>(w)]->m_Text->m_Text, counters[w]);
    EXPECT_EQ(map.controller->m_BotIcons[static_cast<size_t>(w)]->m_Sprite, Mini(0));
    EXPECT_TRUE(map.controller->m_WorldLocks[static_cast<size_t>(w)]->IsEnabled());
    EXPECT_EQ(map.controller->m_WorldLockTexts[static_cast<size_t>(w)]->m_Text,
              std::string(counters[w]).substr(2) + " more gold medals needed");
    EXPECT_FALSE(map.columns[static_cast<size_t>(w)]->m_Vertical);
  }
  EXPECT_EQ(map.controller->m_TranslateLabelSelect[0]->m_Text->m_Text, "Choose a stage");
  EXPECT_EQ(map.controller->m_BotIcons[0]->m_Sprite, UISpriteContainer::Instance()->m_ArrowIcon);
  EXPECT_FALSE(map.controller->m_WorldLocks[0]->IsEnabled());
  EXPECT_TRUE(map.columns[0]->m_Vertical);
}

TEST_F(StageMap, AHiddenMapDrawsNothingUntilShown) {
  // BuildMap is called directly, without Show, to observe the map in its initial hidden state.
  map = BuildMap(scene(), MapPictures());
  app.Step(3);
  EXPECT_FALSE(map.canvas->IsEnabled());
  // The map's cameras already exist at this point, so an empty list means that none of them is
  // switched on.
  EXPECT_TRUE(Camera::AllByDepth().empty());
  map.controller->Show();
  app.Step();
  EXPECT_TRUE(map.canvas->IsEnabled());
  EXPECT_EQ(Camera::AllByDepth().size(), 3u);  // the navigation and background cameras, world 0's
  map.controller->Hide();
  // A value of 1/3 is world 1's place on the bar. Moving there while hidden must not let the
  // camera follow code switch a camera back on.
  map.worldBar->SetValue(1.0f / 3.0f);
  app.Step();
  EXPECT_TRUE(Camera::AllByDepth().empty());
}

TEST_F(StageMap, WonStagesShowTheirMedalsAndTheNextStageIsMarked) {
  Save().SetMedal(0, 0, 0);
  Save().SetMedal(0, 1, 1);
  Save().SetMedal(0, 2, 0);
  Build();
  // Stages 0 and 2 hold gold and stage 1 silver, so two of the three medals count.
  EXPECT_EQ(map.controller->GetGoldMedalCount(), 2);
  for (int s = 0; s < 3; ++s) EXPECT_TRUE(Same(LookOf(0, s), kWon)) << s;
  EXPECT_EQ(MedalPicture(0, 0), Mini(0));
  EXPECT_EQ(MedalPicture(0, 1), Mini(1));
  EXPECT_EQ(MedalPicture(0, 2), Mini(0));
  EXPECT_TRUE(Same(LookOf(0, 3), kCurrent));
  EXPECT_TRUE(MarkerOn(0, 3));
  EXPECT_TRUE(Same(LookOf(0, 4), kLocked));
}

// The next stage is the first one without a medal, not the one after the furthest win: with 0 to 2
// and 4 won, stage 3 is current and stage 5 stays locked.
TEST_F(StageMap, AStageWonAfterAGapStaysPlayableAndTheGapIsNext) {
  Win(0, 3, 1);
  Save().SetMedal(0, 4, 2);  // stage 5 won, stage 4 not
  Build();
  EXPECT_TRUE(Same(LookOf(0, 3), kCurrent));
  EXPECT_TRUE(MarkerOn(0, 3));
  EXPECT_TRUE(Same(LookOf(0, 4), kWon));
  EXPECT_EQ(MedalPicture(0, 4), Mini(2));
  EXPECT_TRUE(Same(LookOf(0, 5), kLocked));
}

TEST_F(StageMap, AStageTheTableDoesNotHoldIsLockedWhateverIsStored) {
  // A medal stored for the stage after the last one the table holds in world 0 (an older table,
  // a hand-edited file) neither opens it nor counts.
  // A table whose world 0 ends after its fifth stage.
  StageControl* table = StageControl::Instance();
  ASSERT_NE(table, nullptr);
  constexpr int held = 5;
  table->m_StageWorlds[0].m_Stages.resize(held);
  ASSERT_FALSE(table->HasStage(0, held));
  Win(0, held, 0);
  Save().SetMedal(0, held, 0);
  Build();
  EXPECT_TRUE(Same(LookOf(0, held - 1), kWon));
  EXPECT_TRUE(Same(LookOf(0, held), kLocked));
  EXPECT_EQ(map.controller->GetGoldMedalCount(), held);
  // and with every table stage of world 0 won, no marker points at a stage that cannot be played
  EXPECT_FALSE(map.controller->m_SelectIcons[0]->m_Icon->IsEnabled());
}

TEST_F(StageMap, GoldMedalsOpenWorldsAtTheirThresholds) {
  struct Case {
    int golds;
    bool world1;
  };
  for (const Case c : {Case{7, false}, Case{8, true}}) {
    SCOPED_TRACE(c.golds);
    // world 0 holds five stages, world 1 three: their golds add up
    for (int i = 0; i < 8; ++i) Save().SetMedal(i < 5 ? 0 : 1, i < 5 ? i : i - 5, i < c.golds ? 0 : 1);
    if (map.controller == nullptr) Build();
    else Reshow();
    EXPECT_EQ(map.controller->GetGoldMedalCount(), c.golds);
    EXPECT_EQ(map.controller->IsWorldUnlocked(1), c.world1);
    EXPECT_FALSE(map.controller->IsWorldUnlocked(2));
    EXPECT_EQ(map.columns[1]->m_Vertical, c.world1);
    EXPECT_EQ(map.controller->m_WorldNamesTxts[1]->m_Text, c.world1 ? "Rotten Marsh" : "Locked");
    EXPECT_EQ(map.controller->m_TranslateLabelSelect[1]->m_Text->m_Text, c.world1 ? "Choose a stage" : "7/8");
    EXPECT_EQ(map.controller->m_TranslateLabelSelect[2]->m_Text->m_Text, std::to_string(c.golds) + "/25");
    // A locked world's stages are locked, its won ones too; open, they show their medals.
    EXPECT_TRUE(Same(LookOf(1, 0), c.world1 ? kWon : kLocked));
  }
}

TEST_F(StageMap, AMedalIsKeptOnlyWhenItIsBetter) {
  Build();
  MainUIController& ctl = *map.controller;
  struct Step {
    int medal;
    int stored;
  };
  // none → bronze → silver (better) → bronze (worse) → silver (equal) → gold → none (−1) → silver
  const Step steps[] = {{2, 2}, {1, 1}, {2, 1}, {1, 1}, {0, 0}, {-1, 0}, {1, 0}};
  for (const Step& s : steps) {
    ctl.StageSucceded(0, 3, s.medal);
    EXPECT_EQ(Save().GetMedal(0, 3), s.stored) << "after " << s.medal;
  }
  EXPECT_EQ(Save().GetMedal(0, 2), -1);
  // A stored value below "none" (a hand-edited file) is no better medal: the win replaces it.
  Prefs::SetInt(SaveDataManager::MedalKey(0, 4), -7);
  ctl.StageSucceded(0, 4, 0);
  EXPECT_EQ(Prefs::GetInt(SaveDataManager::MedalKey(0, 4)), 0);
  // The map shows it when it comes up again.
  Reshow();
  EXPECT_TRUE(Same(LookOf(0, 3), kWon));
  EXPECT_EQ(MedalPicture(0, 3), Mini(0));
}

TEST_F(StageMap, PressingAPlayableStageAsksTheFlowForIt) {
  Save().SetMedal(0, 0, 1);
  Build();
  Recorder<int, int> chosen(map.controller->OnStageChosen);
  ASSERT_TRUE(app.TapNode(ButtonOf(0, 1)->GetNode()));  // the next stage
  ASSERT_TRUE(app.TapNode(ButtonOf(0, 0)->GetNode()));  // a won stage, again
  app.TapNode(ButtonOf(0, 2)->GetNode());               // locked: nothing
  EXPECT_EQ(chosen.Calls(), (std::vector<std::tuple<int, int>>{{0, 1}, {0, 0}}));
  // A locked world's first stage is shut with the world, and does not glow as the next.
  map.snapH->SnapTo(1);
  app.RunFor(0.4);
  EXPECT_FALSE(MarkerOn(1, 0));
  app.TapNode(ButtonOf(1, 0)->GetNode());
  EXPECT_EQ(chosen.Count(), 2);
  // Once open, it plays.
  for (int i = 0; i < 8; ++i) Save().SetMedal(i < 5 ? 0 : 1, i < 5 ? i : i - 5, 0);
  Reshow();
  ASSERT_TRUE(app.TapNode(ButtonOf(1, 0)->GetNode()));
  EXPECT_EQ(chosen.Calls().back(), (std::tuple<int, int>{1, 0}));
}

TEST_F(StageMap, StageNumbersUseOneCentredDigitOrTwo) {
  Build();
  // Indices start at 0 and the printed number is one higher, so button 6 shows 7 and button 19
  // shows 20.
  NumberControl& n7 = *ButtonOf(0, 6)->m_Number;
  EXPECT_FALSE(n7.m_UseTens);
  EXPECT_EQ(n7.m_UnitsImage->m_Sprite, UISpriteContainer::Instance()->m_Numbers[7]);
  EXPECT_EQ(n7.m_UnitsImage->GetNode()->AnchoredPosition().x, 0.0f);
  NumberControl& n20 = *ButtonOf(0, 19)->m_Number;
  EXPECT_TRUE(n20.m_UseTens);
  EXPECT_EQ(n20.m_TensImage->m_Sprite, UISpriteContainer::Instance()->m_Numbers[2]);
  EXPECT_EQ(n20.m_UnitsImage->m_Sprite, UISpriteContainer::Instance()->m_Numbers[0]);
  // Numbers 0 and 100 are refused and leave the earlier 20 in place, tens digit included.
  for (int bad : {0, 100}) {
    n20.SetNumber(bad);
    EXPECT_TRUE(n20.m_UseTens);
    EXPECT_EQ(n20.m_TensImage->m_Sprite, UISpriteContainer::Instance()->m_Numbers[2]);
  }
  // Shown: a two-digit number with its tens, a one-digit one without.
  n7.Show(true);
  // Show(true) must respect m_UseTens rather than enable both digit images.
  EXPECT_FALSE(n7.m_TensImage->IsEnabled());
  EXPECT_EQ(ButtonOf(1, 10)->m_StageID, 10);
  EXPECT_EQ(ButtonOf(1, 10)->m_WorldID, 1);
}

TEST_F(StageMap, ALockedWorldsLabelKeepsItsCounterWhenTheLanguageChanges) {
  Build();
  LanguageManager::Instance()->SetLanguage(1);
  app.Step();
  EXPECT_EQ(map.controller->m_TranslateLabelSelect[0]->m_Text->m_Text, "Elige un nivel");
  // The counter is not a translated text, so the label's language refresh must not replace it with
  // the "Choose a stage" wording.
  EXPECT_EQ(map.controller->m_TranslateLabelSelect[1]->m_Text->m_Text, "0/8");
  // The titles follow at once (the language is chosen on the map, in the options).
  EXPECT_EQ(map.controller->m_WorldNamesTxts[0]->m_Text, LanguageManager::Instance()->GetText("WorldName", 0));
  EXPECT_EQ(map.controller->m_WorldNamesTxts[1]->m_Text, LanguageManager::Instance()->GetText("Locked", 0));
  // The comparisons with GetText would also pass if the language had not changed; this one proves
  // that it did.
  EXPECT_NE(map.controller->m_WorldNamesTxts[0]->m_Text, "Forgotten Valley");
}

TEST_F(StageMap, EveryLabelOfTheMapFitsInEachLanguage) {
  Save().SetMedal(0, 0, 0);
  Build();
  const auto problems = CheckSceneLabels(app, *LanguageManager::Instance());
  EXPECT_TRUE(problems.empty()) << Describe(problems);
}

TEST_F(StageMap, AWorldButtonMovesTheMapOnlyToAnOpenWorld) {
  Build();
  // Builds a pressable world button. m_WorldID and m_Tag are set separately: the first names the
  // world, the second the place to snap to.
  auto make = [&](const std::string& _name, int _world, SnapTags _tag, Vector2 _at) {
    Node* node = scene().CreateNode(_name, map.canvas->GetNode(), true);
    node->SetAnchors({0, 0}, {0, 0});
    node->SetAnchoredPosition(_at);
    node->SetSizeDelta({60, 60});
    node->AddComponent<Image>();
    node->AddComponent<Button>();
    auto* b = node->AddComponent<UIButton_Example>();
    b->m_WorldID = _world;
    b->m_Tag = _tag;
    return node;
  };
  Node* toWorld1 = make("World1Btn", 1, SnapTags::World1, {100, 60});
  // The map is already at world 0, so the tag aims at the bottom of its column; the column bar
  // reaching 0 then proves that the press worked.
  Node* toWorld0 = make("World0Btn", 0, SnapTags::Levels0Bot, {200, 60});
  app.Step();
  ASSERT_TRUE(app.TapNode(toWorld1));
  app.RunFor(0.3);
  EXPECT_TRUE(log().Contains("World locked!"));
  EXPECT_EQ(map.snapH->m_CurSnapPoint, 0);
  ASSERT_TRUE(app.TapNode(toWorld0));
  app.RunFor(0.3);
  EXPECT_NEAR(map.columnBars[0]->Value(), 0.0f, 1e-4f);
}

TEST_F(StageMap, ANineBySixteenScreenNeedsNoAdaptation) {
  Build();
  EXPECT_FALSE(map.controller->m_IsLongScreen);
  EXPECT_EQ(map.controller->m_CurAdaptRatio, 0.0f);
  EXPECT_TRUE(log().Contains("adaptation not needed"));
  EXPECT_EQ(map.screenCameras[0]->m_OrthographicSize, CameraNavController::kBaseOrthoSize);
}

/// On a long screen of _w × _h the adaptation stretches the strips, groups, screens, dividers
/// and headers by the ratio _a, and the cameras grow and spread by 1 + _a.
void ExpectLongScreen(HeadlessApp& _app, MapParts& _map, int _w, int _h, float _a) {
  // The size is set before the map is built, so the parts are laid out for the long screen from
  // the start.
  Screen::SetSize(_w, _h);
  _map = BuildMap(_app.GetScene(), MapPictures());
  // The strips and groups the adaptation moves, as authoring would give them.
  Scene& s = _app.GetScene();
  Node* strip = s.CreateNode("Strip", _map.canvas->GetNode(), true);
  Node* group = s.CreateNode("Group", _map.canvas->GetNode(), true);
  // A starting y other than 0 shows that the adaptation shifts the group rather than placing it:
  // with a = 0.3 it goes from 40 to 40 - 72 = -32.
  group->SetLocalPosition({10, 40, 0});
  Node* wide = s.CreateNode("Wide");
  auto* divider = s.CreateNode("Divider", _map.canvas->GetNode(), true)->AddComponent<LayoutElement>();
  MainUIController& ctl = *_map.controller;
  // These slots must be filled before the first Step, because the adaptation runs during it.
  ctl.m_ScrButtonTop[1] = strip;
  ctl.m_InvButtonGrpBot[1] = group;
  ctl.m_MovableWS[2] = wide;
  ctl.m_ScrColDivider[0] = divider;
  // Taken before the Step, while the header still has its unstretched height.
  const float header = ctl.m_WorldSelect[0]->m_PreferredHeight;
  _app.Step();
  EXPECT_TRUE(ctl.m_IsLongScreen);
  EXPECT_TRUE(ctl.CheckForLongScreen());
  EXPECT_NEAR(ctl.m_CurAdaptRatio, _a, 1e-4f);
  EXPECT_NEAR(_map.screenCameras[3]->m_OrthographicSize, (1 + _a) * 480.0f, 0.01f);
  EXPECT_NEAR(_map.cameras->m_NavegationCamera->m_OrthographicSize, (1 + _a) * 480.0f, 0.01f);
  // The strip grows by half the ratio on each side: with a = 0.3 its anchors run from -0.15 to
  // 1.15.
  EXPECT_NEAR(strip->AnchorMin().x, -0.5f * _a, 1e-5f);
  EXPECT_NEAR(strip->AnchorMax().x, 1 + 0.5f * _a, 1e-5f);
  EXPECT_NEAR(group->LocalPosition().y, 40 - 0.5f * _a * 480.0f, 1e-3f);
  EXPECT_NEAR(wide->LocalScale().x, 1 + _a, 1e-5f);
  EXPECT_NEAR(divider->m_FlexibleWidth, 2 * _a + 1, 1e-5f);
  EXPECT_NEAR(ctl.m_WorldSelect[0]->m_PreferredHeight, header * (1 + _a), 1e-2f);
  // Camera ranges widened by 1 + a (one screen is the screen's own width at the base size: the
  // game area takes the phone's shape), each backdrop still in the middle of its camera's range.
  const float screen = 2.0f * 480.0f * static_cast<float>(_w) / static_cast<float>(_h);
  // For 1125 × 2436 one screen is about 443.3 units wide. With a = 0.3, camera 1 ranges from about
  // 576 to 1729, and its backdrop sits midway at about 1153.
  EXPECT_NEAR(_map.cameras->m_ScreenCameraLeftPos[1], screen * (1 + _a), 0.5f);
  EXPECT_NEAR(_map.cameras->m_ScreenCameraRightPos[1], screen * 3 * (1 + _a), 0.5f);
  EXPECT_NEAR(_map.cameras->m_ScreenRoots[1]->Position().x, screen * 2 * (1 + _a), 0.5f);
  // rfind with position 0 is a prefix test, and each match adds 1. The count must stay at 1
  // despite the extra CheckForLongScreen call above, since a second stretch would compound the
  // first.
  int ratioLines = 0;
  for (const LogLine& line : _app.CapturedLog().Lines()) ratioLines += line.text.rfind("proportional ratio: ", 0) == 0;
  EXPECT_EQ(ratioLines, 1);
}

// 1125 / 2436 is 0.46182266, the reference shape, which gets the full ratio of 0.3.
TEST_F(StageMap, TheReferenceLongScreenStretchesByThreeTenths) { ExpectLongScreen(app, map, 1125, 2436, 0.3f); }

TEST_F(StageMap, AHalfWideScreenStretchesALittleLess) {
  // The ratio shrinks by the relative distance from the reference shape: (0.5 - 0.4618) / 0.4618
  // is about 0.083, and 0.3 × 0.917 gives about 0.275.
  ExpectLongScreen(app, map, 500, 1000, 0.3f * (1.0f - (0.5f - 0.46182266f) / 0.46182266f));
  EXPECT_NEAR(map.controller->m_CurAdaptRatio, 0.275f, 0.001f);
}

}  // namespace
}  // namespace df::test

namespace df::test {
namespace {

/// A briefing content that records how the map fills it.
class RecordingBriefing : public UIPopup {
 public:
  // One list for both methods, so the order of the calls can be checked as well as their
  // arguments.
  std::vector<std::string> calls;
  void Setup(int _value, int _valueAux) override {
    calls.push_back("Setup " + std::to_string(_value) + " " + std::to_string(_valueAux));
  }
  void Initialize() override { calls.push_back("Initialize"); }
};

TEST_F(StageMap, TheBriefingOpensWithThePlagueContentOnlyForAPlagueStage) {
  Build();
  // Two empty contents give panels 0 and 1 to choose between. exitByClick starts as true so that
  // the later check proves ShowRequirementsPopup turned it off.
  PopupParts briefing = MakePopup(map.canvas->GetNode(), {.name = "Briefing", .contents = {{}, {}}, .exitByClick = true});
  auto* content = briefing.popup->GetNode()->AddComponent<RecordingBriefing>();
  briefing.popup->m_UI = content;
  Node* closeNode = scene().CreateNode("Close", briefing.frame, true);
  Image* close = closeNode->AddComponent<Image>();
  map.controller->m_RequirementsPopup = briefing.popup;
  map.controller->m_RequirementsPopupUI = content;
  map.controller->m_RequirementsCloseBtn = close;
  app.Step();
  struct Case {
    int stage;
    int openPanel;  ///< 1 without a plague, 0 with one
  };
  // Running the plain stage first makes the second case switch panels on the same popup, so a
  // panel left over from the first would be noticed.
  for (const Case c : {Case{2, 1}, Case{9, 0}}) {  // 1.3 the truck; 1.10 the flies, the first plague
    SCOPED_TRACE(c.stage);
    content->calls.clear();
    // The stage comes first here, unlike StageSucceded and OnStageChosen, which take the world
    // first.
    map.controller->ShowRequirementsPopup(c.stage, 0);
    // Leaves time for the popup to finish opening, as the alphas below are compared with exactly 1
    // and 0.
    app.RunFor(0.6);
    EXPECT_EQ(content->calls, (std::vector<std::string>{"Setup " + std::to_string(c.stage) + " 0", "Initialize"}));
    EXPECT_TRUE(briefing.popup->m_CurrentlyOpen);
    EXPECT_FALSE(briefing.popup->m_ExitByClick);
    EXPECT_FALSE(close->IsEnabled());
    EXPECT_EQ(briefing.Panel(c.openPanel)->Get<CanvasGroup>()->m_Alpha, 1.0f);
    EXPECT_EQ(briefing.Panel(1 - c.openPanel)->Get<CanvasGroup>()->m_Alpha, 0.0f);
    EXPECT_TRUE(map.controller->CloseRequirementsPopup());
    // The popup must finish closing before the next case opens it again.
    app.RunFor(0.6);
  }
}

}  // namespace
}  // namespace df::test
