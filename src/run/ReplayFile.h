#pragma once
// Replay files (.dfr): the seed, the options and the input tape of one run, and the state hash it
// ended on. Plain text, one record a line, words separated by single spaces:
//
//   darkflock-replay 1               the format and its version (always the first line)
//   seed 42                          the random seed
//   stage 1.1                        the stage (world.stage, 1-based); "none": the demo
//   lang en                          the language of the texts; "system": not chosen
//   window 540x960                   the window's size in screen points
//   autoplay no                      whether the bot played (its input is on the tape)
//   frames 600                       frames taped
//   save W0S0 0                      a whole number the save held when the run started, by key
//   step 0 0.016666666666666666      from frame 0 on, each frame runs this many real seconds
//   down 12 1 270.5 480.25           pointer 1 goes down at frame 12, in game-area units
//   move 13 1 271 470                pointer moves
//   up 20 1 271 470                  pointer comes up
//   key-down 30 escape               a key goes down (escape is the device's back key)
//   key-up 31 escape                 and comes up
//   wheel 40 -1                      the mouse wheel turns (notches, positive up)
//   focus 50 off                     the window loses the focus or is minimised (on: back)
//   resize 60 768x1024               the window takes a new size in screen pixels
//   hash 0123456789abcdef            the state hash after the last frame: the closing record
//
// The header records come first, once each (`save` once a key), in any order (seed and frames
// are required, the others default as shown; no `save`: the run started on a fresh save); then the steps and events by non-decreasing frame, every frame
// below `frames`; the hash last, always: a file that ends before it was cut short and is refused. A line starting with '#' is a comment. Keys: escape, space,
// return, left, right, up, down, m, n, p, s, other.
//
// ParseReplay takes the file's bytes and answers the record or one message naming the line and
// the field; it never throws and reads any bytes safely (the fuzz targets call it).

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backends/InputTape.h"

namespace df {

/// The options of a run that a replay repeats.
struct ReplayOptions {
  /// 0-based; −1: no stage (the demo).
  int stageWorld = -1;
  int stageIndex = -1;
  /// "en", "es", "fr"; empty: the system language.
  std::string lang;
  int windowWidth = 540;
  int windowHeight = 960;
  bool autoplay = false;
  bool operator==(const ReplayOptions&) const = default;
};

struct Replay {
  static constexpr int kVersion = 1;
  /// The first word of every replay file.
  static constexpr std::string_view kMagic = "darkflock-replay";
  /// Largest replay file read (a day of play at 60 frames a second fits many times over).
  static constexpr size_t kMaxBytes = 64u << 20;
  /// Most frames a replay may tape: a week at 60 frames a second.
  static constexpr uint64_t kMaxFrames = 60ull * 60 * 60 * 24 * 7;

  /// Longest key of a `save` record.
  static constexpr size_t kMaxSaveKey = 256;

  uint64_t seed = 1;
  ReplayOptions options;
  /// The save's whole numbers when the run started, by key (none: a fresh save). A replay starts
  /// from them, on a save of its own.
  std::map<std::string, int32_t> save;
  InputTape tape;
  /// The state hash after the last frame. A file read always has one (its closing record); one
  /// without is written without it, and read back is refused as cut short.
  std::optional<uint64_t> hash;
  bool operator==(const Replay&) const = default;
};

struct ReplayParse {
  std::optional<Replay> replay;
  /// Empty when the bytes held a replay.
  std::string error;
  bool Ok() const { return replay.has_value(); }
};

/// A key a `save` record can hold: 1 to kMaxSaveKey printable characters without a space (every
/// key the game keeps is one).
bool IsSaveKey(std::string_view _key);

/// Reads a replay from the file's bytes; on failure the error names the line and the field.
ReplayParse ParseReplay(std::string_view _bytes);
/// The file's text of _replay (ParseReplay reads it back to an equal record).
std::string WriteReplay(const Replay& _replay);
/// Reads the replay file _file; the error names the file.
ReplayParse LoadReplay(const std::filesystem::path& _file);
/// Writes _replay to _file; false, with the reason naming the file in _error, when it cannot.
bool SaveReplay(const std::filesystem::path& _file, const Replay& _replay, std::string& _error);

/// The file's name of a key ("escape"), and the key of a name (nullopt for an unknown one).
std::string_view KeyName(Key _key);
std::optional<Key> KeyFromName(std::string_view _name);

}  // namespace df
