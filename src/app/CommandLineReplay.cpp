/*
 * Carries the options that shape a run between the command line and a replay. One direction
 * collects them from the line; the other lets the replay fill the line, after refusing a line that
 * asks for something different.
 */
#include "app/CommandLineReplay.h"

namespace df {

namespace {
// Back to the 1-based form the user types: (0, 3) gives "1.4".
std::string StageName(int _world, int _stage) {
  return _world < 0 ? "none" : std::to_string(_world + 1) + "." + std::to_string(_stage + 1);
}
}  // namespace

ReplayOptions ReplayOptionsOf(const CommandLine& _line) {
  return {.stageWorld = _line.stageWorld,
          .stageIndex = _line.stageIndex,
          .lang = _line.lang,
          .windowWidth = _line.windowWidth,
          .windowHeight = _line.windowHeight,
          .autoplay = _line.autoplay};
}

// Without --seed the run gets 1, not a random seed; an explicit 0 is kept.
uint64_t SeedOf(const CommandLine& _line) { return _line.seed.value_or(1); }

// Returns an empty string on success. Every comparison comes before the first write, so a refused
// line is left unchanged.
std::string TakeReplayOptions(const Replay& _replay, CommandLine& _line) {
  const ReplayOptions& o = _replay.options;
  if (_line.seed && *_line.seed != _replay.seed) {
    return "--seed " + std::to_string(*_line.seed) + " differs from the replay's seed " + std::to_string(_replay.seed);
  }
  if (_line.stageWorld >= 0 && (_line.stageWorld != o.stageWorld || _line.stageIndex != o.stageIndex)) {
    return "--stage " + StageName(_line.stageWorld, _line.stageIndex) + " differs from the replay's stage " +
           StageName(o.stageWorld, o.stageIndex);
  }
  if (!_line.lang.empty() && _line.lang != o.lang) {
    return "--lang " + _line.lang + " differs from the replay's language " + (o.lang.empty() ? "(the system's)" : o.lang);
  }
  _line.seed = _replay.seed;
  _line.stageWorld = o.stageWorld;
  _line.stageIndex = o.stageIndex;
  _line.lang = o.lang;
  // A window size on the line is no conflict: it wins over the replay's.
  if (!_line.windowGiven) {
    _line.windowWidth = o.windowWidth;
    _line.windowHeight = o.windowHeight;
  }
  return {};
}

}  // namespace df
