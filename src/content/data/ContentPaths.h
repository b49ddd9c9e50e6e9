#pragma once
// Where the authored content files live. The program looks for its data folder (the JSON
// tables) in this order:
//   1. the folder named by the environment variable DARKFLOCK_DATA_DIR (for packagers; set but
//      holding no tables is an error, not a reason to look elsewhere);
//   2. next to the program: <program folder>/../share/darkflock/data (where an install puts it;
//      the build's install folders decide the exact relative path), then <program folder>/data;
//   3. the source tree the program was built from (assets/data), for a build-tree run.
// A folder counts when it holds the stage table (stages.json).

#include <filesystem>
#include <string>
#include <string_view>

namespace df {

/// The places a data search looks at.
struct DataSearch {
  /// The value of DARKFLOCK_DATA_DIR; empty: not set.
  std::string environmentDir;
  /// The folder the program lives in; empty: unknown.
  std::filesystem::path programDir;
  /// The source tree's data folder.
  std::filesystem::path sourceDir;

  /// This process's places: the environment variable, the running program's folder, and the
  /// source tree this program was built from.
  static DataSearch FromProcess();
};

struct DataLookup {
  /// The data folder found; empty when none was.
  std::filesystem::path dir;
  /// When none was found: one line naming where the search looked.
  std::string error;
  bool Ok() const { return !dir.empty(); }
};

/// The name of the environment variable that overrides the search.
inline constexpr std::string_view kDataDirVariable = "DARKFLOCK_DATA_DIR";

/// The first place of _where, in the order above, that holds the tables.
DataLookup FindDataDirectory(const DataSearch& _where);

/// The data folder of this process (FindDataDirectory of DataSearch::FromProcess()); the source
/// tree's when the search finds none (the program itself refuses to start then).
std::filesystem::path DataDirectory();

/// A table in that folder, e.g. DataFile("stages.json").
inline std::filesystem::path DataFile(std::string_view _name) { return DataDirectory() / _name; }

}  // namespace df
