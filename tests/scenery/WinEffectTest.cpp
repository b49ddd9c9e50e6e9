#include "SceneryFixture.h"

namespace df::test {
namespace {

class WinEffect : public SceneryFixture {};

// A victory plays the win particles and the white flash; the next stage's set-up stops and
// clears them.
TEST_F(WinEffect, AVictoryCelebratesUntilTheNextStage) {
  StageData data = WorldStage(1);
  data.m_Requirements = {{.m_ReqType = RequirementType::Money, .m_Value = 10}};
  Play(data);
  for (ParticleEmitter* p : scenery.winFx->m_WinParticles) EXPECT_FALSE(p->IsPlaying());
  game->AddMoney(10);
  ASSERT_TRUE(game->IsGameOver());
  for (ParticleEmitter* p : scenery.winFx->m_WinParticles) EXPECT_TRUE(p->IsPlaying());
  EXPECT_NE(scenery.winFx->m_WhiteFlash->m_Key, 0);
  EXPECT_EQ(scenery.winFx->m_WhiteFlash->CurAnimID(), 0);
  app.RunFor(0.05);
  EXPECT_GT(scenery.winFx->m_WhiteFlash->m_Renderer->m_Color.a, 0.0f);  // the flash is lit
  app.RunFor(1.0);
  EXPECT_NEAR(scenery.winFx->m_WhiteFlash->m_Renderer->m_Color.a, 0.0f, 1e-4f);  // and gone
  int alive = 0;
  for (ParticleEmitter* p : scenery.winFx->m_WinParticles) alive += p->ParticleCount();
  EXPECT_GT(alive, 0);
  // The camera stays on the ground for a win.
  EXPECT_TRUE(StageCamera::OnSmoothTop.Empty());

  game->SetupStageData(WorldStage(1));
  for (ParticleEmitter* p : scenery.winFx->m_WinParticles) {
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_EQ(p->ParticleCount(), 0);
  }
}

}  // namespace
}  // namespace df::test
