/*
 * Checks popup windows frame by frame in a headless scene: opening, closing, swapping content and
 * tapping the dimmer, plus the small toggle and icon components. The popup tests first call Build,
 * which wires a Popup to its PopupAnimation and Dimmer, then drive the Popup and step the app.
 * Results are read back from the frame's size, the panels' CanvasGroup values, the images' enabled
 * flags and the audio slots. Two durations matter: the frame's grow or shrink time, set per
 * layout, and the dimmer's fade of 0.3 s, during which Open and Close are refused.
 */
#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "audio/AudioFixture.h"
#include "platform/render/Image.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "presentation/AnimFrameLibrary.h"
#include "presentation/Dimmer.h"
#include "presentation/ImageAnim.h"
#include "presentation/Popup.h"
#include "presentation/PopupAnimation.h"
#include "presentation/ToggleGO.h"
#include "presentation/UIDataIcon.h"
#include "presentation/UIPopup.h"

namespace df::test {
namespace {

// Stands in for a window's controller. Setup keeps the sum of both arguments, so one number tells
// a test that a call through the popup's m_UI pointer reached this override with both values.
class UIPopup_Probe : public UIPopup {
 public:
  void Setup(int _value, int _valueAux) override { m_Sum = _value + _valueAux; }
  int m_Sum = 0;
};

// A window with three layouts and content panels, a dimmer behind it, the game at a time scale
// of 0 (popups run on real time).
class PopupTest : public PresentationTest {
 protected:
  // Call it once per test: panels grows by three with each call, while Shown and Hidden would go
  // on reading the first three. _inTime0 changes the growth of layout 0 alone, so a test can make
  // the window slower than the dimmer.
  void Build(bool _exitByClick, float _inTime0 = 0.25f) {
    sources = BuildAudio(scene()).sources;
    Node* root = MakeUI("Popup");
    Node* dim = MakeUI("Dimmer", root);
    dimmerImage = dim->AddComponent<Image>();
    dimmerImage->m_Color = Color::Black();
    dimmerImage->SetEnabled(false);
    dimmerButton = dim->AddComponent<Button>();
    dimmer = dim->AddComponent<Dimmer>();
    frame = MakeUI("Frame", root);
    frameImage = frame->AddComponent<Image>();
    frameImage->SetEnabled(false);
    anim = frame->AddComponent<PopupAnimation>();
    anim->m_Rect = frame;
    anim->m_Image = frameImage;
    // A layout opens at m_InSize, grows to m_FullSize within m_InTime and, when closed, shrinks to
    // m_OutSize within m_OutTime. Layouts 0 and 2 have no size in common, so a size alone shows
    // which layout is in charge and which way it is going.
    anim->m_Popups = {{.m_InTime = _inTime0, .m_OutTime = 0.2f, .m_InSize = {100, 100}, .m_FullSize = {400, 500},
                       .m_OutSize = {50, 50}},
                      {.m_InTime = 0.25f, .m_OutTime = 0.2f, .m_InSize = {0, 0}, .m_FullSize = {300, 300}},
                      {.m_InTime = 0.5f, .m_OutTime = 0.2f, .m_InSize = {200, 200}, .m_FullSize = {300, 600},
                       .m_OutSize = {10, 10}}};
    for (int i = 0; i < 3; ++i) {
      auto* panel = MakeUI("Content" + std::to_string(i), frame)->AddComponent<CanvasGroup>();
      panel->m_Alpha = 0.0f;
      panel->m_Interactable = false;
      panel->m_BlocksRaycasts = false;
      panels.push_back(panel);
    }
    anim->m_PopupContents = panels;
    // The probe sits under panel 0 and is not handed to the popup here; the first test expects
    // m_UI to point to it all the same.
    probe = MakeUI("Controller", panels[0]->GetNode())->AddComponent<UIPopup_Probe>();
    popup = root->AddComponent<Popup>();
    popup->m_Animation = anim;
    popup->m_Dimmer = dimmer;
    popup->m_ExitByClick = _exitByClick;
    app.Step();
    // From here on scaled time stands still, so a size or fade that still changes must be running
    // on real time.
    Time::SetScale(0.0f);
  }
  // Shown and Hidden are not opposites: a panel caught in between, say visible but not clickable,
  // fails both.
  bool Shown(int _i) const {
    const CanvasGroup* p = panels[static_cast<size_t>(_i)];
    return p->m_Alpha == 1.0f && p->m_Interactable && p->m_BlocksRaycasts;
  }
  bool Hidden(int _i) const {
    const CanvasGroup* p = panels[static_cast<size_t>(_i)];
    return p->m_Alpha == 0.0f && !p->m_Interactable && !p->m_BlocksRaycasts;
  }
  // 0.5 s covers the growth of layout 0 (0.25 s) and the dimmer's fade (0.3 s), so Close is
  // accepted afterwards. A failing ASSERT leaves just this helper: the calling test goes on,
  // though it is marked as failed.
  void OpenAndSettle() {
    popup->Open();
    app.RunFor(0.5);
    ASSERT_TRUE(Shown(0));
    ASSERT_FALSE(dimmer->OnFade());
  }

  /// Effect slots playing _id.
  int Playing(SFXID _id) const {
    int n = 0;
    for (SFXID played : sources->m_SFX_PlayingID) n += played == _id ? 1 : 0;
    return n;
  }

  AudioSources* sources = nullptr;
  Popup* popup = nullptr;
  PopupAnimation* anim = nullptr;
  Dimmer* dimmer = nullptr;
  Image* dimmerImage = nullptr;
  Button* dimmerButton = nullptr;
  Node* frame = nullptr;
  Image* frameImage = nullptr;
  std::vector<CanvasGroup*> panels;
  UIPopup_Probe* probe = nullptr;
};

TEST_F(PopupTest, OpeningGrowsTheFrameOnRealTimeAndShowsTheContentOnlyWhenOpen) {
  Build(true);
  EXPECT_EQ(popup->m_UI, probe);
  popup->m_UI->Setup(2, 3);
  EXPECT_EQ(probe->m_Sum, 5);

  popup->Open();
  EXPECT_TRUE(popup->m_CurrentlyOpen);
  EXPECT_EQ(Playing(SFXID::PARCHMENT_APPEAR), 1);
  EXPECT_EQ(frame->SizeDelta(), (Vector2{100, 100}));
  EXPECT_TRUE(frameImage->IsEnabled());
  EXPECT_TRUE(dimmerImage->IsEnabled());
  app.RunFor(0.1);
  // 0.1 s of 0.25 s is 40 % of the way: 100 + 0.4 × 300 = 220 wide and 100 + 0.4 × 400 = 260 high.
  EXPECT_NEAR(frame->SizeDelta().x, 220.0f, 1e-3f);
  EXPECT_NEAR(frame->SizeDelta().y, 260.0f, 1e-3f);
  EXPECT_TRUE(Hidden(0));
  EXPECT_EQ(FramesUntil([&] { return Shown(0); }), 9);  // 0.25 s in all
  EXPECT_EQ(frame->SizeDelta(), (Vector2{400, 500}));
  EXPECT_FALSE(anim->m_PopupAnimating);
  // 6 + 9 + 3 = 18 frames, so the fade takes 0.3 s and outlasts the window's growth by 0.05 s.
  EXPECT_EQ(FramesUntil([&] { return !dimmer->OnFade(); }), 3);
  EXPECT_FLOAT_EQ(dimmerImage->m_Color.a, 0.7f);
}

TEST_F(PopupTest, CloseIsRefusedWhileTheDimmerFadesThenShrinksTheWindowAway) {
  Build(true);
  popup->Open();
  // 12 of the fade's 18 frames have run, so the calls below are refused; the next 0.1 s brings the
  // fade to its end.
  app.RunFor(0.2);
  popup->Open(1);  // also refused
  EXPECT_EQ(popup->m_CurContent, 0);
  EXPECT_FALSE(popup->Close());
  EXPECT_TRUE(popup->m_CurrentlyOpen);
  app.RunFor(0.1);
  ASSERT_TRUE(Shown(0));

  EXPECT_TRUE(popup->Close());
  EXPECT_FALSE(popup->m_CurrentlyOpen);
  EXPECT_TRUE(Hidden(0));  // at once
  EXPECT_EQ(frame->SizeDelta(), (Vector2{400, 500}));
  app.RunFor(0.1);
  // Half of the 0.2 s closing time has gone, so the width is half way from 400 to 50. Six more
  // frames finish the shrinking, and a further six the dimmer's fade.
  EXPECT_NEAR(frame->SizeDelta().x, 225.0f, 1e-3f);
  EXPECT_EQ(FramesUntil([&] { return !frameImage->IsEnabled(); }), 6);
  EXPECT_EQ(frame->SizeDelta(), (Vector2{50, 50}));
  EXPECT_EQ(FramesUntil([&] { return !dimmerImage->IsEnabled(); }), 6);
  EXPECT_EQ(dimmerImage->m_Color.a, 0.0f);
}

TEST_F(PopupTest, ClosingWhileTheWindowStillGrowsLeavesTheWindowOpen) {
  Build(true, 1.0f);
  popup->Open();
  app.RunFor(0.5);  // the dimmer has settled, the window has not
  // The fade ended at 0.3 s, so Close answers true and the dimmer goes, while the half-grown frame
  // carries on to its full size.
  EXPECT_TRUE(popup->Close());
  EXPECT_FALSE(popup->m_CurrentlyOpen);
  app.RunFor(1.0);
  EXPECT_TRUE(Shown(0));
  EXPECT_TRUE(frameImage->IsEnabled());
  EXPECT_EQ(frame->SizeDelta(), (Vector2{400, 500}));
  EXPECT_FALSE(dimmerImage->IsEnabled());
}

TEST_F(PopupTest, OpenContentShrinksToTheOldLayoutThenOpensTheNewOne) {
  Build(true);
  OpenAndSettle();

  // The old panel is hidden and m_CurContent moves on within the call, but the animation keeps the
  // request in m_NextID until the old layout has shrunk; −1 means that nothing is waiting.
  popup->OpenContent(2);
  EXPECT_TRUE(Hidden(0));
  EXPECT_EQ(popup->m_CurContent, 2);
  EXPECT_EQ(anim->m_NextID, 2);
  popup->OpenContent(2);  // already on its way
  bool imageStayed = true;
  // The shrinking keeps the opening's time factor (0.25 s) and ends on layout 0's closed size;
  // the new opening starts in the same frame at layout 2's opening size.
  int frames = 0;
  // The limit of 100 frames keeps the test from hanging if the request is never taken up.
  while (anim->m_NextID != -1 && frames < 100) {
    app.Step();
    ++frames;
    imageStayed = imageStayed && frameImage->IsEnabled();
  }
  EXPECT_EQ(frames, 15);
  EXPECT_EQ(Playing(SFXID::PARCHMENT_DISAPPEAR), 0);  // the shrinking is silent
  EXPECT_EQ(Playing(SFXID::PARCHMENT_APPEAR), 2);     // the reopening is not
  EXPECT_EQ(frame->SizeDelta(), (Vector2{200, 200}));
  EXPECT_EQ(anim->m_CurrentID, 2);
  // The predicate runs after each step, so it goes on checking that the frame's picture stays
  // enabled. 30 frames are layout 2's 0.5 s.
  EXPECT_EQ(FramesUntil([&] {
              imageStayed = imageStayed && frameImage->IsEnabled();
              return Shown(2);
            }),
            30);
  EXPECT_TRUE(imageStayed);
  EXPECT_EQ(frame->SizeDelta(), (Vector2{300, 600}));
  EXPECT_TRUE(Hidden(0));
  EXPECT_TRUE(popup->m_CurrentlyOpen);
}

TEST_F(PopupTest, DimmerTapClosesOnlyAPopupThatExitsByClick) {
  Build(true);
  OpenAndSettle();
  dimmerButton->Click();
  EXPECT_FALSE(popup->m_CurrentlyOpen);
  EXPECT_EQ(Playing(SFXID::PARCHMENT_DISAPPEAR), 1);
  EXPECT_TRUE(anim->m_PopupAnimating);
  EXPECT_TRUE(log().Lines().empty());

  // The subscription follows the popup's active state: deactivating removes the handler, and
  // activating adds it back exactly once.
  popup->GetNode()->SetActive(false);
  EXPECT_EQ(dimmer->onClickCallback.Count(), 0);
  popup->GetNode()->SetActive(true);
  EXPECT_EQ(dimmer->onClickCallback.Count(), 1);
}

TEST_F(PopupTest, PopupThatDoesNotExitByClickIsNotSubscribedAndWarnsWhenToldOfATap) {
  Build(false);
  OpenAndSettle();
  dimmerButton->Click();
  EXPECT_TRUE(popup->m_CurrentlyOpen);
  EXPECT_TRUE(log().Lines().empty());
  // Calls the handler directly, because the tap above never reached it.
  popup->OnClick();
  EXPECT_TRUE(popup->m_CurrentlyOpen);
  EXPECT_EQ(log().Lines(), (std::vector<LogLine>{
                               {LogLevel::Warning, "The dimmer was clicked but this popup is marked as ExitByClick = false"}}));
}

using PopupPartsTest = PresentationTest;

TEST_F(PopupPartsTest, TogglesSwitchTheirTargetsAndDataIconsPlayAndShowTogether) {
  Node* lamp = MakeUI("Lamp");
  auto* enabler = MakeNode("Switch")->AddComponent<ToggleGOEnabler>();
  auto* mover = MakeNode("Slider")->AddComponent<ToggleGOPosition>();
  auto* lonely = MakeNode("Lonely")->AddComponent<ToggleGOPosition>();
  enabler->m_TargetGO = lamp;
  mover->m_TargetGO = lamp;
  mover->m_PosOn = {10, 20};
  mover->m_PosOff = {-10, -20};
  // Both toggles share one target: the lamp is switched off first and is still moved while
  // inactive.
  enabler->SetToggle(false);
  mover->SetToggle(true);
  lonely->SetToggle(true);  // no target: nothing happens
  EXPECT_FALSE(lamp->ActiveSelf());
  EXPECT_EQ(lamp->AnchoredPosition(), (Vector2{10, 20}));
  EXPECT_TRUE(mover->IsOn());

  Node* icon = MakeUI("Icon");
  auto* layout = icon->AddComponent<LayoutElement>();
  auto* data = icon->AddComponent<UIDataIcon>();
  std::vector<Image*> images;
  for (int i = 0; i < 2; ++i) {
    Node* part = MakeUI("Part" + std::to_string(i), icon);
    images.push_back(part->AddComponent<Image>());
    auto* lib = part->AddComponent<AnimFrameLibrary>();
    SAnimation a;
    a.m_AnimGoals = {SAnimGoal{.m_Sprite = Pic(i), .m_Duration = 0.1f}};
    SAnimation b;
    b.m_AnimGoals = {SAnimGoal{.m_Sprite = Pic(5 + i), .m_Duration = 0.1f}};
    lib->m_Anims = {a, b};
    part->AddComponent<ImageAnim>();
  }
  app.Step();
  // The test fills in no list; the icon has gathered the ImageAnim of both parts by itself.
  EXPECT_EQ(data->m_AnimComponents.size(), 2u);
  // Index 1 picks the second animation of each part's own library, hence pictures 5 and 6. No
  // frame is stepped before the check, so the sprites change within the call.
  data->PlayAnimation(1);
  EXPECT_EQ(images[0]->m_Sprite, Pic(5));
  EXPECT_EQ(images[1]->m_Sprite, Pic(6));
  data->Show(false);
  EXPECT_TRUE(layout->m_IgnoreLayout);
  EXPECT_FALSE(images[0]->IsEnabled());
  EXPECT_FALSE(images[1]->IsEnabled());
  data->Show(true);
  EXPECT_FALSE(layout->m_IgnoreLayout);
  EXPECT_TRUE(images[1]->IsEnabled());
}

}  // namespace
}  // namespace df::test
