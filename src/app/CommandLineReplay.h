#pragma once
// Between the command line and a replay file: the options a recording keeps, and the options a
// replay brings back.

#include <string>

#include "app/CommandLine.h"
#include "run/ReplayFile.h"

namespace df {

/// The options of _line that a recording keeps (the seed apart: it is the replay's own field).
ReplayOptions ReplayOptionsOf(const CommandLine& _line);
/// The seed a run of _line uses.
uint64_t SeedOf(const CommandLine& _line);

/// Takes the seed and the options of _replay into _line. A seed, stage or language given on the
/// line must agree with the replay's (the run would not repeat otherwise): the answer is then
/// the message naming the option, and empty when all agree. --window, when given, wins (the
/// pointer positions are in game-area units), else the replay's size is used. The bot is not
/// switched on again: its input is on the tape.
std::string TakeReplayOptions(const Replay& _replay, CommandLine& _line);

}  // namespace df
