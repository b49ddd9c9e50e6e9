// The stage core as the game assembles it, playing stages of the authored table.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "content/scene/StageCoreBuilder.h"
#include "core/GameManager.h"
#include "core/SaveDataManager.h"
#include "core/StageControl.h"
#include "core/StageManager.h"
#include "platform/base/PrefStore.h"
#include "platform/render/ParticleEmitter.h"
#include "support/SceneTest.h"
#include "vocabulary/TickManager.h"

namespace df::test {
namespace {

// Assembles the stage core in the test's scene and steps the app once before the test body runs.
// If building fails, the fatal assertion leaves SetUp before the empty optional is read, and
// GoogleTest skips the body.
class StageCoreTest : public SceneTest {
 protected:
  void SetUp() override {
    auto built = BuildStageCore(scene());
    ASSERT_TRUE(built.has_value());
    core = *built;
    app.Step();
  }
  StageCore core;
};

TEST_F(StageCoreTest, TheAuthoredStageTimesOutOnItsLastTick) {
  EXPECT_EQ(GameManager::Instance(), core.game);
  EXPECT_EQ(StageControl::Instance(), core.table);
  EXPECT_EQ(core.game->m_VictoryPopupDelay, 3.0f);
  const StageData& data = core.table->GetStageData(0, 0);
  core.game->SetupStageData(data);
  core.game->StartGame();
  EXPECT_EQ(core.game->Money(), data.m_InitialMoney);
  EXPECT_TRUE(core.embers->IsPlaying());

  // A tick takes one second, so stopping half a second early avoids landing on a tick's edge: a
  // stage of 120 ticks runs for 119.5 seconds and has counted 119. The next full second crosses
  // the last tick.
  app.RunFor(static_cast<double>(data.m_StageTicks) - 0.5);
  EXPECT_TRUE(core.game->OnGame());
  EXPECT_EQ(core.rules->m_CurStageTicks, data.m_StageTicks - 1);
  EXPECT_EQ(core.rules->m_Region, StageManager::StageRegion::BronzeMedal);
  app.RunFor(1.0);
  EXPECT_TRUE(core.game->IsGameOver());
  EXPECT_EQ(core.rules->m_CurStageTicks, data.m_StageTicks);
  EXPECT_FALSE(Prefs::HasKey("CC_1.1"));  // a loss counts nothing
}

TEST_F(StageCoreTest, AWinOnTheAuthoredStageIsCountedAndItsResultsFollowShortly) {
  const StageData& data = core.table->GetStageData(1, 0);
  ASSERT_EQ(data.m_Requirements[0].m_ReqType, RequirementType::Money);
  core.game->SetupStageData(data);
  core.game->StartGame();
  app.RunFor(10.0);
  // The second requirement must already be met here, so that the money added next is the last
  // thing missing and wins at once, without another step.
  ASSERT_TRUE(core.rules->EvaluateRequirement(data.m_Requirements[1].m_ReqType, data.m_Requirements[1].m_Value));
  core.game->AddMoney(data.m_Requirements[0].m_Value);
  EXPECT_TRUE(core.game->IsGameOver());
  EXPECT_FALSE(core.embers->IsPlaying());
  // The keys count worlds and stages from one: GetStageData(1, 0) is stored under 2.1.
  EXPECT_EQ(Prefs::GetInt("CC_2.1"), 1);
  EXPECT_EQ(Prefs::GetInt("FGM_2.1"), 1);  // won in the gold region
  EXPECT_TRUE(core.game->IsInvoking());
  // Just past the victory popup delay of 3 seconds, so the pending call has run.
  app.RunFor(3.1);
  EXPECT_FALSE(core.game->IsInvoking());
}

TEST(StageCoreBroken, ABrokenTableBuildsNothing) {
  HeadlessApp app;
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("darkflock-broken-" + std::to_string(::getpid()) + ".json");
  // The empty stage list is accepted; the extra field is the only error.
  std::ofstream(file) << R"({"m_StageWorlds": [{"m_Stages": [], "m_Extra": 1}]})";
  EXPECT_FALSE(BuildStageCore(app.GetScene(), {.stageTable = file}).has_value());
  EXPECT_EQ(app.GetScene().RootCount(), 0);
  EXPECT_EQ(app.CapturedLog().Count(file.string() + ": world 0: field 'm_Extra': unknown field"), 1);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace df::test
