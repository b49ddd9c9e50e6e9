// The boost mini-game on the real stage scene, played with real taps on its button: a hit
// lights a vessel and goes on without resetting the pointer, a miss puts out a vessel and stops
// the game for a second, the win takes m_BoostTicks off every running search once per round and
// gives the seer its boosted look for five seconds. Then the layouts' authoring operations.

#include <cmath>

#include "SeerFixture.h"
#include "platform/base/Log.h"
#include "records/BoostData.h"
#include "summoning/BoostGear.h"
#include "summoning/Vessel.h"
#include "support/Recorder.h"

namespace df::test {
namespace {

using Look = SeerContractor::SeerLibraryID;

class BoostFixture : public SeerFixture {
 protected:
  void SetUp() override {
    SeerFixture::SetUp();
    boost = stage.seer.boost;
    gear = boost->m_Gear;
    // One known layout: two zones of tolerance 10 at 0 and at 50 on a bar of half-width 100.
    BoostData layout;
    layout.m_HalfWidth = 100.0f;
    layout.m_InitialPoiterPos = -100.0f;
    layout.m_MoveSpeed = 120.0f;
    layout.m_LayerInfo = {{.m_TargetTolerance = 10.0f, .m_InitialTargetPos = 0.0f},
                          {.m_TargetTolerance = 10.0f, .m_InitialTargetPos = 50.0f}};
    boost->m_BoostData = {layout};
  }

  /// A stage with the boost and a free first round; the slots search long (the gas mask: 28).
  void PlayBoostStage(MinionType _kind = MinionType::PremiumGasMask) {
    StageData data = MakeStage();
    data.m_InitFreeMinions = true;
    data.m_EnableSearchBoost = true;
    data.m_InitialSetupForTV = {_kind, _kind, _kind, _kind};
    Play(data);
    ASSERT_TRUE(RunToSearching());
    ASSERT_TRUE(app.RunUntil([&] { return boost->m_Interactable && stage.seer.boostButton->m_Interactable; }, 2.0));
  }

  /// Waits until the pointer is within _within of _at, then taps the boost button.
  void PressAt(float _at, float _within = 2.0f) {
    ASSERT_TRUE(app.RunUntil([&] { return std::fabs(gear->m_PointerPos - _at) <= _within; }, 10.0));
    ASSERT_TRUE(app.TapNode(stage.seer.boostButton->GetNode()));
  }

  int Light(int _vessel) const { return boost->m_LayerVessels[static_cast<size_t>(_vessel)]->m_LightAnim->CurAnimID(); }

  SearchBoost* boost = nullptr;
  BoostGear* gear = nullptr;
};

TEST_F(BoostFixture, AHitLightsAVesselAndTheNextLayerGoesOnFromWhereThePointerStopped) {
  PlayBoostStage();
  EXPECT_EQ(SeerLook(), Look(Look::SearchOutline));
  EXPECT_FLOAT_EQ(gear->m_PointerPos, -100.0f + 0.0f);  // a fresh layer starts at the start...
  PressAt(-4.0f);
  EXPECT_EQ(boost->m_Layer, 1);
  EXPECT_EQ(Light(0), 1);
  // ...and the next one keeps the pointer's place and direction.
  EXPECT_TRUE(gear->m_RightDir);
  EXPECT_FLOAT_EQ(gear->m_TargetPos, 50.0f);
  EXPECT_LT(gear->m_PointerPos, 10.0f);
  EXPECT_TRUE(boost->m_Interactable);
}

TEST_F(BoostFixture, AMissPutsOutTheLastVesselAndStopsTheGameForOneSecond) {
  PlayBoostStage();
  PressAt(-2.0f);
  ASSERT_EQ(boost->m_Layer, 1);
  // A miss on layer 1 (one vessel lit) puts that vessel out and replays layer 0.
  PressAt(-60.0f, 3.0f);
  EXPECT_EQ(boost->m_Layer, 0);
  EXPECT_EQ(Light(0), 2);
  EXPECT_EQ(gear->m_TargetErrorAnim->CurAnimID(), 1);
  EXPECT_FALSE(gear->m_Animate);
  const float stoppedAt = gear->m_PointerPos;
  app.RunFor(0.5);
  app.TapNode(stage.seer.boostButton->GetNode());  // ignored during the penalty
  EXPECT_EQ(boost->m_Layer, 0);
  EXPECT_FLOAT_EQ(gear->m_PointerPos, stoppedAt);
  ASSERT_TRUE(app.RunUntil([&] { return boost->m_Interactable; }, 1.0));
  EXPECT_FLOAT_EQ(gear->m_TargetPos, 0.0f);
  EXPECT_LT(gear->m_PointerPos, -95.0f);  // restarted from its start, moving right
  EXPECT_TRUE(gear->m_RightDir);

  // A miss on the first layer stays on it and still puts out the first vessel.
  PressAt(-70.0f, 3.0f);
  EXPECT_EQ(boost->m_Layer, 0);
  EXPECT_EQ(Light(0), 2);
}

TEST_F(BoostFixture, WinningTakesTheBoostTicksOffEverySearchOncePerRound) {
  PlayBoostStage();
  Recorder<> won(boost->OnBoostSucceededCallback);
  RunTicks(1);
  ASSERT_EQ(Screen(0)->m_SearchTicks, 27);
  PressAt(-2.0f);
  PressAt(48.0f);
  ASSERT_EQ(won.Count(), 1);
  for (const SearchMonitor* s : stage.seer.screens) EXPECT_EQ(s->m_SearchTicks, 27 - 5);
  EXPECT_EQ(Anim(Screen(0)->m_FrameGlow), 0);
  EXPECT_EQ(SeerLook(), Look(Look::Boost));
  EXPECT_TRUE(seer->m_Boosted);
  EXPECT_FALSE(boost->m_Interactable);
  // The game is won for this round: further presses change nothing.
  app.TapNode(stage.seer.boostButton->GetNode());
  app.TapNode(stage.seer.boostButton->GetNode());
  EXPECT_EQ(won.Count(), 1);
  EXPECT_EQ(Screen(3)->m_SearchTicks, 22);
  // A selection no longer changes the boosted look.
  game->MinionIsSelected(true);
  EXPECT_EQ(SeerLook(), Look(Look::Boost));
  game->MinionIsSelected(false);

  // Five seconds later the seer searches on without the game.
  app.RunFor(4.9);
  EXPECT_EQ(SeerLook(), Look(Look::Boost));
  EXPECT_TRUE(boost->m_Initialized);
  app.RunFor(0.2);
  EXPECT_EQ(SeerLook(), Look(Look::SearchNoBoost));
  EXPECT_FALSE(boost->m_Initialized);
}

TEST_F(BoostFixture, ASelectedMinionTurnsTheBoostButtonOffUntilItIsReleased) {
  PlayBoostStage();
  game->MinionIsSelected(true);
  EXPECT_FALSE(stage.seer.boostButton->m_Interactable);
  EXPECT_EQ(SeerLook(), Look(Look::Search));
  EXPECT_FALSE(Screen(0)->m_SearchBtn->m_Interactable);
  game->MinionIsSelected(false);
  EXPECT_TRUE(stage.seer.boostButton->m_Interactable);
  EXPECT_EQ(SeerLook(), Look(Look::SearchOutline));
}

TEST_F(BoostFixture, ABoostedLookOfAnEarlierRoundEndsQuietlyInTheNextRound) {
  PlayBoostStage(MinionType::Generic);
  PressAt(-2.0f);
  PressAt(48.0f);
  ASSERT_TRUE(seer->m_Boosted);
  // 4-tick searches less 5: all found on the next tick. Call the four souls and buy a new round.
  RunTicks(1);
  ASSERT_TRUE(AllScreens(SearchState::Found));
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(app.TapNode(Screen(i)->GetNode()));
  ASSERT_EQ(seer->State(), Seer::Waiting);
  for (int i = 0; i < 4; ++i) seer->SetupSlot(i, static_cast<int>(MinionType::PremiumGasMask), true);  // long searches
  ASSERT_TRUE(app.TapNode(stage.seer.dispenser->GetNode()));
  ASSERT_EQ(seer->State(), Seer::Searching);
  EXPECT_FALSE(seer->m_Boosted);
  const std::string late = "SeerContractor: the boosted look of an earlier round is over; ignored";
  ASSERT_TRUE(app.RunUntil([&] { return log().Contains(late); }, 6.0));
  EXPECT_EQ(log().Count(late), 1);
  EXPECT_EQ(SeerLook(), Look(Look::SearchOutline));  // the new round's look is left alone
}

TEST(BoostData, FixValuesMovesEveryZoneWholeOntoTheBar) {
  BoostData data;
  data.m_HalfWidth = 100.0f;
  data.m_LayerInfo = {{10.0f, 95.0f}, {10.0f, -120.0f}, {20.0f, 30.0f}, {10.0f, 90.0f}};
  data.FixValues();
  EXPECT_FLOAT_EQ(data.m_LayerInfo[0].m_InitialTargetPos, 90.0f);
  EXPECT_FLOAT_EQ(data.m_LayerInfo[1].m_InitialTargetPos, -90.0f);
  EXPECT_FLOAT_EQ(data.m_LayerInfo[2].m_InitialTargetPos, 30.0f);
  EXPECT_FLOAT_EQ(data.m_LayerInfo[3].m_InitialTargetPos, 90.0f);
}

TEST(BoostData, CalcDurationIsThePerfectGame) {
  BoostData data;
  data.m_HalfWidth = 100.0f;
  data.m_InitialPoiterPos = -100.0f;
  data.m_MoveSpeed = 50.0f;
  // To 40 (the first zone's left edge: 140), stays (inside the second), then behind it: to the
  // right end and back to the third zone's right edge (60 + 90).
  data.m_LayerInfo = {{10.0f, 50.0f}, {20.0f, 50.0f}, {10.0f, 0.0f}};
  data.CalcDuration();
  EXPECT_FLOAT_EQ(data.m_MinDuration, (140.0f + 0.0f + 150.0f) / 50.0f);
}

}  // namespace
}  // namespace df::test
