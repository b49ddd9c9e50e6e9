#pragma once
// RunPlan: how one run of the program goes, read once from its command line: where its frames go
// (a window, headless, or one picture drawn off the screen), who gives the input (the player, a
// bot or a replay's tape) and when it ends. RunProgram (app/Run.h) runs every plan through one
// loop.
//
//   darkflock --headless --stage 1.4 --autoplay   headless, a bot, until the stage has ended
//   darkflock --stage 1.1 --screenshot s.png      a picture, the player (nobody), 1 s in
//   darkflock --replay run.dfr                    a window, the tape, until the tape's end

#include <filesystem>

#include "app/CommandLine.h"
#include "bot/AutoPlayer.h"
#include "content/data/StageTableLoader.h"

namespace df {

/// Where a run's frames go.
enum class RunBackend {
  Window,    ///< the SDL window, at the display's pace
  Headless,  ///< no window, a fixed step
  Picture,   ///< headless, one frame drawn off the screen to a PNG at the end
};

/// Who gives a run its input.
enum class RunInput {
  Player,  ///< the person at the window (nobody, headless)
  Bot,     ///< a bot's finger, playing as `RunPlan::player`
  Tape,    ///< a replay's recorded input
};

/// When a run ends (besides its frame limit and the time it is allowed).
enum class RunUntil {
  Closed,     ///< the window is closed, or the player leaves the game
  Seconds,    ///< `seconds` of the run have passed
  StageEnd,   ///< the bot's stage has ended
  MapStages,  ///< the bot has passed the results of `mapStages` stages, played from the start on
  Results,    ///< the results are open (the bot stays on them)
  TapeEnd,    ///< the replay's last recorded frame has run
};

struct RunPlan {
  RunBackend backend = RunBackend::Window;
  RunInput input = RunInput::Player;
  /// With RunInput::Bot: who plays, and what it leaves alone.
  PlayerKind player = PlayerKind::Expert;
  LeftAlone leaveAlone = LeftAlone::Nothing;
  /// The bot stays on the first results it reaches (--hold-results).
  bool holdResults = false;
  /// Each gesture of the bot on the error stream (--bot-trace).
  bool botTrace = false;
  RunUntil until = RunUntil::Closed;
  /// Seconds: the run's length; StageEnd, MapStages, Results: the run time allowed to reach it.
  double seconds = 0.0;
  /// MapStages: how many stages.
  int mapStages = 0;
  /// At most this many frames (--quit-after-frames; a window counts the frames shown); 0: no limit.
  long long frames = 0;
  /// Headless and picture runs: each frame's real seconds.
  double step = 1.0 / 60.0;
  /// The stage opened after the first frame (0-based), or −1: the game from its intro.
  int world = -1;
  int stage = -1;
  /// Picture: the file, and the scene seconds it is taken at (counted from the results' opening
  /// when the run goes until the results).
  std::filesystem::path picture;
  double pictureAt = 1.0;
};

/// Scene seconds a run without a window and without anything to wait for lasts.
inline constexpr double kHeadlessSeconds = 3.0;
/// Stages the bot plays from the start on, headless, and the scene seconds it is given for them
/// (the intro, the first run, the map, the briefings); the same seconds for the results of a
/// picture taken there.
inline constexpr int kHeadlessMapStages = 3;
inline constexpr double kHeadlessMapSeconds = 1200.0;

/// The plan of the run _line asks for (a line already checked: its stage is in _stages). A
/// replay's line has taken the replay's options.
RunPlan PlanRun(const CommandLine& _line, const std::vector<StageWorld>& _stages);

}  // namespace df
