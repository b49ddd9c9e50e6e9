#include "SceneryFixture.h"

namespace df::test {
namespace {

class Lightning : public SceneryFixture {
 protected:
  int Active() const {
    int n = 0;
    for (LightningBolt* bolt : scenery.lightning->m_Bolts) n += bolt->m_BoltActive ? 1 : 0;
    return n;
  }
  /// Bolts fired and sky flashes since the last call.
  struct Strikes {
    int bolts;
    int flashes;
  };
  Strikes Take() {
    Strikes s{0, 0};
    for (size_t i = 0; i < scenery.lightning->m_Bolts.size(); ++i) {
      LightningBolt* bolt = scenery.lightning->m_Bolts[i];
      if (bolt->m_BoltActive && bolt->m_BoltETA == 0.0f) ++s.bolts;
    }
    ImageAnim* flash = scenery.lightning->m_LightningAnim;
    if (flash->m_Key != m_LastFlashKey && flash->m_Key != 0) ++s.flashes;
    m_LastFlashKey = flash->m_Key;
    return s;
  }
  uint8_t m_LastFlashKey = 0;
};

// The god's lightning strikes when the stage starts, at each medal lost and at the time-out:
// every bolt and a flash of the sky each time.
TEST_F(Lightning, StrikesAtTheStartAtEachMedalLossAndAtTheTimeOut) {
  const int bolts = static_cast<int>(scenery.lightning->m_Bolts.size());
  ASSERT_EQ(bolts, def.bolts);
  Play(WorldStage(0, 6, 2, 4));
  Strikes s = Take();
  EXPECT_EQ(s.bolts, bolts);
  EXPECT_EQ(s.flashes, 1);
  struct Case {
    int tick;
    bool strikes;
  } ticks[] = {{1, false}, {2, true}, {3, false}, {4, true}, {5, false}, {6, true}};
  for (const Case& c : ticks) {
    SCOPED_TRACE(c.tick);
    ASSERT_TRUE(app.RunUntil([&] { return rules->m_CurStageTicks >= c.tick; }, 5.0));
    s = Take();
    EXPECT_EQ(s.bolts, c.strikes ? bolts : 0);
    EXPECT_EQ(s.flashes, c.strikes ? 1 : 0);
  }
  EXPECT_TRUE(game->IsGameOver());
}

// A bolt stays opaque 0.2 s and fades out over the next 0.2 s; a strike within that time is
// dropped (no more than three flashes a second): the sky does not flash again and the fading
// bolts stay as they are.
TEST_F(Lightning, FadingBoltsAreNotRestarted) {
  LightningBolt* bolt = scenery.lightning->m_Bolts[0];
  scenery.lightning->GenerateBolts(-1);
  const std::vector<Vector3> path = bolt->m_Bolt->m_Positions;
  ASSERT_EQ(path.size(), 10u);
  EXPECT_EQ(path.front().y, 350.0f);
  EXPECT_EQ(path.back().y, 0.0f);
  app.RunFor(0.15);
  EXPECT_FLOAT_EQ(bolt->m_Bolt->m_StartColor.a, 1.0f);
  Take();
  scenery.lightning->GenerateBolts(-1);
  EXPECT_EQ(Take().flashes, 0);
  EXPECT_EQ(bolt->m_Bolt->m_Positions, path);
  EXPECT_GT(bolt->m_BoltETA, 0.0f);
  app.RunFor(0.15);
  EXPECT_GT(bolt->m_Bolt->m_StartColor.a, 0.0f);
  EXPECT_LT(bolt->m_Bolt->m_StartColor.a, 1.0f);
  app.RunFor(0.12);
  EXPECT_EQ(Active(), 0);
  EXPECT_FLOAT_EQ(bolt->m_Bolt->m_EndColor.a, 0.0f);
  scenery.lightning->GenerateBolts(-1);
  EXPECT_EQ(Active(), def.bolts);
  EXPECT_NE(bolt->m_Bolt->m_Positions, path);
}

// Every bolt slants from its top end toward the middle of its area, 50 to 250 units across.
TEST_F(Lightning, BoltsSlantTowardTheMiddle) {
  for (int i = 0; i < 40; ++i) {
    scenery.lightning->GenerateBolts(-1);
    for (LightningBolt* bolt : scenery.lightning->m_Bolts) {
      const float offset = bolt->m_WorldOffset.x;
      const Vector3 top = bolt->m_Bolt->m_Positions.front();
      const Vector3 bottom = bolt->m_Bolt->m_Positions.back();
      EXPECT_GE(top.x, offset - 300.0f);
      EXPECT_LT(top.x, offset + 300.0f);
      const float slant = top.x < 0.0f ? bottom.x - offset : offset - bottom.x;
      EXPECT_GE(slant, 50.0f);
      EXPECT_LT(slant, 250.0f);
    }
    app.RunFor(0.45);
  }
}

// Amounts the lightning does not support are logged; at most every bolt fires and the sky
// flashes in every case.
TEST_F(Lightning, UnsupportedAmountsAreLogged) {
  struct Case {
    int amount;
    int fired;
    bool logged;
  } cases[] = {{0, 0, true}, {1, 1, false}, {2, 2, false}, {3, 3, true}, {7, 3, true}, {-1, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    log().Clear();
    Take();
    scenery.lightning->GenerateBolts(c.amount);
    EXPECT_EQ(Active(), c.fired);
    EXPECT_EQ(Take().flashes, 1);
    EXPECT_EQ(log().Contains("ERROR: Amount of bolts not supported: " + std::to_string(c.amount)), c.logged);
    app.RunFor(0.5);
  }
}

}  // namespace
}  // namespace df::test
