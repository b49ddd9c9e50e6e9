#pragma once
// The state hash and the one-line result of a stage run. The hash folds what decides a run —
// money, faith, the requirements' progress, the altar's slots (state and kind), the machines'
// levels, cooldowns and sacrifice pool, the statues' levels, the seer machine's screens, the stage
// clock, the medal region and the random generator's state — so that two runs
// that end on the same hash played the same game. A headless run, a replay and the bot print the
// result line at the end:
//
//   stage 1.1 end won medal gold ticks 87 hash 0123456789abcdef
//
// Each subsystem adds its own part through its public state; a part of a subsystem that is not
// in the scene adds a marker only, so a stage without it still hashes the same way every time.
// To hash a new subsystem, add its part to the table in StageOutcome.cpp (the place for the
// plagues' own state is marked there).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace df {

/// FNV-1a over 64 bits, fed whole values (each as its 8 little-endian bytes).
class StateHasher {
 public:
  void Add(int64_t _value);
  void Add(uint64_t _value);
  void Add(int32_t _value) { Add(static_cast<int64_t>(_value)); }
  void Add(bool _value) { Add(static_cast<int64_t>(_value ? 1 : 0)); }
  /// A float by its bit pattern (exact: a replay repeats the same arithmetic).
  void Add(float _value);
  /// A part's name, so that parts cannot shift into one another.
  void Add(std::string_view _text);
  uint64_t Value() const { return m_Hash; }

 private:
  uint64_t m_Hash = 0xcbf29ce484222325ull;
};

/// One part of the state hash: a name and the function that folds that subsystem's state.
struct StateHashPart {
  std::string_view name;
  void (*add)(StateHasher&);
};

/// The parts, in the order they are folded.
std::span<const StateHashPart> StateHashParts();
/// The hash of one part alone (to find which part two runs differ in).
uint64_t StatePartHash(const StateHashPart& _part);
/// The state hash of the stage scene as it is now.
uint64_t StageStateHash();

/// How a stage run stands.
struct StageOutcome {
  /// 0-based; −1 when no stage is set up.
  int world = -1;
  int stage = -1;
  /// "running" (not ended yet, the briefing included), "won", "lost" (time ran out), "quit".
  std::string end = "running";
  /// "gold", "silver", "bronze": the medal won, or, while running, the medal still in reach;
  /// "none" after a loss or a quit.
  std::string medal = "none";
  /// Stage ticks elapsed in play.
  int ticks = 0;
  uint64_t hash = 0;
};

/// Reads the outcome of the stage scene as it is now.
StageOutcome ReadStageOutcome();
/// The result line (no newline): "stage 1.1 end won medal gold ticks 87 hash 0123456789abcdef".
std::string FormatStageOutcome(const StageOutcome& _outcome);

}  // namespace df
