#include "SceneryFixture.h"

namespace df::test {
namespace {

class GodAppearance : public SceneryFixture {
 protected:
  Image* Part(const std::string& _name) const { return scenery.root->Find("God/" + _name)->Get<Image>(); }
  bool EyeShown() const { return scenery.appearance->m_Eye->IsEnabled(); }
  std::vector<Vector2> CloudPositions() const {
    std::vector<Vector2> out;
    for (Node* c : {scenery.clouds->m_Cloud_RT, scenery.clouds->m_Cloud_LT, scenery.clouds->m_Cloud_RM, scenery.clouds->m_Cloud_LM,
                    scenery.clouds->m_Cloud_RB, scenery.clouds->m_Cloud_LB, scenery.clouds->m_Cloud_T}) {
      out.push_back(c->AnchoredPosition());
    }
    return out;
  }
};

// Each stage's god shows its own pictures; an id beyond a part's gallery keeps that part's
// picture.
TEST_F(GodAppearance, EachStageSetsItsGodsLook) {
  for (int god = 0; god < 4; ++god) {
    game->SetupStageData(WorldStage(god));
    EXPECT_EQ(scenery.boss->m_GodID, god);
    EXPECT_EQ(Part("Head")->m_Sprite, scenery_art::GodHead(Art(), god));
    EXPECT_EQ(Part("Body")->m_Sprite, scenery_art::GodBody(Art(), god));
    EXPECT_EQ(Part("Eye")->m_Sprite, scenery_art::GodEye(Art(), god));
  }
  scenery.root->Find("God/Head")->Get<SwitchToPart>()->m_Gallery.resize(2);
  scenery.boss->SetupMonster(3);
  EXPECT_EQ(Part("Head")->m_Sprite, scenery_art::GodHead(Art(), 3));  // kept from the last god
  scenery.boss->SetupMonster(1);
  EXPECT_EQ(Part("Head")->m_Sprite, scenery_art::GodHead(Art(), 1));
  EXPECT_EQ(scenery.appearance->m_MonsterID, 1);
}

// A loss: the god's parts play its animation, the clouds part, the eye opens 1.5 s after the
// loss and the defeat results open about 2.6 s after it — not before.
TEST_F(GodAppearance, TheGodAppearsBeforeTheDefeatResults) {
  Play(WorldStage(2));
  const std::vector<Vector2> closed = CloudPositions();
  const double lostAt = Time::Now();
  game->EndGame(EndType::TimeOut);
  for (ImageAnim* part : scenery.appearance->m_AnimParts) EXPECT_EQ(part->CurAnimID(), 2);
  EXPECT_FALSE(EyeShown());
  EXPECT_TRUE(scenery.boss->GodShout->IsPlaying());

  const double eyeAt = SecondsUntil([&] { return EyeShown(); });
  EXPECT_NEAR(eyeAt, 1.5, 1.5 / 60.0);
  EXPECT_TRUE(results->setups.empty());
  ASSERT_GE(SecondsUntil([&] { return !results->setups.empty(); }), 0.0);
  EXPECT_NEAR(Time::Now() - lostAt, 2.6, 3.0 / 60.0);
  EXPECT_EQ(results->setups, (std::vector<std::pair<int, int>>{{1, 0}}));  // defeat, gold region
  // Open: the side clouds have moved out to their destinations, the top one up, tinted.
  const std::vector<Vector2> open = CloudPositions();
  EXPECT_FLOAT_EQ(open[0].x, scenery.clouds->m_Cloud_RT_Dest);
  EXPECT_FLOAT_EQ(open[5].x, scenery.clouds->m_Cloud_LB_Dest);
  EXPECT_FLOAT_EQ(open[6].y, scenery.clouds->m_Cloud_T_Dest);
  EXPECT_FLOAT_EQ(open[6].x, closed[6].x);
  EXPECT_EQ(scenery.clouds->m_Cloud.front()->m_Color, scenery.clouds->m_CloudTint);
  EXPECT_EQ(scenery.clouds->m_Dimmer->m_Color, scenery.clouds->m_DimmerFinalColor);
}

// The next stage's set-up closes the clouds again, restores their colour and hides the eye.
TEST_F(GodAppearance, ANewStageAfterALossResetsTheSky) {
  Play(WorldStage(0));
  const std::vector<Vector2> closed = CloudPositions();
  game->EndGame(EndType::TimeOut);
  app.RunFor(3.0);
  ASSERT_TRUE(EyeShown());
  game->SetupStageData(WorldStage(1));
  EXPECT_FALSE(EyeShown());
  EXPECT_EQ(CloudPositions(), closed);
  for (Image* cloud : scenery.clouds->m_Cloud) EXPECT_EQ(cloud->m_Color, scenery.clouds->m_InitialColor);
  EXPECT_EQ(scenery.clouds->m_Dimmer->m_Color, scenery.clouds->m_DimmerBaseColor);
  for (ImageAnim* part : scenery.appearance->m_AnimParts) EXPECT_EQ(part->m_Key, 0) << part->Name();
}

// A stage set up again right after a loss, before the eye has opened, keeps the eye shut.
TEST_F(GodAppearance, AnEyeStillWaitingStaysShutAfterASetUp) {
  Play(WorldStage(0));
  game->EndGame(EndType::TimeOut);
  app.RunFor(0.5);
  game->SetupStageData(WorldStage(0));
  app.RunFor(2.0);
  EXPECT_FALSE(EyeShown());
}

// A second opening supersedes the first: the results are asked for once, by the newer one.
TEST_F(GodAppearance, ASecondOpeningSupersedesTheFirst) {
  scenery.clouds->OpenClouds();
  app.RunFor(1.0);
  scenery.clouds->OpenClouds();
  const double seconds = SecondsUntil([&] { return !results->setups.empty(); });
  EXPECT_NEAR(seconds, 2.6, 3.0 / 60.0);
  app.RunFor(3.0);
  EXPECT_EQ(results->setups.size(), 1u);
}

}  // namespace
}  // namespace df::test
