#include "app/RunPlan.h"

namespace df {

RunPlan PlanRun(const CommandLine& _line, const std::vector<StageWorld>& _stages) {
  RunPlan plan;
  plan.backend = !_line.screenshot.empty() ? RunBackend::Picture
                 : _line.headless          ? RunBackend::Headless
                                           : RunBackend::Window;
  plan.input = !_line.replay.empty() ? RunInput::Tape : _line.autoplay ? RunInput::Bot : RunInput::Player;
  // The command line took only known words.
  ParsePlayerKind(_line.player, plan.player);
  ParseLeftAlone(_line.leaveAlone, plan.leaveAlone);
  plan.holdResults = _line.holdResults;
  plan.botTrace = _line.botTrace;
  plan.frames = _line.quitAfterFrames;
  plan.world = _line.stageWorld;
  plan.stage = _line.stageIndex;
  const bool stage = plan.world >= 0;
  switch (plan.backend) {
    case RunBackend::Window:
      // A replay's player closes the window at the tape's end.
      plan.until = plan.input == RunInput::Tape ? RunUntil::TapeEnd : RunUntil::Closed;
      break;
    case RunBackend::Headless:
      // The bot plays at thirty frames a second, a phone's pace: the game counts in ticks, and a
      // recording keeps each frame's step.
      if (plan.input == RunInput::Bot) plan.step = 1.0 / 30.0;
      if (plan.input == RunInput::Tape) {
        plan.until = RunUntil::TapeEnd;
      } else if (plan.input == RunInput::Bot && stage) {
        // Past the descent and the whole time limit the stage has, with room to spare.
        const StageData& data = _stages[static_cast<size_t>(plan.world)].m_Stages[static_cast<size_t>(plan.stage)];
        plan.until = RunUntil::StageEnd;
        plan.seconds = 30.0 + static_cast<double>(data.m_StageTicks) * 2.0;
      } else if (plan.input == RunInput::Bot) {
        plan.until = RunUntil::MapStages;
        plan.mapStages = plan.holdResults ? 1 : kHeadlessMapStages;
        plan.seconds = kHeadlessMapSeconds;
      } else {
        plan.until = RunUntil::Seconds;
        plan.seconds = kHeadlessSeconds;
      }
      break;
    case RunBackend::Picture:
      plan.picture = _line.screenshot;
      plan.pictureAt = _line.screenshotAt;
      if (plan.holdResults) {
        plan.until = RunUntil::Results;
        plan.seconds = kHeadlessMapSeconds;
      } else {
        plan.until = RunUntil::Seconds;
        plan.seconds = plan.pictureAt;
      }
      break;
  }
  return plan;
}

}  // namespace df
