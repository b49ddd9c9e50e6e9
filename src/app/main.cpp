// darkflock: the program. Reads the command line, the content and the stage table once, makes
// the run's plan (app/RunPlan.h) and runs it (app/Run.h): in a window, headless, or to one
// picture; with the player, a bot or a replay's tape.

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/CommandLineReplay.h"
#include "app/GamePictures.h"
#include "app/Run.h"
#include "app/RunPlan.h"
#include "content/data/ContentPaths.h"
#include "content/data/StageTableLoader.h"
#include "platform/base/Log.h"
#include "run/ReplayFile.h"
#include "text/LanguageManager.h"

#ifdef __EMSCRIPTEN__
#include "platform/backends/web/WebServices.h"
#endif


namespace {

/// --list-stages: the table, one line a stage.
int ListStages(const std::vector<df::StageWorld>& _worlds) {
  std::printf("%s\n", df::StageTableLoader::kListHeader);
  size_t count = 0;
  for (const df::StageWorld& world : _worlds) {
    for (const df::StageData& s : world.m_Stages) {
      std::printf("%s\n", df::StageTableLoader::DescribeStage(s).c_str());
      ++count;
    }
  }
  std::printf("%zu stages\n", count);
  return 0;
}

/// With --stage the stage must be in the table. Answers the exit code of a refusal, or 0.
int CheckStage(const df::CommandLine& _line, const std::vector<df::StageWorld>& _worlds,
               const std::filesystem::path& _table) {
  if (_line.stageWorld < 0) return 0;
  const bool known = static_cast<size_t>(_line.stageWorld) < _worlds.size() &&
                     static_cast<size_t>(_line.stageIndex) < _worlds[static_cast<size_t>(_line.stageWorld)].m_Stages.size();
  if (!known) {
    std::fprintf(stderr, "darkflock: unknown stage %d.%d: %s has no such stage\n", _line.stageWorld + 1,
                 _line.stageIndex + 1, _table.string().c_str());
    return 2;
  }
  return 0;
}

/// --record: the file must be writable before the run starts, so no play is lost at its end.
bool CheckRecordFile(const df::CommandLine& _line) {
  if (_line.record.empty()) return true;
  std::ofstream probe(_line.record, std::ios::binary | std::ios::app);
  if (!probe) {
    std::fprintf(stderr, "darkflock: cannot write the replay %s\n", _line.record.string().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
  // In the browser: the log in the console, the saved game in the browser's storage.
  df::web::InstallBrowserServices();
#endif
  const std::vector<std::string> args(argv + 1, argv + argc);
  const df::CommandLineResult parsed = df::ParseCommandLine(args);
  if (!parsed.Ok()) {
    std::fprintf(stderr, "darkflock: %s\n\n%s", parsed.error.c_str(), df::Usage().c_str());
    return 2;
  }
  df::CommandLine line = parsed.options;
  if (line.help) {
    std::fputs(df::Usage().c_str(), stdout);
    return 0;
  }
  // The game refuses to start without its content rather than play an empty scene.
  const df::DataLookup data = df::FindDataDirectory(df::DataSearch::FromProcess());
  if (!data.Ok()) {
    std::fprintf(stderr, "darkflock: cannot start: %s\n", data.error.c_str());
    return 1;
  }
  df::Log::Info("Content from " + data.dir.string());
  // --replay: the seed and the options come from the file.
  std::optional<df::Replay> replay;
  if (!line.replay.empty()) {
    df::ReplayParse loaded = df::LoadReplay(line.replay);
    if (!loaded.Ok()) {
      std::fprintf(stderr, "darkflock: %s\n", loaded.error.c_str());
      return 2;
    }
    if (const std::string clash = df::TakeReplayOptions(*loaded.replay, line); !clash.empty()) {
      std::fprintf(stderr, "darkflock: %s\n", clash.c_str());
      return 2;
    }
    replay = std::move(loaded.replay);
  }
  if (!CheckRecordFile(line)) return 1;
  // --lang holds for this run only: the stored choice stays as it is.
  df::LanguageManager::SetRunOverride(df::LanguageManager::LangFromCode(line.lang));
  // The stage table, read once: the list, the check of --stage, the plan and the scene use it.
  const std::filesystem::path table = df::DataFile("stages.json");
  std::vector<df::StageWorld> worlds;
  if (!df::StageTableLoader::Load(table, worlds)) {
    std::fprintf(stderr, "darkflock: the stage table %s is broken (see the errors above)\n", table.string().c_str());
    return 1;
  }
  if (line.listStages) return ListStages(worlds);
  if (const int refused = CheckStage(line, worlds, table); refused != 0) return refused;
  // The pictures cooked at build time, read instead of painted.
  df::UseGamePicturePack();
  return df::RunProgram(df::PlanRun(line, worlds), line, replay ? &*replay : nullptr, worlds);
}
