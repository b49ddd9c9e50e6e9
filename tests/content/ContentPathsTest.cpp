// Where the program finds its data folder: the environment variable, then beside the program,
// then the source tree; and one line naming every place when none holds the tables.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "content/data/BoostTableLoader.h"
#include "content/data/ContentPaths.h"
#include "content/data/MinionTableLoader.h"
#include "content/data/StageTableLoader.h"
#include "content/data/StatueTableLoader.h"
#include "content/data/TextTableLoader.h"
#include "content/data/TutorialTableLoader.h"
#include "platform/base/Log.h"
#include "support/TempFolder.h"

namespace df::test {
namespace {

namespace fs = std::filesystem;

/// A data folder holding a stage table.
fs::path MakeDataFolder(const fs::path& _dir) {
  fs::create_directories(_dir);
  std::ofstream(_dir / "stages.json") << "[]";
  return _dir;
}

TEST(ContentPaths, TheFirstPlaceThatHoldsTheTablesWins) {
  const TempFolder root("darkflock-content-paths");
  const fs::path prefix = root.Path() / "prefix";
  const fs::path bin = prefix / "bin";
  fs::create_directories(bin);
  const fs::path installed = prefix / "share" / "darkflock" / "data";
  const fs::path beside = bin / "data";
  const fs::path source = root.Path() / "source" / "assets" / "data";
  const fs::path packaged = root.Path() / "packaged";

  struct Case {
    const char* what;
    std::vector<fs::path> present;
    std::string environment;
    fs::path expected;
  };
  const std::vector<Case> cases = {
      {"an install", {installed, beside, source}, "", installed},
      {"a data folder beside the program", {beside, source}, "", beside},
      {"a build-tree run", {source}, "", source},
      {"the environment variable before everything", {packaged, installed, source}, packaged.string(), packaged},
  };
  for (const Case& c : cases) {
    fs::remove_all(prefix / "share");
    fs::remove_all(beside);
    fs::remove_all(source);
    fs::remove_all(packaged);
    for (const fs::path& p : c.present) MakeDataFolder(p);
    const DataLookup found = FindDataDirectory({.environmentDir = c.environment, .programDir = bin, .sourceDir = source});
    EXPECT_TRUE(found.Ok()) << c.what << ": " << found.error;
    EXPECT_EQ(found.dir, fs::weakly_canonical(c.expected)) << c.what;
  }
}

TEST(ContentPaths, NoDataFolderIsOneLineNamingWhereItLooked) {
  const TempFolder root("darkflock-content-paths");
  const fs::path bin = root.Path() / "bin";
  const fs::path source = root.Path() / "source" / "assets" / "data";
  fs::create_directories(bin);
  fs::create_directories(source);  // a folder without the tables does not count

  const DataLookup none = FindDataDirectory({.programDir = bin, .sourceDir = source});
  EXPECT_FALSE(none.Ok());
  const std::string base = fs::weakly_canonical(root.Path()).string();
  EXPECT_EQ(none.error, "no data folder with stages.json found; looked in " + base + "/share/darkflock/data, " + base +
                            "/bin/data, " + base + "/source/assets/data (DARKFLOCK_DATA_DIR is not set)");

  // A folder named by the environment variable that holds no tables is an error of its own: the
  // search does not quietly go on to another copy of the content.
  MakeDataFolder(source);
  const DataLookup wrong =
      FindDataDirectory({.environmentDir = (root.Path() / "missing").string(), .programDir = bin, .sourceDir = source});
  EXPECT_FALSE(wrong.Ok());
  EXPECT_EQ(wrong.error, "the data folder " + base + "/missing named by DARKFLOCK_DATA_DIR holds no stages.json");
}

// Each table that cannot be read is named with its whole path, and the reason is given.
TEST(ContentPaths, AMissingTableIsNamedWithItsFolderAndTheReason) {
  const TempFolder root("darkflock-missing-tables");
  const std::vector<std::pair<std::string, std::function<bool(const fs::path&)>>> loaders = {
      {"stages.json", [](const fs::path& _f) { std::vector<StageWorld> t; return StageTableLoader::Load(_f, t); }},
      {"texts.json", [](const fs::path& _f) { std::vector<TextUnit> t; return TextTableLoader::Load(_f, t); }},
      {"minions.json", [](const fs::path& _f) { std::vector<MinionData> t; return MinionTableLoader::Load(_f, t); }},
      {"statues.json", [](const fs::path& _f) { StatueTables t; return StatueTableLoader::Load(_f, t); }},
      {"boosts.json", [](const fs::path& _f) { std::vector<BoostData> t; return BoostTableLoader::Load(_f, t); }},
      {"tutorials.json", [](const fs::path& _f) { std::vector<TutoData> t; return TutorialTableLoader::Load(_f, t); }},
  };
  for (const auto& [name, load] : loaders) {
    SCOPED_TRACE(name);
    const fs::path file = root.Path() / name;
    LogCapture capture;
    EXPECT_FALSE(load(file));
    EXPECT_EQ(capture.Count(file.string() + ": cannot be read (No such file or directory)"), 1)
        << (capture.Lines().empty() ? "no line" : capture.Lines()[0].text);
  }
}

}  // namespace
}  // namespace df::test
