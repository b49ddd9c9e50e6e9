/*
 * Covers the frame-by-frame animation players for UI images and for sprite renderers. A player
 * looks up an animation by id in its library, shows each frame for its duration, and at the end
 * raises its callbacks and may start a follow-up animation. The tests pin down what happens when a
 * running animation is stopped, replaced, paused or deactivated, where normal and smooth timing
 * differ: a normal routine waits out its current frame, while a smooth one checks in every frame.
 * Sprites tell the frames apart, and at 60 frames per second durations turn into frame counts.
 */
#include <gtest/gtest.h>

#include "PresentationTest.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/AnimFrameLibrary.h"
#include "presentation/ImageAnim.h"
#include "presentation/ImageColor.h"
#include "presentation/ImageMove.h"
#include "presentation/ImageRotate.h"
#include "presentation/ImageScale.h"
#include "presentation/SpriteAnim.h"
#include "support/Recorder.h"
#include "vocabulary/TickManager.h"

namespace df::test {
namespace {

// Builds players and animation tables in short form. The fields point to the parts of the player
// made last, so a second MakePlayer call in one test would replace them.
class ImageAnimTest : public PresentationTest {
 protected:
  SAnimGoal G(int _pic, float _duration, bool _key = false) {
    SAnimGoal g;
    g.m_Sprite = Pic(_pic);
    g.m_Duration = _duration;
    g.m_IsKeyFrame = _key;
    return g;
  }
  // An _after of 0 or more switches on the follow-up animation with that id. The default of -1
  // leaves it off.
  static SAnimation A(std::vector<SAnimGoal> _goals, bool _loop = false, int _rounds = 0, int _after = -1) {
    SAnimation a;
    a.m_AnimGoals = std::move(_goals);
    a.m_IsLoop = _loop;
    a.m_Rounds = _rounds;
    a.m_PlayAfterFinish = _after >= 0;
    a.m_AnimToPlayAfterFinish = _after;
    return a;
  }
  // Does not advance the app, so a test can still set options such as m_PlayOnStart or
  // m_Disposable before the player's first frame.
  ImageAnim* MakePlayer(std::vector<SAnimation> _anims, const std::string& _name = "Player") {
    Node* n = MakeUI(_name);
    image = n->AddComponent<Image>();
    library = n->AddComponent<AnimFrameLibrary>();
    library->m_Anims = std::move(_anims);
    player = n->AddComponent<ImageAnim>();
    return player;
  }

  Image* image = nullptr;
  AnimFrameLibrary* library = nullptr;
  ImageAnim* player = nullptr;
};

TEST_F(ImageAnimTest, OneFrameAnimationEndsOnceAfterItsDurationTimesTheMultiplier) {
  MakePlayer({A({G(1, 0.5f)})});
  player->m_LengthMultiplier = 2.0f;
  app.Step();
  Recorder<int32_t> ends(player->m_AnimEndCallback);

  player->Play(0);
  EXPECT_EQ(image->m_Sprite, Pic(1));  // frame 0 is shown inside the call
  // The frame's 0.5 s times the multiplier 2 gives 1 s, hence the 60 frames until the end
  // callback.
  EXPECT_FLOAT_EQ(player->m_AuxFrameDuration, 1.0f);
  EXPECT_FALSE(player->m_AnimationDone);

  EXPECT_EQ(FramesUntil([&] { return ends.Count() > 0; }), 60);
  app.RunFor(1.0);
  EXPECT_EQ(ends.Values(), std::vector<int32_t>{0});
  EXPECT_TRUE(player->m_AnimationDone);
}

// One combination of loop flag and round count with the number of passes it must give. The round
// count matters only for loops.
struct RoundsCase {
  bool loop;
  int rounds;
  int passes;  ///< −1: loops until stopped
};

class ImageAnimRounds : public ImageAnimTest, public ::testing::WithParamInterface<RoundsCase> {};

TEST_P(ImageAnimRounds, PassesFollowTheRoundCount) {
  const RoundsCase c = GetParam();
  MakePlayer({A({G(1, 0.1f), G(2, 0.1f, true)}, c.loop, c.rounds)});
  app.Step();
  int passes = 0;
  // Only the second frame is a key frame, so this callback fires once per pass and serves as the
  // pass counter.
  player->OnFrameCallback.Add([&] { ++passes; });
  Recorder<int32_t> ends(player->m_AnimEndCallback);

  player->Play(0);
  app.RunFor(4.9);
  if (c.passes < 0) {
    // A pass takes 0.2 s, so 24 passes fit into 4.8 s. The 25th is in its second frame when the
    // player is stopped at 4.9 s.
    EXPECT_EQ(passes, 24);
    EXPECT_EQ(ends.Count(), 0);
    player->Stop();
    app.RunFor(0.2);
    EXPECT_TRUE(player->m_AnimationDone);
    EXPECT_EQ(ends.Count(), 0);  // a stop is silent
    EXPECT_EQ(passes, 25);       // the wait running at the stop still ends on its key frame
  } else {
    EXPECT_EQ(passes, c.passes);
    // The end callback fires once for the whole animation, not once per pass.
    EXPECT_EQ(ends.Values(), std::vector<int32_t>{0});
  }
}

// A loop with 0 rounds still plays once, and a round count of 5 is ignored without the loop flag.
INSTANTIATE_TEST_SUITE_P(Rounds, ImageAnimRounds,
                         ::testing::Values(RoundsCase{true, 0, 1}, RoundsCase{true, 1, 1}, RoundsCase{true, 3, 3},
                                           RoundsCase{false, 5, 1}, RoundsCase{true, -1, -1}));

TEST_F(ImageAnimTest, TimeToTheFirstKeyFrameAndPassLength) {
  MakePlayer({A({G(1, 0.1f), G(2, 0.2f), G(3, 0.3f, true), G(4, 0.4f), G(5, 0.5f)}), A({G(1, 0.25f), G(2, 0.5f)})});
  player->m_LengthMultiplier = 3.0f;  // not part of either result
  app.Step();
  int keyFrames = 0;
  player->OnFrameCallback.Add([&] { ++keyFrames; });
  Recorder<int32_t> ends(player->m_AnimEndCallback);

  float duration = -1.0f;
  float end = -1.0f;
  player->m_LengthMultiplier = 1.0f;
  player->Play(0, duration, end);
  // The time before the key frame starts is 0.1 + 0.2 s, without the key frame's own 0.3 s. The
  // callback comes only when that frame ends, at 0.6 s or frame 36.
  EXPECT_FLOAT_EQ(duration, 0.3f);
  EXPECT_FLOAT_EQ(end, 1.5f);
  EXPECT_FLOAT_EQ(player->GetAnimDuration(0), 1.5f);
  EXPECT_EQ(FramesUntil([&] { return keyFrames > 0; }), 36);  // when the third frame ends
  // The whole pass is 1.5 s or 90 frames, and 36 of them are gone.
  EXPECT_EQ(FramesUntil([&] { return ends.Count() > 0; }), 54);
  EXPECT_EQ(keyFrames, 1);

  player->m_LengthMultiplier = 3.0f;
  player->Play(1, duration);  // no key frame: the whole pass
  // This is 0.25 + 0.5, without the multiplier 3 that applies to the playing time.
  EXPECT_FLOAT_EQ(duration, 0.75f);
}

TEST_F(ImageAnimTest, PlayStackPlaysTheStackedAnimationUnlessTheAnimationHasItsOwn) {
  MakePlayer({A({G(1, 0.1f)}), A({G(2, 0.1f)}), A({G(3, 0.1f)}), A({G(4, 0.1f)}, false, 0, 2)});
  app.Step();
  std::vector<std::pair<int, int>> heard;  // (id raised, id playing at that moment)
  // Recording the current id next to the raised one shows the order: while the callbacks run, the
  // finished animation is still the current one.
  player->m_AnimEndCallback.Add([&](int32_t _id) { heard.emplace_back(_id, player->CurAnimID()); }, nullptr);

  player->PlayStack(0, 1);
  EXPECT_EQ(player->m_StackAnim, 1);
  app.RunFor(0.1);
  // the end callbacks run first, then the stacked animation starts
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(player->CurAnimID(), 1);
  EXPECT_EQ(image->m_Sprite, Pic(2));
  // The stacked id is used up when it starts, so animation 1 is not followed by itself.
  EXPECT_EQ(player->m_StackAnim, -1);
  app.RunFor(1.0);
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}}));

  heard.clear();
  player->PlayStack(3, 1);  // animation 3 has its own after-animation, 2
  app.RunFor(1.0);
  // The animation's own follow-up wins and the stacked animation 1 is dropped, not played later.
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{3, 3}, {2, 2}}));
  EXPECT_EQ(image->m_Sprite, Pic(3));
}

// A replaced normal routine ends without raising callbacks. A replaced or stopped smooth routine
// notices the change in the next frame and still raises them, so listeners must expect an end for
// an animation that did not finish.
TEST_F(ImageAnimTest, SupersedingIsSilentForNormalTimingAndHeardNextFrameForSmoothTiming) {
  MakePlayer({A({G(1, 1.0f)}, false, 0, 2), A({G(2, 0.5f)}), A({G(3, 0.1f)})});
  app.Step();
  Recorder<int32_t> ends(player->m_AnimEndCallback);

  player->Play(0);
  app.RunFor(0.2);
  player->Play(1);
  app.RunFor(2.0);
  EXPECT_EQ(ends.Values(), std::vector<int32_t>{1});  // neither 0's end nor its after-animation
  EXPECT_EQ(image->m_Sprite, Pic(2));

  ends.Clear();
  player->PlaySmooth(0);
  app.RunFor(0.2);
  player->Play(1);
  EXPECT_EQ(FramesUntil([&] { return ends.Count() > 0; }), 1);
  EXPECT_EQ(ends.Values(), std::vector<int32_t>{1});  // raised with the id now playing
  app.RunFor(1.0);
  // The first entry comes from the replaced smooth routine, the second from the real end of
  // animation 1.
  EXPECT_EQ(ends.Values(), (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(image->m_Sprite, Pic(2));  // the smooth animation's after-animation did not follow

  ends.Clear();
  player->PlaySmooth(1);
  app.RunFor(0.1);
  player->Stop();
  // Stopping a smooth animation raises the end in the next frame, whereas a stop in normal timing
  // is silent.
  EXPECT_EQ(FramesUntil([&] { return ends.Count() > 0; }), 1);
  EXPECT_EQ(ends.Values(), std::vector<int32_t>{1});
  EXPECT_TRUE(player->m_AnimationDone);
}

TEST_F(ImageAnimTest, SmoothTimingCountsFramesDownAndCompletesLikeNormalTiming) {
  MakePlayer({A({G(1, 0.25f), G(2, 0.25f, true)}, false, 0, 1), A({G(3, 0.1f)})});
  app.Step();
  int keyFrames = 0;
  player->OnFrameCallback.Add([&] { ++keyFrames; });
  Recorder<int32_t> ends(player->m_AnimEndCallback);

  player->PlaySmooth(0);
  // Each frame lasts 0.25 s, which the countdown turns into exactly 15 frames.
  EXPECT_EQ(FramesUntil([&] { return image->m_Sprite == Pic(2); }), 15);
  EXPECT_EQ(FramesUntil([&] { return ends.Count() > 0; }), 15);
  EXPECT_EQ(image->m_Sprite, Pic(3));  // its after-animation follows
  EXPECT_EQ(keyFrames, 0);             // smooth timing raises no frame callback
}

TEST_F(ImageAnimTest, DisposableEndListsHearOneCompletion) {
  MakePlayer({A({G(1, 0.1f)}), A({G(2, 1.0f)})});
  player->m_Disposable = true;
  app.Step();

  Recorder<int32_t> first(player->m_AnimEndCallback);
  player->Play(0);
  app.RunFor(0.5);
  EXPECT_EQ(first.Values(), std::vector<int32_t>{0});
  // The first completion clears the list of a disposable player, so the second run of the same
  // animation reaches nobody unless a listener subscribes again.
  EXPECT_TRUE(player->m_AnimEndCallback.Empty());
  player->Play(0);
  app.RunFor(0.5);
  EXPECT_EQ(first.Count(), 1);

  // Dispose flushes a pending subscriber at once with the current id.
  Recorder<int32_t> second(player->m_AnimEndCallback);
  player->Play(1);
  app.RunFor(0.2);
  player->Dispose();
  EXPECT_EQ(second.Values(), std::vector<int32_t>{1});
  EXPECT_TRUE(player->m_AnimEndCallback.Empty());
  app.RunFor(1.0);
  // The animation would have ended 0.8 s after Dispose. The subscriber was already told and
  // removed, so it hears nothing more.
  EXPECT_EQ(second.Count(), 1);
}

// While its routine is alive the player counts as busy, and a stop does not free it at once. It
// becomes free when the current frame's wait runs out or when its node is deactivated.
TEST_F(ImageAnimTest, NonInterruptiblePlayerIgnoresPlaysUntilItsRoutineHasEnded) {
  MakePlayer({A({G(1, 1.0f)}), A({G(2, 0.5f)})});
  player->m_InterruptableAnimations = false;
  app.Step();
  Recorder<int32_t> ends(player->m_AnimEndCallback);

  player->Play(0);
  app.RunFor(0.2);
  player->Play(1);
  EXPECT_EQ(player->CurAnimID(), 0);
  EXPECT_EQ(image->m_Sprite, Pic(1));

  player->Stop();
  app.RunFor(0.3);
  player->Play(1);  // the stopped routine only ends when its frame's wait is over
  EXPECT_EQ(player->CurAnimID(), 0);
  // 0.2 + 0.3 + 0.5 s completes the 1 s wait of the stopped frame. Only then does the routine end
  // and free the player.
  app.RunFor(0.5);
  EXPECT_TRUE(player->m_AnimationDone);
  EXPECT_EQ(ends.Count(), 0);
  player->Play(1);
  EXPECT_EQ(player->CurAnimID(), 1);
  EXPECT_EQ(image->m_Sprite, Pic(2));
  EXPECT_TRUE(log().Lines().empty());

  // Deactivating the node ends the routine, so the player is free again when it comes back.
  player->Play(0);
  app.RunFor(0.1);
  player->GetNode()->SetActive(false);
  player->GetNode()->SetActive(true);
  EXPECT_TRUE(player->m_AnimationDone);
  player->Play(1);
  EXPECT_EQ(player->CurAnimID(), 1);

  // A play on an inactive node runs nothing (the engine warns), so it leaves the player idle.
  player->GetNode()->SetActive(false);
  player->Play(0);
  EXPECT_EQ(log().CountLevel(LogLevel::Warning), 1);
  // The player must not mark itself busy when no routine could start, or it would refuse later
  // plays forever.
  EXPECT_TRUE(player->m_AnimationDone);
  player->GetNode()->SetActive(true);
  player->Play(1);
  EXPECT_EQ(player->CurAnimID(), 1);
}

TEST_F(ImageAnimTest, PlayRightAfterAStopIsNotTakenUpByTheStoppedRoutine) {
  // The stopped routine (the player's first) wakes after 1 s; the new animation shows its first
  // frame for 5 s and must own the picture alone.
  const std::vector<SAnimation> anims{A({G(1, 1.0f)}), A({G(2, 5.0f), G(3, 5.0f)})};
  MakePlayer(anims);
  Node* bat = MakeNode("Bat");
  auto* renderer = bat->AddComponent<SpriteRenderer>();
  auto* batLibrary = bat->AddComponent<AnimFrameLibrary>();
  batLibrary->m_Anims = anims;
  auto* batAnim = bat->AddComponent<SpriteAnim>();
  batAnim->m_Library = batLibrary;
  batAnim->m_SpriteRenderer = renderer;
  app.Step();
  Recorder<int32_t> ends(player->m_AnimEndCallback);

  player->Play(0);
  batAnim->Play(0);
  app.RunFor(0.2);
  player->Stop();
  batAnim->Stop();
  // Stop resets the key to 0, and the next Play takes a nonzero one. The sleeping routine compares
  // keys when it wakes, so the new key must differ from the one that routine was started with.
  EXPECT_EQ(player->m_Key, 0);
  player->Play(1);
  batAnim->Play(1);
  EXPECT_NE(player->m_Key, 0);
  // This goes past the moment, 1 s after the first Play, when the stopped routine wakes. If it
  // continued with the new animation, the picture would move on too early.
  app.RunFor(1.5);
  EXPECT_EQ(image->m_Sprite, Pic(2));
  EXPECT_EQ(renderer->m_Sprite, Pic(2));
  // Animation 1 lasts 10 s and 10.5 s have now passed, so a second end from the stopped routine
  // would show up here.
  app.RunFor(9.0);
  EXPECT_EQ(ends.Values(), std::vector<int32_t>{1});
}

// A pause of the tick clock acts differently in the two timings. Normal timing lets the frame's
// wait run out and holds before the next frame, while smooth timing freezes the countdown.
TEST_F(ImageAnimTest, TickClockPauseHoldsTheShownFrame) {
  TickManager* clock = Make<TickManager>("TickManager");
  MakePlayer({A({G(1, 0.5f), G(2, 0.5f)})});
  player->m_GoWithTickManager = true;
  app.Step();
  Recorder<int32_t> ends(player->m_AnimEndCallback);

  player->Play(0);
  app.RunFor(0.25);
  clock->PauseTick(true);
  EXPECT_TRUE(player->Pause());
  app.RunFor(3.0);  // the frame's wait runs out, then the player holds
  EXPECT_EQ(image->m_Sprite, Pic(1));
  clock->PauseTick(false);
  // The 0.5 s wait had long run out during the pause, so the next picture comes one frame after
  // the clock resumes.
  EXPECT_EQ(FramesUntil([&] { return image->m_Sprite == Pic(2); }), 1);
  EXPECT_EQ(FramesUntil([&] { return ends.Count() > 0; }), 30);

  // Smooth timing: the countdown itself stands still.
  player->PlaySmooth(0);
  app.RunFor(0.25);
  clock->PauseTick(true);
  app.RunFor(3.0);
  EXPECT_EQ(image->m_Sprite, Pic(1));
  clock->PauseTick(false);
  // 15 of the 30 frames were counted before the pause, and the other 15 are still due after it.
  EXPECT_EQ(FramesUntil([&] { return image->m_Sprite == Pic(2); }), 15);
}

TEST_F(ImageAnimTest, PlayOnStartShowsTheFirstFrameOneSecondAfterTheFirstFrame) {
  MakePlayer({A({G(1, 0.1f)}), A({G(2, 0.1f)})});
  player->m_PlayOnStart = true;
  player->m_IndexToStart = 1;
  // One frame for the start itself plus 60 frames of waiting.
  EXPECT_EQ(FramesUntil([&] { return image->m_Sprite != nullptr; }), 61);
  EXPECT_EQ(image->m_Sprite, Pic(2));
  EXPECT_EQ(player->CurAnimID(), 1);
}

TEST_F(ImageAnimTest, BadRequestsLogAndChangeNothing) {
  ImageAnim* bare = MakeNode("Hero")->AddComponent<ImageAnim>();
  MakePlayer({A({G(1, 0.1f)})});
  app.Step();

  // The 9s are markers: a refused Play has to overwrite both results with 0, so a caller never
  // waits on a stale duration.
  float duration = 9.0f;
  float end = 9.0f;
  bare->Play(0, duration, end);
  EXPECT_EQ(duration, 0.0f);
  EXPECT_EQ(end, 0.0f);

  player->Play(0);
  app.RunFor(0.5);
  // With the picture cleared, a refused request that still showed a frame would be noticed.
  image->m_Sprite = nullptr;
  duration = end = 9.0f;
  player->Play(1, duration, end);
  player->Play(-1);
  // The stacked id is checked before anything plays, so the valid animation 0 does not start
  // either.
  player->PlayStack(0, 7);
  EXPECT_EQ(duration, 0.0f);
  EXPECT_EQ(end, 0.0f);
  EXPECT_EQ(image->m_Sprite, nullptr);
  EXPECT_TRUE(player->m_AnimationDone);
  EXPECT_EQ(log().Lines(), (std::vector<LogLine>{{LogLevel::Warning, "Hero has not a library assigned!"},
                                                 {LogLevel::Warning, "Animation ID not defined: 1"},
                                                 {LogLevel::Warning, "Animation ID not defined: -1"},
                                                 {LogLevel::Warning, "Animation ID not defined: 7"}}));
}

TEST_F(ImageAnimTest, FrameEffectsNeedAdvancedSettingsAndLastTheScaledFrame) {
  // The table starts empty because the frames refer to the particle emitter created below. It is
  // filled before the player's first frame.
  MakePlayer({});
  Node* n = player->GetNode();
  auto* move = n->AddComponent<ImageMove>();
  auto* scale = n->AddComponent<ImageScale>();
  auto* tint = n->AddComponent<ImageColor>();
  auto* rotate = n->AddComponent<ImageRotate>();
  auto* sparks = MakeNode("Sparks", n)->AddComponent<ParticleEmitter>();
  SAnimGoal fx = G(1, 0.5f);
  fx.m_AdvancedSettings = true;
  fx.m_UseOffset = true;
  fx.m_OffsetTo = {100.0f, 0.0f};
  fx.m_UseScale = true;
  fx.m_ScaleTo = {2.0f, 2.0f};
  fx.m_UseTint = true;
  fx.m_ColorFrom = Color::Red();
  fx.m_UseRotation = true;
  fx.m_RotateTo = {0.0f, 0.0f, 90.0f};
  fx.m_PlayParticles = true;
  fx.m_Particles = sparks;
  SAnimGoal plain = fx;  // the same effects, but not enabled
  plain.m_AdvancedSettings = false;
  plain.m_Sprite = Pic(2);
  // Both frames carry identical effects and differ only in the advanced flag and the picture, so a
  // missing effect on the second can only be due to the flag.
  library->m_Anims = {A({fx, plain})};
  player->m_LengthMultiplier = 2.0f;
  player->m_SetNativeSize = true;
  app.Step();

  player->Play(0);
  EXPECT_TRUE(sparks->IsPlaying());
  EXPECT_EQ(n->Size(), (Vector2{11.0f, 21.0f}));
  // The effects take over the scaled frame time, 0.5 s × 2, so they finish together with the
  // frame.
  EXPECT_FLOAT_EQ(move->m_AnimDuration, 1.0f);
  EXPECT_FLOAT_EQ(scale->m_AnimDuration, 1.0f);
  EXPECT_FLOAT_EQ(tint->m_AnimDuration, 1.0f);
  EXPECT_FLOAT_EQ(rotate->m_AnimDuration, 1.0f);
  app.RunFor(0.5);
  EXPECT_NEAR(n->LocalPosition().x, 100.0f * 31.0f / 60.0f, 1e-3f);  // the request's own frame counts
  // The key is kept to compare later: if it has not changed, the second frame made no new move
  // request.
  const uint8_t moveKey = move->m_Key;
  app.RunFor(0.5);  // the second frame starts and its effects stay off
  EXPECT_EQ(image->m_Sprite, Pic(2));
  EXPECT_EQ(n->Size(), (Vector2{12.0f, 22.0f}));
  EXPECT_EQ(move->m_Key, moveKey);
  // The first frame's effects keep their end values, since the plain frame neither restarts nor
  // resets them.
  EXPECT_FLOAT_EQ(n->LocalPosition().x, 100.0f);
  EXPECT_FLOAT_EQ(n->LocalScale().x, 2.0f);
  EXPECT_FLOAT_EQ(n->LocalRotation().z, 90.0f);
  EXPECT_EQ(image->m_Color, Color::White());
}

using SpriteAnimTest = PresentationTest;

// The sprite player has its own pause switch, which holds the shown frame without a tick clock.
TEST_F(SpriteAnimTest, PlaysOnTheRendererHoldsWhenPausedAndFollowsWithTheAfterAnimation) {
  Node* n = MakeNode("Bat");
  auto* renderer = n->AddComponent<SpriteRenderer>();
  auto* library = n->AddComponent<AnimFrameLibrary>();
  auto* bat = n->AddComponent<SpriteAnim>();
  SAnimation flap;
  flap.m_AnimGoals = {SAnimGoal{.m_Sprite = Pic(1), .m_Duration = 0.5f}, SAnimGoal{.m_Sprite = nullptr, .m_Duration = 0.5f}};
  flap.m_PlayAfterFinish = true;
  flap.m_AnimToPlayAfterFinish = 1;
  SAnimation rest;
  rest.m_AnimGoals = {SAnimGoal{.m_Sprite = Pic(3), .m_Duration = 0.2f}};
  library->m_Anims = {flap, rest};
  bat->m_Library = library;
  app.Step();

  bat->Play(7);  // ignored without a message
  EXPECT_EQ(renderer->m_Sprite, nullptr);
  float duration = 0.0f;
  float end = 0.0f;
  bat->Play(0, duration, end);
  EXPECT_EQ(bat->m_SpriteRenderer, renderer);  // filled by this form of Play
  EXPECT_EQ(renderer->m_Sprite, Pic(1));
  EXPECT_FLOAT_EQ(end, 1.0f);
  bat->Pause(true);
  app.RunFor(2.0);
  // The pause lasts 2 s, well beyond the frame's 0.5 s, and the picture must not change during it.
  EXPECT_EQ(renderer->m_Sprite, Pic(1));
  bat->Pause(false);
  app.Step();
  EXPECT_EQ(renderer->m_Sprite, nullptr);  // a frame without a picture clears it
  // The empty frame also lasts its full 0.5 s before the follow-up animation begins.
  app.RunFor(0.5);
  EXPECT_EQ(renderer->m_Sprite, Pic(3));
  EXPECT_EQ(bat->m_CurAnimID, 1);
  EXPECT_TRUE(log().Lines().empty());
}

}  // namespace
}  // namespace df::test
