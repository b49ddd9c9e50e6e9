/*
 * Checks the components that move, scale, rotate and tint a node over time: where they start, how
 * long they run and on which exact value they land. The tests build their nodes, step once so that
 * the new components are set up, request a tween and step on. Scale, move and rotation count the
 * frame of the request, so 1 s needs 59 further steps, while the colours need the full number.
 * Results are read from the node's transform or from the tinted component.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PresentationTest.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/ImageColor.h"
#include "presentation/ImageMove.h"
#include "presentation/ImageRotate.h"
#include "presentation/ImageScale.h"
#include "presentation/SpriteColor.h"
#include "vocabulary/TickManager.h"

namespace df::test {
namespace {

using TweenTest = PresentationTest;

// Progress equals the elapsed share of the duration, so expected values can be worked out by hand.
const AnimationCurve kLinear = AnimationCurve::Linear();

TEST_F(TweenTest, ScaleAndColourDurationsAreClampedToATenthAndAHundredSeconds) {
  Node* n = MakeUI("Tweened");
  auto* image = n->AddComponent<Image>();
  auto* scale = n->AddComponent<ImageScale>();
  auto* tint = n->AddComponent<ImageColor>();
  auto* spriteTint = MakeNode("World")->AddComponent<SpriteColor>();
  auto* renderer = spriteTint->GetNode()->AddComponent<SpriteRenderer>();
  app.Step();

  scale->ScaleTo({1, 1}, {2, 2}, kLinear, kLinear, 0.05f);
  tint->TintTo(Color::White(), Color::Black(), kLinear, 0.05f);
  spriteTint->TintTo(Color::Black(), 0.05f);  // from the renderer's colour (white)
  EXPECT_FLOAT_EQ(scale->m_AnimDuration, 0.1f);
  EXPECT_FLOAT_EQ(tint->m_AnimDuration, 0.1f);
  EXPECT_FLOAT_EQ(spriteTint->m_AnimDuration, 0.1f);
  // The scale counts its request's frame; the colours measure the clock from their first step.
  EXPECT_EQ(FramesUntil([&] { return n->LocalScale().x == 2.0f; }), 5);
  // 0.1 s is 6 frames: the scale was done after 5 steps, and the colours need this one more.
  EXPECT_EQ(FramesUntil([&] { return image->m_Color == Color::Black(); }), 1);
  EXPECT_EQ(renderer->m_Color, Color::Black());

  scale->ScaleTo({0, 0}, {100, 100}, kLinear, kLinear, 150.0f);
  tint->TintTo(Color::Black(), Color::White(), kLinear, 150.0f);
  spriteTint->TintTo(Color::Black(), Color::White(), 150.0f);
  EXPECT_FLOAT_EQ(scale->m_AnimDuration, 100.0f);
  EXPECT_FLOAT_EQ(tint->m_AnimDuration, 100.0f);
  EXPECT_FLOAT_EQ(spriteTint->m_AnimDuration, 100.0f);
  // Half of the clamped 100 s. A frame is 1/6000 of the way, so the tolerance of 1e-3 leaves room
  // for about six frames.
  app.RunFor(50.0);
  EXPECT_NEAR(image->m_Color.r, 0.5f, 1e-3f);
  EXPECT_NEAR(renderer->m_Color.r, 0.5f, 1e-3f);
  app.RunFor(50.0);
  EXPECT_EQ(image->m_Color, Color::White());
  EXPECT_FLOAT_EQ(n->LocalScale().x, 100.0f);
}

TEST_F(TweenTest, MoveCurvesOvershootAndEndOnTheCurvesFinalValue) {
  Node* n = MakeUI("Mover");
  auto* move = n->AddComponent<ImageMove>();
  app.Step();

  move->MoveTo({0, 0}, {100, -50}, AnimationCurve::Overshoot(1.2f, 0.7f), AnimationCurve::Overshoot(1.2f, 0.7f), 1.0f);
  float highest = 0.0f;
  float lowest = 0.0f;
  // 70 frames outlast the 1 s tween, and sampling before each step takes in the starting position
  // too.
  for (int i = 0; i < 70; ++i) {
    highest = std::max(highest, n->LocalPosition().x);
    lowest = std::min(lowest, n->LocalPosition().y);
    app.Step();
  }
  EXPECT_NEAR(highest, 120.0f, 0.01f);  // 20 % of the distance past the end at the peak
  // The same curve on an axis that goes down: 1.2 × −50 = −60.
  EXPECT_NEAR(lowest, -60.0f, 0.01f);
  EXPECT_EQ(n->LocalPosition(), (Vector3{100.0f, -50.0f, 0.0f}));
  EXPECT_EQ(move->m_TempPos, (Vector2{100.0f, -50.0f}));
}

TEST_F(TweenTest, RotationKeepsTheRemainderOfAFullTurn) {
  Node* n = MakeUI("Wheel");
  auto* rotate = n->AddComponent<ImageRotate>();
  app.Step();

  rotate->RotateTo({0, 0, 0}, {0, 0, 400}, kLinear, kLinear, kLinear, false, false, 1.0f);
  float highest = 0.0f;
  for (int i = 0; i < 70; ++i) {
    highest = std::max(highest, n->LocalRotation().z);
    app.Step();
  }
  // 400 degrees in 60 frames is about 6.67 a frame, so the last reading below a full turn is near
  // 353.3. After that the angle wraps, and 400 − 360 leaves 40.
  EXPECT_GT(highest, 350.0f);
  EXPECT_LT(highest, 360.0f);
  EXPECT_FLOAT_EQ(n->LocalRotation().z, 40.0f);
}

TEST_F(TweenTest, RotationStartsFromTheRecordedOrTheCurrentRotation) {
  Node* n = MakeUI("Dial");
  n->SetLocalRotation({0, 0, 30});
  auto* rotate = n->AddComponent<ImageRotate>();
  app.Step();  // records 30 as the original rotation
  n->SetLocalRotation({0, 0, 50});

  // The first flag adds the recorded 30 to both ends, giving 35 to 40. It takes precedence over
  // the second flag, so the current 50 plays no part.
  rotate->RotateTo({0, 0, 5}, {0, 0, 10}, kLinear, kLinear, kLinear, true, true, 0.5f);  // offsets win
  EXPECT_FLOAT_EQ(rotate->m_From.z, 35.0f);
  app.RunFor(1.0);
  EXPECT_FLOAT_EQ(n->LocalRotation().z, 40.0f);

  // With the second flag alone the given start of 999 is ignored: the turn begins at the current
  // 40 and goes 10 further, to 50.
  rotate->RotateTo({0, 0, 999}, {0, 0, 10}, kLinear, kLinear, kLinear, false, true, 0.5f);  // from the current
  EXPECT_FLOAT_EQ(rotate->m_From.z, 40.0f);
  app.RunFor(1.0);
  EXPECT_FLOAT_EQ(n->LocalRotation().z, 50.0f);
}

TEST_F(TweenTest, OfTwoTintsInOneFrameOnlyTheSecondRuns) {
  Node* n = MakeUI("Tinted");
  auto* image = n->AddComponent<Image>();
  auto* tint = n->AddComponent<ImageColor>();
  app.Step();

  tint->TintTo(Color::White(), Color::Red(), kLinear, 1.0f);
  tint->TintTo(Color::White(), Color::Black().WithAlpha(0.0f), kLinear, 1.0f);
  // White, grey and black have equal channels, and a blend from white towards red does not, so a
  // single frame of the first tint would turn this false.
  bool greyOnly = true;
  for (int i = 0; i < 70; ++i) {
    app.Step();
    greyOnly = greyOnly && image->m_Color.r == image->m_Color.g && image->m_Color.g == image->m_Color.b;
  }
  EXPECT_TRUE(greyOnly);
  EXPECT_EQ(image->m_Color, Color::Clear());
}

TEST_F(TweenTest, ZeroDurationsLandAtOnceAndNegativeOnesLogAndLastASecond) {
  Node* n = MakeUI("Jumper");
  auto* move = n->AddComponent<ImageMove>();
  auto* rotate = n->AddComponent<ImageRotate>();
  app.Step();

  move->MoveTo({0, 0}, {30, 40}, kLinear, kLinear, 0.0f);
  rotate->RotateTo({0, 0, 0}, {0, 0, 45}, kLinear, kLinear, kLinear, false, false, 0.0f);
  // No step lies between the request and this check, so a duration of 0 has to set the target
  // within the call. The 0.5 s that follow show that nothing moves the node afterwards.
  EXPECT_EQ(n->LocalPosition(), (Vector3{30.0f, 40.0f, 0.0f}));
  EXPECT_FLOAT_EQ(n->LocalRotation().z, 45.0f);
  app.RunFor(0.5);
  EXPECT_EQ(n->LocalPosition(), (Vector3{30.0f, 40.0f, 0.0f}));
  EXPECT_TRUE(log().Lines().empty());

  // A negative duration is replaced by 1 s and logged once per call; the tween still plays from
  // its start instead of jumping to the target.
  move->MoveTo({0, 0}, {60, 0}, kLinear, kLinear, -2.0f);
  rotate->RotateTo({0, 0, 0}, {0, 0, 60}, kLinear, kLinear, kLinear, false, false, -0.5f);
  EXPECT_FLOAT_EQ(move->m_AnimDuration, 1.0f);
  EXPECT_FLOAT_EQ(rotate->m_AnimDuration, 1.0f);
  EXPECT_EQ(FramesUntil([&] { return n->LocalPosition().x == 60.0f; }), 59);
  EXPECT_FLOAT_EQ(n->LocalRotation().z, 60.0f);
  const LogLine line{LogLevel::Info, "Animation cannot be played with a negative parameter as duration"};
  EXPECT_EQ(log().Lines(), (std::vector<LogLine>{line, line}));
}

TEST_F(TweenTest, MoveFollowingTheTickClockWaitsAtItsStartWhileTheClockIsPaused) {
  TickManager* clock = Make<TickManager>("TickManager");
  Node* n = MakeUI("Walker");
  auto* move = n->AddComponent<ImageMove>();
  move->m_GoWithTickManager = true;
  app.Step();

  // The clock is paused before the request, so the request's own frame does not count and all 60
  // steps come after the pause, not 59.
  clock->PauseTick(true);
  move->MoveTo({10, 0}, {110, 0}, kLinear, kLinear, 1.0f);
  app.RunFor(2.0);
  EXPECT_FLOAT_EQ(n->LocalPosition().x, 10.0f);
  clock->PauseTick(false);
  EXPECT_EQ(FramesUntil([&] { return n->LocalPosition().x == 110.0f; }), 60);
}

TEST_F(TweenTest, MovesReachTheirTargetsInLocalAnchoredOrWorldCoordinates) {
  Node* parent = MakeUI("Parent");
  parent->SetLocalPosition({100.0f, 0.0f, 0.0f});
  Node* n = MakeUI("Child", parent);
  auto* move = n->AddComponent<ImageMove>();
  Node* badge = MakeUI("Badge");
  auto* anchored = badge->AddComponent<ImageMove>();
  // The badge carries two tweens that write different properties: the mover its anchored position,
  // the scaler the size delta of m_RectSizeDelta. Its local scale therefore stays at one.
  anchored->m_UseAnchoredPosition = true;
  auto* size = badge->AddComponent<ImageScale>();
  size->m_UseSizeDelta = true;
  size->m_RectSizeDelta = badge;
  app.Step();

  // The target is in world coordinates: with the parent at x = 100, world 50 is local −50.
  move->MoveToGlobal({0, 0}, {50, 20}, kLinear, kLinear, 0.1f);
  anchored->MoveTo({0, 0}, {7, 9}, kLinear, kLinear, 0.1f);
  size->ScaleTo({10, 10}, {40, 30}, kLinear, kLinear, 0.1f);
  app.RunFor(0.2);
  EXPECT_EQ(n->Position(), (Vector3{50.0f, 20.0f, 0.0f}));
  EXPECT_EQ(n->LocalPosition(), (Vector3{-50.0f, 20.0f, 0.0f}));
  EXPECT_EQ(badge->AnchoredPosition(), (Vector2{7.0f, 9.0f}));
  EXPECT_EQ(badge->SizeDelta(), (Vector2{40.0f, 30.0f}));
  EXPECT_EQ(badge->LocalScale(), Vector3::One());
}

}  // namespace
}  // namespace df::test
