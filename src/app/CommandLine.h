#pragma once
// The program's command line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace df {

struct CommandLine {
  bool help = false;
  std::filesystem::path dataDir;  ///< empty: the user's data folder
  std::string lang;               ///< "en", "es", "fr"; empty: the system language
  std::optional<uint64_t> seed;
  int windowWidth = 540;
  int windowHeight = 960;
  bool windowGiven = false;  ///< --window was on the line (a replay's own size is used otherwise)
  bool headless = false;
  int stageWorld = -1;  ///< 0-based; −1: no stage asked for
  int stageIndex = -1;  ///< 0-based
  bool autoplay = false;
  /// --autoplay's player: "idle", "expert" (also plain --autoplay) or "human".
  std::string player = "expert";
  /// --leave-alone: what the player never uses ("vault", "truck", "guillotine", "statues"); empty:
  /// nothing.
  std::string leaveAlone;
  bool holdResults = false;  ///< --hold-results: the bot stays on the first results it reaches
  bool botTrace = false;     ///< --bot-trace: each gesture of the bot on the error stream
  long long quitAfterFrames = 0;  ///< --quit-after-frames: the run ends after this many frames; 0: no limit
  bool listStages = false;
  bool timeFirstFrame = false;  ///< --time-first-frame: print when the frame asked for was shown
  std::filesystem::path screenshot;  ///< empty: none
  double screenshotAt = 1.0;         ///< scene seconds at which the screenshot is taken
  std::filesystem::path record;      ///< --record: write the run's replay here; empty: none
  std::filesystem::path replay;      ///< --replay: play this replay back; empty: none
};

struct CommandLineResult {
  CommandLine options;
  std::string error;  ///< empty when the line was understood
  bool Ok() const { return error.empty(); }
};

/// One option as --help and the manual page describe it (both are written from this table).
struct OptionHelp {
  const char* name;   ///< "--seed"
  const char* value;  ///< what follows it ("N"), in brackets when it may be left out, empty for a switch
  const char* text;   ///< what it does, in a sentence or two
};

/// Every option, in the order --help lists them.
const std::vector<OptionHelp>& OptionTable();
/// Reads the arguments after the program name.
CommandLineResult ParseCommandLine(const std::vector<std::string>& _args);
/// The text of --help.
std::string Usage();

}  // namespace df
