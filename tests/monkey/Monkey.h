#pragma once
// The monkey: a seeded random player that drives the whole game (intro, map, briefings, stages,
// results, options, pause) through the input system — taps on the buttons shown and anywhere,
// drags across the altar and the machines, back presses, window resizes — and checks the game's
// invariants before every frame. Its input is queued in Input and taped by an InputRecorder, so
// a failing run is written to a replay file that plays it back.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "run/ReplayFile.h"

namespace df::monkey {

struct MonkeyRun {
  uint64_t seed = 1;
  /// Simulated seconds of play.
  double seconds = 120.0;
  /// Where a failing run's replay is written (empty: nowhere).
  std::filesystem::path replayOnFailure;
  /// Called before each frame's check with the frame number (the monkey's own test breaks the
  /// game's state with it, to see the check fail).
  std::function<void(uint64_t)> sabotage;
  /// The window is resized now and then. Resizes are not on a replay's tape, so a run that must
  /// replay to its end state does without them.
  bool resizes = true;
};

struct MonkeyResult {
  /// The first broken invariant, with the frame it was seen in; empty when the run held.
  std::string failure;
  uint64_t frames = 0;
  /// Stages that were put in play during the run, and how many ended.
  int stagesStarted = 0;
  int stagesEnded = 0;
  /// Times the texts' language changed.
  int languageChanges = 0;
  /// The run's recording (seed, options and tape).
  Replay replay;
  bool Ok() const { return failure.empty(); }
};

/// Plays one seeded run of the whole game on a fresh headless app with a fresh save folder.
MonkeyResult RunMonkey(const MonkeyRun& _run);

/// Plays a monkey's replay back on a fresh app, as `darkflock --headless --replay` does, and
/// answers the state hash it ends on (0 when the game cannot be built).
uint64_t PlayBack(const Replay& _replay);

}  // namespace df::monkey
