/*
 * Finds the data folder by testing candidate places for the marker table. FromProcess gathers the
 * places, FindDataDirectory tries them in order, and DataDirectory joins the two with a fallback.
 * Nothing is cached, so each DataDirectory call searches again.
 */
#include "content/data/ContentPaths.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace df {

namespace fs = std::filesystem;

namespace {

/// The table whose presence marks a data folder.
constexpr const char* kMarkerTable = "stages.json";

bool HoldsTables(const fs::path& _dir) {
  // The error_code overload reports failure as false instead of throwing, so an unreadable folder
  // counts as holding no tables.
  std::error_code ec;
  return fs::is_regular_file(_dir / kMarkerTable, ec);
}

/// _dir without "..": the form the messages name.
fs::path Tidy(const fs::path& _dir) {
  std::error_code ec;
  const fs::path tidy = fs::weakly_canonical(_dir, ec);
  // If resolving against the disk fails, ".." is removed from the text of the path alone.
  return ec ? _dir.lexically_normal() : tidy;
}

}  // namespace

DataSearch DataSearch::FromProcess() {
  DataSearch where;
  if (const char* dir = std::getenv(std::string(kDataDirVariable).c_str()); dir != nullptr) where.environmentDir = dir;
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  // If the link can't be read, programDir stays empty and the search skips both places beside the
  // program.
  if (!ec) where.programDir = program.parent_path();
  where.sourceDir = fs::path(DARKFLOCK_SOURCE_DIR) / "assets" / "data";
  return where;
}

DataLookup FindDataDirectory(const DataSearch& _where) {
  DataLookup found;
  // An environment folder decides the result alone, found or not. A variable set to an empty
  // string counts as not set.
  if (!_where.environmentDir.empty()) {
    const fs::path dir = Tidy(_where.environmentDir);
    if (HoldsTables(dir)) {
      found.dir = dir;
    } else {
      found.error = "the data folder " + dir.string() + " named by " + std::string(kDataDirVariable) + " holds no " +
                    kMarkerTable;
    }
    return found;
  }
  std::vector<fs::path> places;
  if (!_where.programDir.empty()) {
    places.push_back(_where.programDir / DARKFLOCK_DATA_FROM_PROGRAM);  // ../share/darkflock/data
    places.push_back(_where.programDir / "data");
  }
  places.push_back(_where.sourceDir);
  std::string looked;
  for (const fs::path& place : places) {
    const fs::path dir = Tidy(place);
    if (HoldsTables(dir)) {
      found.dir = dir;
      return found;
    }
    looked += (looked.empty() ? "" : ", ") + dir.string();
  }
  found.error = "no data folder with " + std::string(kMarkerTable) + " found; looked in " + looked + " (" +
                std::string(kDataDirVariable) + " is not set)";
  return found;
}

fs::path DataDirectory() {
  const DataSearch where = DataSearch::FromProcess();
  const DataLookup found = FindDataDirectory(where);
  // The fallback drops found.error; call FindDataDirectory directly to report it.
  return found.Ok() ? found.dir : where.sourceDir;
}

}  // namespace df
