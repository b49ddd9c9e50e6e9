#pragma once
// RunProgram: runs one RunPlan — the backend opened, the game's scene built, its input given
// (the player, a bot, a tape), its frames run until the plan's end through one loop, and the run
// finished: the result line of a stage, the recording written, a replay's end checked against its
// recorded hash, the picture written.

#include <vector>

#include "app/CommandLine.h"
#include "app/RunPlan.h"
#include "run/ReplayFile.h"

namespace df {

/// Runs _plan, made from _line (which names the saved progress, the seed, the window and the
/// recording), with the stage table _stages (read once by the program) and the replay being
/// played (nullptr: none). Answers the program's exit code.
int RunProgram(const RunPlan& _plan, const CommandLine& _line, const Replay* _replay,
               const std::vector<StageWorld>& _stages);

}  // namespace df
