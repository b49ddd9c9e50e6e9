/*
 * Checks the components that change opacity, colour or scale over time: two dimmers, a canvas
 * group control, one-way fades, an image pulse and a scaling loop. Each test builds a node,
 * requests an effect, advances the headless app by frames or seconds, and compares the result with
 * hand-computed steps. Unless a test sets another step, a second is 60 frames, so expected frame
 * counts are durations times 60. Time scale 0 is used to tell effects on real time from those on
 * scaled time.
 */
#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "platform/render/Image.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/Dimmer.h"
#include "presentation/DimmerCanvasGroup.h"
#include "presentation/FadeIn.h"
#include "presentation/FadeOut.h"
#include "presentation/ImagePulse.h"
#include "presentation/LoopScale.h"
#include "presentation/UICanvasGroupControl.h"

namespace df::test {
namespace {

using DimmerTest = PresentationTest;

// A running fade blocks a request for the opposite one, in both directions. The calls marked as
// refused must leave the opacity curve and the remaining frame count untouched.
TEST_F(DimmerTest, FadeInRefusesAFadeOutAndReportsItsEndOnceOnRealTime) {
  Node* n = MakeUI("Dimmer");
  auto* image = n->AddComponent<Image>();
  image->m_Color = Color::Black();
  image->SetEnabled(false);
  auto* dimmer = n->AddComponent<Dimmer>();
  app.Step();
  int fadedIn = 0;
  dimmer->fadeInCallback.Add([&] { ++fadedIn; });
  Time::SetScale(0.0f);  // the dimmer runs on real time

  dimmer->FadeIn(0.7f, 0.3f);
  EXPECT_TRUE(image->IsEnabled());
  // The fade-in begins fully transparent although the image was opaque black, so the starting
  // opacity is not taken from the image.
  EXPECT_EQ(image->m_Color, Color::Black().WithAlpha(0.0f));
  EXPECT_TRUE(dimmer->OnFade());
  app.RunFor(0.1);
  dimmer->FadeOut(0.3f);  // refused
  // 0.1 s is 6 of the fade's 18 frames, so a third of the target 0.7 is reached.
  EXPECT_NEAR(image->m_Color.a, 0.7f / 3.0f, 1e-5f);
  EXPECT_EQ(FramesUntil([&] { return fadedIn > 0; }), 12);  // 0.3 s after the fade-in began
  EXPECT_FLOAT_EQ(image->m_Color.a, 0.7f);
  EXPECT_FALSE(dimmer->OnFade());
  app.RunFor(1.0);
  EXPECT_EQ(fadedIn, 1);
  EXPECT_FLOAT_EQ(image->m_Color.a, 0.7f);

  dimmer->FadeOut(0.3f);
  dimmer->FadeIn(1.0f, 0.1f);  // refused
  app.RunFor(0.15);
  // 0.15 s is 9 of 18 frames, which leaves half of 0.7. The other 9 frames then reach 0 and
  // disable the image.
  EXPECT_NEAR(image->m_Color.a, 0.35f, 1e-5f);
  EXPECT_EQ(FramesUntil([&] { return !image->IsEnabled(); }), 9);
  EXPECT_EQ(image->m_Color.a, 0.0f);
  EXPECT_FALSE(dimmer->OnFade());
  EXPECT_EQ(fadedIn, 1);  // a fade-out reports nothing
}

TEST_F(DimmerTest, EveryTapOnItsButtonIsReportedOnceAlsoDuringAFade) {
  Node* n = MakeUI("Dimmer");
  n->AddComponent<Image>();
  auto* button = n->AddComponent<Button>();
  auto* dimmer = n->AddComponent<Dimmer>();
  app.Step();
  int taps = 0;
  dimmer->onClickCallback.Add([&] { ++taps; });

  button->Click();
  dimmer->FadeIn(0.7f, 0.3f);
  app.Step();
  button->Click();
  EXPECT_EQ(taps, 2);
  // The dimmer holds a single subscription on its button. If a fade subscribed again, the second
  // tap would be counted twice.
  EXPECT_EQ(button->onClick.Count(), 1);
}

TEST_F(DimmerTest, DeactivationMidFadeLeavesTheDimmerReadyForTheNextFade) {
  Node* n = MakeUI("Dimmer");
  auto* image = n->AddComponent<Image>();
  auto* dimmer = n->AddComponent<Dimmer>();
  app.Step();
  dimmer->FadeIn(0.7f, 0.3f);
  app.RunFor(0.1);
  n->SetActive(false);
  n->SetActive(true);
  // Deactivation cuts the fade after 6 of its 18 frames. The busy flag has to be cleared with it,
  // or the following fade-out would be refused for good.
  EXPECT_FALSE(dimmer->OnFade());
  dimmer->FadeOut(0.1f);
  // The full 0.1 s, 6 frames, is used although the fade-in had not reached its target.
  EXPECT_EQ(FramesUntil([&] { return !image->IsEnabled(); }), 6);

  // A fade asked of an inactive dimmer runs nothing, so it does not block the next one.
  n->SetActive(false);
  dimmer->FadeIn(0.7f, 0.3f);
  EXPECT_FALSE(dimmer->OnFade());
  n->SetActive(true);
  dimmer->FadeIn(0.7f, 0.3f);
  EXPECT_TRUE(dimmer->OnFade());
}

TEST_F(DimmerTest, FadeAskedForInTheFrameOfCreationRunsToItsEnd) {
  Node* n = MakeUI("Dimmer");
  auto* image = n->AddComponent<Image>();
  auto* dimmer = n->AddComponent<Dimmer>();
  dimmer->FadeIn(0.5f, 0.2f);  // before the dimmer's first frame
  // 0.2 s is 12 frames, counted from the frame of creation, so the early request loses no time.
  EXPECT_EQ(FramesUntil([&] { return !dimmer->OnFade(); }), 12);
  EXPECT_FLOAT_EQ(image->m_Color.a, 0.5f);
}

TEST_F(DimmerTest, StartFadeAloneAppliesASingleStep) {
  Node* n = MakeUI("Dimmer");
  auto* image = n->AddComponent<Image>();
  auto* dimmer = n->AddComponent<Dimmer>();
  app.Step();

  // StartFadeIn called directly does not keep a ramp running, unlike FadeIn. Going to 0.6 in 0.6 s
  // takes 36 frames, and just one step of 0.6/36 arrives even though 30 frames pass.
  dimmer->StartFadeIn(0.6f, 0.6f);
  app.RunFor(0.5);
  EXPECT_NEAR(image->m_Color.a, 0.6f / 36.0f, 1e-6f);  // the one step of the frame after the start
}

TEST_F(DimmerTest, CanvasGroupDimmerRampsTheGroupsOpacity) {
  Node* n = MakeUI("Panel");
  auto* group = n->AddComponent<CanvasGroup>();
  auto* dimmer = n->AddComponent<DimmerCanvasGroup>();
  app.Step();
  Time::SetScale(0.0f);

  group->m_Alpha = 0.4f;
  dimmer->FadeIn(0.8f, 0.3f);
  // The ramp restarts from 0 and drops the 0.4 the group had before.
  EXPECT_EQ(group->m_Alpha, 0.0f);
  app.RunFor(0.1);
  dimmer->FadeOut(0.1f);  // refused
  EXPECT_EQ(FramesUntil([&] { return !dimmer->OnFade(); }), 12);
  EXPECT_FLOAT_EQ(group->m_Alpha, 0.8f);
  dimmer->FadeOut(0.2f);
  app.RunFor(0.1);
  // Half of the 0.2 s fade-out has passed, so half of 0.8 is left.
  EXPECT_NEAR(group->m_Alpha, 0.4f, 1e-5f);
  app.RunFor(0.1);
  EXPECT_EQ(group->m_Alpha, 0.0f);
  EXPECT_FALSE(dimmer->OnFade());
}

using CanvasGroupControlTest = PresentationTest;

// Both input flags change only when a fade completes, in either direction. A group that is partly
// visible therefore keeps the flags it had before the fade.
TEST_F(CanvasGroupControlTest, GroupIsInteractiveOnlyWhenFullyShown) {
  Node* n = MakeUI("Options");
  auto* group = n->AddComponent<CanvasGroup>();
  auto* control = n->AddComponent<UICanvasGroupControl>();
  control->m_FadeDuration = 0.5f;
  app.Step();

  control->Hide();
  app.RunFor(0.25);
  EXPECT_TRUE(group->m_Interactable);  // unchanged until the fade ends
  // 0.25 s is 15 frames, yet 16 of the 30 steps are done, because the first step is taken inside
  // the call to Hide.
  EXPECT_NEAR(group->m_Alpha, 1.0f - 16.0f / 30.0f, 1e-5f);
  app.RunFor(0.25);
  EXPECT_EQ(group->m_Alpha, 0.0f);
  EXPECT_FALSE(group->m_Interactable);
  EXPECT_FALSE(group->m_BlocksRaycasts);

  control->Show();
  Time::SetScale(0.0f);
  app.RunFor(1.0);  // scaled time: stands still
  EXPECT_FALSE(group->m_Interactable);
  Time::SetScale(1.0f);
  app.RunFor(0.5);
  EXPECT_EQ(group->m_Alpha, 1.0f);
  EXPECT_TRUE(group->m_Interactable);
  EXPECT_TRUE(group->m_BlocksRaycasts);
}

using OneWayFadeTest = PresentationTest;

TEST_F(OneWayFadeTest, FadeInAcceleratesOnRealTimeAndFadeOutDropsBelowZeroOnScaledTime) {
  Node* a = MakeUI("Title");
  auto* title = a->AddComponent<Image>();
  auto* fadeIn = a->AddComponent<FadeIn>();
  Node* b = MakeUI("Banner");
  auto* banner = b->AddComponent<Image>();
  auto* fadeOut = b->AddComponent<FadeOut>();
  // A step of 1/64 s is an exact binary fraction, which lets the test compare opacities for
  // equality and count frames without rounding drift.
  app.SetStepSeconds(1.0 / 64.0);
  app.Step();

  title->m_Color.a = 0.0f;
  title->SetEnabled(false);
  Time::SetScale(0.0f);
  fadeIn->StartFadeIn(1.0f, 0.5f);
  EXPECT_TRUE(title->IsEnabled());
  app.Step(2);
  EXPECT_FLOAT_EQ(title->m_Color.a, 3.0f / 32.0f);  // 1/32, then 2/32 more
  // Frame n adds n/32, so the sum is 28/32 after 7 frames and 36/32 after 8. Two frames have
  // already run, which leaves 6.
  EXPECT_EQ(FramesUntil([&] { return title->m_Color.a == 1.0f; }), 6);  // 72/64 after 8 frames, set to 1
  title->m_Color.a = 0.9f;
  fadeIn->StartFadeIn(0.5f, 1.0f);  // already above: set at once
  EXPECT_EQ(title->m_Color.a, 0.5f);

  fadeOut->StartFadeOut(8.0f);
  app.Step(10);
  EXPECT_EQ(banner->m_Color.a, 1.0f);  // time scale 0
  Time::SetScale(1.0f);
  // At 8 per second a frame removes 1/8. Eight frames bring the opacity to exactly 0, and the
  // ninth takes it to -1/8 and disables the image.
  EXPECT_EQ(FramesUntil([&] { return !banner->IsEnabled(); }), 9);  // 0 still counts as visible
  EXPECT_LT(banner->m_Color.a, 0.0f);
}

// Provides an image with a pulse component that swings from size 1 and white to size 1.5 and red.
// The tests read the pulse's public counters to see which routines are still alive.
class ImagePulseTest : public PresentationTest {
 protected:
  void SetUp() override {
    Node* n = MakeUI("Pulse");
    image = n->AddComponent<Image>();
    pulse = n->AddComponent<ImagePulse>();
    pulse->m_MinSize = 1.0f;
    pulse->m_MaxSize = 1.5f;
    pulse->m_MinColor = Color::White();
    pulse->m_MaxColor = Color::Red();
    app.Step();
  }
  Image* image = nullptr;
  ImagePulse* pulse = nullptr;
};

TEST_F(ImagePulseTest, CountedSeriesShowsThatManyPulsesThenHides) {
  EXPECT_FALSE(image->IsEnabled());
  pulse->EmmitPulse(3);
  EXPECT_TRUE(image->IsEnabled());
  EXPECT_EQ(pulse->GetNode()->LocalScale(), Vector3::One());
  app.RunFor(0.35);
  EXPECT_FLOAT_EQ(pulse->GetNode()->LocalScale().x, 1.5f);  // the first pulse at its peak
  EXPECT_EQ(image->m_Color, Color::Red());
  // The count drops as a pulse reaches its peak: 3 were asked for and 2 remain.
  EXPECT_EQ(pulse->m_PulseCount, 2);
  // One pulse lasts 0.35 s, or 21 frames. The first has been seen already, so 2 × 21 = 42 frames
  // remain.
  EXPECT_EQ(FramesUntil([&] { return !image->IsEnabled(); }), 42);  // 1.05 s in all
  EXPECT_FALSE(pulse->m_IsPulsing);
  EXPECT_EQ(pulse->SINGLECOROUTINE, 0);

  pulse->EmmitPulse(0);  // one pulse
  EXPECT_EQ(FramesUntil([&] { return !image->IsEnabled(); }), 21);
}

TEST_F(ImagePulseTest, SeriesRestartsUnlessUnstoppableAndStartPulseWaitsForIdle) {
  pulse->EmmitPulse(3);
  app.RunFor(0.2);
  pulse->StartPulse();  // ignored while pulsing
  EXPECT_EQ(pulse->LOOPCOROUTINE, 0);
  pulse->EmmitPulse(1);  // restarts with the new count
  // The superseded routine still takes its step in the next frame before it sees the new key.
  EXPECT_EQ(FramesUntil([&] { return !image->IsEnabled(); }), 20);
  EXPECT_EQ(pulse->SINGLECOROUTINE, 0);

  pulse->m_Unstoppable = true;
  pulse->EmmitPulse(2);
  app.RunFor(0.2);
  pulse->EmmitPulse(1);  // ignored
  EXPECT_EQ(pulse->m_PulseCount, 2);
  // The ignored request changed nothing: two pulses take 42 frames and 12 had passed, which leaves
  // 30.
  EXPECT_EQ(FramesUntil([&] { return !image->IsEnabled(); }), 30);
}

TEST_F(ImagePulseTest, LoopRunsUntilStopped) {
  pulse->StartPulse();
  app.RunFor(3.0);
  EXPECT_TRUE(image->IsEnabled());
  EXPECT_EQ(pulse->LOOPCOROUTINE, 1);
  pulse->StopPulse();
  EXPECT_FALSE(image->IsEnabled());
  // StopPulse hides the image at once, but the loop's routine ends in the next frame. Its counter
  // would not be 0 yet without this step.
  app.Step();
  EXPECT_EQ(pulse->LOOPCOROUTINE, 0);
  EXPECT_FALSE(pulse->m_IsPulsing);

  // Deactivation ends the loop's routine: the pulse is idle (hidden, not frozen mid-pulse) and
  // can be started again.
  pulse->StartPulse();
  app.RunFor(0.1);
  pulse->GetNode()->SetActive(false);
  pulse->GetNode()->SetActive(true);
  EXPECT_FALSE(pulse->m_IsPulsing);
  EXPECT_FALSE(image->IsEnabled());
  pulse->StartPulse();
  EXPECT_EQ(pulse->LOOPCOROUTINE, 1);
}

TEST(LoopScaleTest, GrowsRedAndShrinksWhiteUntilStopped) {
  HeadlessApp app;
  Node* n = app.GetScene().CreateNode("Warning", nullptr, true);
  auto* image = n->AddComponent<Image>();
  auto* loop = n->AddComponent<LoopScale>();
  loop->m_MaxScale = 2.0f;
  loop->m_timeScaling = 0.5f;
  loop->Container = image;
  app.Step();

  loop->StartScaling();
  app.RunFor(0.25);
  // The way up takes 0.5 s, or 30 frames. After 15 frames 16 steps are done, since StartScaling
  // takes the first itself, and the scale has covered 16/30 of the way from 1 to 2.
  EXPECT_NEAR(n->LocalScale().x, 1.0f + 16.0f / 30.0f, 1e-4f);
  EXPECT_EQ(image->m_Color, Color::Red());
  // 45 frames after the start the loop is on its way down, hence the white tint and a scale below
  // 2.
  app.RunFor(0.5);
  EXPECT_EQ(image->m_Color, Color::White());
  EXPECT_LT(n->LocalScale().x, 2.0f);
  EXPECT_EQ(n->LocalScale().z, 1.0f);
  loop->StopScaling();
  EXPECT_EQ(n->LocalScale(), Vector3::One());
  app.RunFor(0.5);
  // The scale must still be 1 half a second later, which shows that no leftover routine keeps
  // writing to it.
  EXPECT_EQ(n->LocalScale(), Vector3::One());
}

}  // namespace
}  // namespace df::test
