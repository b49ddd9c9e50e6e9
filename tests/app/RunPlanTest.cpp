#include <gtest/gtest.h>

#include "app/RunPlan.h"

namespace df::test {
namespace {

// Two worlds, the second one's third stage 90 ticks long.
std::vector<StageWorld> Table() {
  std::vector<StageWorld> worlds(2);
  for (StageWorld& world : worlds) world.m_Stages.resize(3);
  worlds[1].m_Stages[2].m_StageTicks = 90;
  return worlds;
}

RunPlan Plan(std::vector<std::string> _args) {
  const CommandLineResult r = ParseCommandLine(_args);
  EXPECT_TRUE(r.Ok()) << r.error;
  CommandLine line = r.options;
  if (!line.replay.empty()) line.stageWorld = line.stageIndex = -1;  // as a replay's own options would set
  return PlanRun(line, Table());
}

TEST(RunPlan, EachLineGetsItsBackendInputAndEnd) {
  const struct {
    std::vector<std::string> args;
    RunBackend backend;
    RunInput input;
    RunUntil until;
    double seconds;
    double step;
  } cases[] = {
      {{}, RunBackend::Window, RunInput::Player, RunUntil::Closed, 0.0, 1.0 / 60.0},
      {{"--autoplay"}, RunBackend::Window, RunInput::Bot, RunUntil::Closed, 0.0, 1.0 / 60.0},
      {{"--replay", "r.dfr"}, RunBackend::Window, RunInput::Tape, RunUntil::TapeEnd, 0.0, 1.0 / 60.0},
      {{"--headless"}, RunBackend::Headless, RunInput::Player, RunUntil::Seconds, kHeadlessSeconds, 1.0 / 60.0},
      {{"--headless", "--replay", "r.dfr"}, RunBackend::Headless, RunInput::Tape, RunUntil::TapeEnd, 0.0, 1.0 / 60.0},
      // the bot's stage: the descent, the stage's 90 ticks twice over, room to spare; a phone's pace
      {{"--headless", "--autoplay", "--stage", "2.3"}, RunBackend::Headless, RunInput::Bot, RunUntil::StageEnd,
       30.0 + 180.0, 1.0 / 30.0},
      {{"--headless", "--autoplay"}, RunBackend::Headless, RunInput::Bot, RunUntil::MapStages, kHeadlessMapSeconds,
       1.0 / 30.0},
      {{"--screenshot", "s.png", "--at", "2.5"}, RunBackend::Picture, RunInput::Player, RunUntil::Seconds, 2.5,
       1.0 / 60.0},
      {{"--screenshot", "s.png", "--autoplay", "--hold-results"}, RunBackend::Picture, RunInput::Bot,
       RunUntil::Results, kHeadlessMapSeconds, 1.0 / 60.0},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    const RunPlan plan = Plan(c.args);
    EXPECT_EQ(plan.backend, c.backend);
    EXPECT_EQ(plan.input, c.input);
    EXPECT_EQ(plan.until, c.until);
    EXPECT_DOUBLE_EQ(plan.seconds, c.seconds);
    EXPECT_DOUBLE_EQ(plan.step, c.step);
  }
}

TEST(RunPlan, CarriesTheStageThePictureTheTraceAndTheFrameLimit) {
  const RunPlan shot = Plan({"--stage", "1.2", "--screenshot", "s.png", "--at", "4"});
  EXPECT_EQ(shot.world, 0);
  EXPECT_EQ(shot.stage, 1);
  EXPECT_EQ(shot.picture, "s.png");
  EXPECT_DOUBLE_EQ(shot.pictureAt, 4.0);
  // From the map on the bot plays three stages, or stays on the first results when held there.
  EXPECT_EQ(Plan({"--headless", "--autoplay"}).mapStages, kHeadlessMapStages);
  const RunPlan held = Plan({"--headless", "--autoplay", "--hold-results", "--bot-trace"});
  EXPECT_EQ(held.mapStages, 1);
  EXPECT_TRUE(held.holdResults);
  EXPECT_TRUE(held.botTrace);
  EXPECT_EQ(Plan({"--headless", "--autoplay"}).player, PlayerKind::Expert);
  const RunPlan human = Plan({"--headless", "--autoplay", "human", "--leave-alone", "truck"});
  EXPECT_EQ(human.input, RunInput::Bot);
  EXPECT_EQ(human.player, PlayerKind::Human);
  EXPECT_EQ(human.leaveAlone, LeftAlone::Truck);
  EXPECT_EQ(Plan({"--quit-after-frames", "1"}).frames, 1);
  EXPECT_EQ(Plan({}).frames, 0);
  EXPECT_EQ(Plan({}).world, -1);
}

}  // namespace
}  // namespace df::test
