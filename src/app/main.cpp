// darkflock: the program. Reads the command line and runs the game: in a window, or headless
// (for a few seconds, or to one frame written as a PNG screenshot); it records the run to a
// replay file, or plays one back.

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/CommandLineReplay.h"
#include "app/GamePictures.h"
#include "bot/AutoPlayer.h"
#include "core/GameManager.h"
#include "core/StageControl.h"
#include "core/StageManager.h"
#include "content/data/ContentPaths.h"
#include "content/data/StageTableLoader.h"
#include "content/scene/GameScene.h"
#include "content/scene/LanguageBuilder.h"
#include "content/scene/StageOutcome.h"
#include "content/scene/StageScene.h"
#include "frontend/GlobalManager.h"
#include "presentation/Popup.h"
#include "platform/backends/InputTape.h"
#include "platform/backends/headless/HeadlessApp.h"
#include "platform/backends/sdl/SdlApp.h"
#include "platform/backends/sdl/SdlRenderDevice.h"
#include "platform/base/Log.h"
#include "platform/base/PrefStore.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "text/AccessibilityOptions.h"
#include "text/LanguageManager.h"

#ifdef __EMSCRIPTEN__
#include "platform/backends/web/WebServices.h"
#endif

namespace {

/// The system's monotonic clock (the one a launcher that times the start-up reads), ns.
long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

/// The process's peak resident memory so far (kB), where the system tells it; else -1.
long long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6);
  }
  return -1;
}

/// Seconds the scene runs headless when there is no window to show it in.
constexpr double kHeadlessSeconds = 3.0;

std::filesystem::path DataDir(const df::CommandLine& _o) {
  return _o.dataDir.empty() ? df::PrefStore::DefaultDataDir() : _o.dataDir;
}

/// The scene of a run: the language manager (with the texts of --lang, else the stored or the
/// system language), then the game. With --stage the intro and the map are skipped and that
/// stage's briefing opens after the first frame (OpenAskedStage). False when the text table or
/// the game's content is broken (the errors are logged).
std::optional<df::GameScene> BuildScene(df::Scene& _scene, const df::CommandLine& _o) {
  df::AccessibilityOptions::Load();
  if (df::BuildLanguageManager(_scene) == nullptr) {
    std::fprintf(stderr, "darkflock: the text table is broken (see the errors above)\n");
    return std::nullopt;
  }
  std::optional<df::GameScene> game = df::BuildGame(_scene, {.autoInitialize = _o.stageWorld < 0});
  if (!game) {
    std::fprintf(stderr, "darkflock: the game's content is broken (see the errors above)\n");
    return game;
  }
  // --autoplay: the bot's finger plays the game, its screens and its stages (a replay brings its
  // own input instead).
  if (_o.autoplay && _o.replay.empty()) {
    df::AutoPlayer* bot = game->flow->GetNode()->AddChild("AutoPlayer")->AddComponent<df::AutoPlayer>();
    bot->Play(*game);
    bot->m_StayOnResults = _o.holdResults;
    df::PlayerKind kind = df::PlayerKind::Expert;
    df::LeftAlone leave = df::LeftAlone::Nothing;
    df::ParsePlayerKind(_o.player, kind);  // the command line took only known words
    df::ParseLeftAlone(_o.leaveAlone, leave);
    bot->SetPlayer(kind, leave, df::SeedOf(_o));
  }
  return game;
}

/// With --stage, once the scene has had its first frame: the asked stage's briefing.
bool OpenAskedStage(df::GameScene& _game, const df::CommandLine& _o) {
  if (_o.stageWorld < 0) return true;
  if (df::OpenStageBriefing(_game, _o.stageWorld, _o.stageIndex)) return true;
  std::fprintf(stderr, "darkflock: the stage's content is broken (see the errors above)\n");
  return false;
}

/// With --stage the stage must be in the table. Answers the exit code of a refusal, or 0.
int CheckStage(const df::CommandLine& _o) {
  if (_o.stageWorld < 0) return 0;
  std::vector<df::StageWorld> worlds;
  const std::filesystem::path table = df::DataFile("stages.json");
  if (!df::StageTableLoader::Load(table, worlds)) {
    std::fprintf(stderr, "darkflock: the stage table %s is broken (see the errors above)\n", table.string().c_str());
    return 1;
  }
  const bool known = static_cast<size_t>(_o.stageWorld) < worlds.size() &&
                     static_cast<size_t>(_o.stageIndex) < worlds[static_cast<size_t>(_o.stageWorld)].m_Stages.size();
  if (!known) {
    std::fprintf(stderr, "darkflock: unknown stage %d.%d: %s has no such stage\n", _o.stageWorld + 1, _o.stageIndex + 1,
                 table.string().c_str());
    return 2;
  }
  return 0;
}

/// The stage's requirements, switches and plague as a person reads them.
std::string DescribeStage(const df::StageData& _s) {
  std::string reqs;
  for (const df::StageData::Requirement& r : _s.m_Requirements) {
    if (!reqs.empty()) reqs += ", ";
    reqs += std::string(df::EnumName(r.m_ReqType)) + " " + std::to_string(r.m_Value);
  }
  std::string switches;
  const auto flag = [&](bool _on, const char* _name) {
    if (!_on) return;
    if (!switches.empty()) switches += " ";
    switches += _name;
  };
  flag(_s.m_BlockCharacterSelection, "no-selection");
  flag(_s.m_BlockStatueUpgrade, "no-statues");
  flag(_s.m_InitFreeMinions, "free-round");
  flag(_s.m_CantPurchaseMinions, "no-buying");
  flag(_s.m_InstaSpawn, "insta-spawn");
  flag(_s.m_EnableSearchBoost, "boost");
  flag(_s.m_SoulStay, "soul-stay");
  if (switches.empty()) switches = "-";
  std::string plague = _s.m_Plague == df::PlagueType::MAX ? "-" : std::string(df::EnumName(_s.m_Plague));
  if (_s.m_Plague == df::PlagueType::Terminator) plague += " 1/" + std::to_string(_s.m_TerminatorFrequency);
  char line[512];
  std::snprintf(line, sizeof line, "%d.%-2d god %d  machines %d/%d/%d  money %4d  ticks %3d gold<%3d silver<%3d  %-22s %-40s %s  tutorial %s",
                _s.m_WorldID + 1, _s.m_ID + 1, _s.m_GodID, _s.m_ServantFortuneLvl, _s.m_ServantFaithLvl,
                _s.m_ServantFearLvl, _s.m_InitialMoney, _s.m_StageTicks, _s.m_SilverTick, _s.m_BronzeTick,
                plague.c_str(), reqs.c_str(), switches.c_str(),
                _s.m_TutoIndex < 0 ? "-" : std::to_string(_s.m_TutoIndex).c_str());
  return line;
}

int ListStages() {
  std::vector<df::StageWorld> worlds;
  const std::filesystem::path table = df::DataFile("stages.json");
  if (!df::StageTableLoader::Load(table, worlds)) {
    std::fprintf(stderr, "darkflock: the stage table %s is broken (see the errors above)\n", table.string().c_str());
    return 1;
  }
  std::printf("stage god machines(vault/truck/guillotine) money ticks(limit, gold before, silver before) plague requirements switches tutorial\n");
  size_t count = 0;
  for (const df::StageWorld& world : worlds) {
    for (const df::StageData& s : world.m_Stages) {
      std::printf("%s\n", DescribeStage(s).c_str());
      ++count;
    }
  }
  std::printf("%zu stages\n", count);
  return 0;
}

/// The recording or the playback of one run: the frame tap the app goes through, and what is done
/// with the run's end state.
class RunTape {
 public:
  RunTape(const df::CommandLine& _o, const df::Replay* _replay) : m_Line(_o), m_Replay(_replay) {}

  /// Sets the app's tap: the player of --replay (which quits a window at the tape's end), or the
  /// recorder of --record, or none.
  void Attach(df::App& _app, bool _quitAtEnd) {
    if (m_Replay != nullptr) {
      m_Player.emplace(m_Replay->tape, _quitAtEnd ? &_app : nullptr);
      _app.SetFrameTap(&*m_Player);
    } else if (!m_Line.record.empty()) {
      _app.SetFrameTap(&m_Recorder);
    }
  }
  bool Playing() const { return m_Player.has_value(); }
  bool PlayerFinished() const { return m_Player && m_Player->Finished(); }

  /// After the run: the result line (with a stage), the recording written, the replay's end
  /// checked against its recorded hash. Answers the exit code.
  int Finish(df::App& _app) {
    _app.SetFrameTap(nullptr);
    const df::StageOutcome outcome = df::ReadStageOutcome();
    if (m_Line.stageWorld >= 0) std::printf("%s\n", df::FormatStageOutcome(outcome).c_str());
    // The player's book of the stage's money follows its result line.
    if (m_Line.stageWorld >= 0 && m_Line.autoplay && m_Replay == nullptr && df::AutoPlayer::Instance() != nullptr) {
      std::printf("%s\n", df::AutoPlayer::Instance()->BookLine().c_str());
    }
    if (!m_Line.record.empty()) {
      df::Replay replay{.seed = df::SeedOf(m_Line), .options = df::ReplayOptionsOf(m_Line), .tape = m_Recorder.Tape(),
                        .hash = outcome.hash};
      std::string error;
      if (!df::SaveReplay(m_Line.record, replay, error)) {
        std::fprintf(stderr, "darkflock: %s\n", error.c_str());
        return 1;
      }
    }
    if (m_Player) {
      if (!m_Player->Finished()) {
        std::fprintf(stderr, "darkflock: the replay was stopped at frame %" PRIu64 " of %" PRIu64 "\n",
                     m_Player->FramesPlayed(), m_Replay->tape.frames);
      } else if (m_Replay->hash && *m_Replay->hash != outcome.hash) {
        std::fprintf(stderr,
                     "darkflock: the replay %s ended on state hash %016" PRIx64 ", not on the recorded %016" PRIx64
                     " (the game or its content has changed since it was recorded)\n",
                     m_Line.replay.string().c_str(), outcome.hash, *m_Replay->hash);
        return 3;
      }
    }
    return 0;
  }

 private:
  const df::CommandLine& m_Line;
  const df::Replay* m_Replay;
  df::InputRecorder m_Recorder;
  std::optional<df::InputPlayer> m_Player;
};

/// The bot plays the stage headless until it has ended (past the descent and the whole time limit
/// it has, with room to spare).
void PlayToTheEnd(df::HeadlessApp& _app) {
  const df::GameManager* game = df::GameManager::Instance();
  const df::StageManager* rules = df::StageManager::Instance();
  if (game == nullptr || rules == nullptr) return;
  const double limit = 30.0 + static_cast<double>(rules->m_StageData.m_StageTicks) * 2.0;
  // DARKFLOCK_BOT_TRACE set: each gesture of the bot on the error stream, with the clock, money
  // and faith (for whoever tunes a stage).
  const bool trace = std::getenv("DARKFLOCK_BOT_TRACE") != nullptr;
  const df::AutoPlayer* bot = df::AutoPlayer::Instance();
  int gestures = 0;
  _app.RunUntil([&] {
    if (trace && bot != nullptr && bot->Gestures() != gestures) {
      gestures = bot->Gestures();
      std::fprintf(stderr, "tick %d money %d faith %d: %s\n", rules->m_CurStageTicks, game->Money(), game->FaithPoints(),
                   bot->LastGesture().c_str());
    }
    return game->IsGameOver();
  }, limit);
}

/// Stages the bot plays from the map on, headless, before the run ends.
constexpr int kHeadlessMapStages = 3;
/// Scene seconds the bot is given for them (the intro, the first run, the map, the briefings).
constexpr double kHeadlessMapSeconds = 1200.0;

/// Headless --autoplay without --stage: the bot plays from the start on (the first run's screen,
/// then the map), one result line for each stage that ends, until it has passed the results of
/// kHeadlessMapStages stages, or the time is up.
void PlayFromTheMap(df::HeadlessApp& _app, bool _holdResults) {
  const df::AutoPlayer* bot = df::AutoPlayer::Instance();
  if (bot == nullptr) return;
  bool over = false;
  int ended = 0;
  const bool trace = std::getenv("DARKFLOCK_BOT_TRACE") != nullptr;
  int gestures = 0;
  _app.RunUntil([&] {
    if (trace && bot->Gestures() != gestures) {
      gestures = bot->Gestures();
      std::fprintf(stderr, "%.1f s: %s\n", df::Time::UnscaledNow(), bot->LastGesture().c_str());
    }
    const df::GameManager* game = df::GameManager::Instance();
    const bool nowOver = game != nullptr && game->IsGameOver();
    if (nowOver && !over) {
      std::printf("%s\n", df::FormatStageOutcome(df::ReadStageOutcome()).c_str());
      ++ended;
    }
    over = nowOver;
    if (_holdResults && ended > 0) return true;  // the bot stays on these results
    return ended >= kHeadlessMapStages && bot->StagesPassed() >= kHeadlessMapStages;
  }, kHeadlessMapSeconds);
}

int RunHeadless(const df::CommandLine& _o, const df::Replay* _replay) {
  df::HeadlessConfig config;
  config.captureLog = false;
  config.sound = false;  // no audio device: nothing is heard, so no sound is made
  config.seed = df::SeedOf(_o);
  config.dataDir = DataDir(_o);
  // The bot plays at thirty frames a second, a phone's pace: the game counts in ticks, and a
  // recording keeps each frame's step.
  if (_o.autoplay) {
    config.step = 1.0 / 30.0;
    config.dataDir = _o.dataDir;  // empty: a temporary folder, so the bot never touches the saved game
  }
  df::HeadlessApp app(config);
  std::optional<df::GameScene> game = BuildScene(app.GetScene(), _o);
  if (!game) return 1;
  RunTape tape(_o, _replay);
  tape.Attach(app, false);
  // With --stage the stage's briefing opens after the first frame, in a recorded run as in its
  // replay.
  app.Step();
  if (!OpenAskedStage(*game, _o)) return 1;
  if (tape.Playing()) {
    while (!tape.PlayerFinished()) app.Step();
  } else if (_o.autoplay && _o.stageWorld >= 0) {
    PlayToTheEnd(app);
  } else if (_o.autoplay && _o.replay.empty()) {
    PlayFromTheMap(app, _o.holdResults);
  } else {
    app.RunFor(kHeadlessSeconds);
  }
  const double seconds = df::Time::UnscaledNow();
  const int code = tape.Finish(app);
  if (_o.stageWorld >= 0) return code;
  const df::LanguageManager* texts = df::LanguageManager::Instance();
  const std::string language =
      texts != nullptr ? texts->GetText(df::TextKey::LanguageName, static_cast<int>(texts->SelectedLang)) : "?";
  std::printf("Dark Flock ran headless for %.1f s (%llu frames), texts in %s.\n", seconds,
              static_cast<unsigned long long>(df::Time::FrameCount()), language.c_str());
  return code;
}

/// Scene seconds the bot is given to reach the results of a --hold-results screenshot (the
/// intro, the first run or the map, the briefing and a whole stage).
constexpr double kResultsSeconds = 1200.0;

/// Runs the scene until the results are open; false when they did not open in kResultsSeconds.
bool RunToTheResults(df::HeadlessApp& _app, const df::GameScene& _game) {
  const auto open = [&] { return _game.results.popup != nullptr && _game.results.popup->m_CurrentlyOpen; };
  _app.RunUntil(open, kResultsSeconds);
  return open();
}

int RunScreenshot(const df::CommandLine& _o) {
  df::HeadlessConfig config;
  config.captureLog = false;
  config.sound = false;  // a picture is not heard: no sound is made
  config.seed = _o.seed.value_or(1);
  config.dataDir = _o.dataDir;  // empty: a temporary folder, so a screenshot never touches the saved game
  df::HeadlessApp app(config);
  std::string error;
  auto device = df::SdlRenderDevice::CreateOffscreen(_o.windowWidth, _o.windowHeight, error);
  if (!device) {
    std::fprintf(stderr, "darkflock: cannot take the screenshot: %s\n", error.c_str());
    return 1;
  }
  // The scene sees the picture's size from its first frame on, as it would in a window.
  df::Screen::SetSize(device->Width(), device->Height());
  std::optional<df::GameScene> game = BuildScene(app.GetScene(), _o);
  if (!game) return 1;
  // Only the frame that reaches the asked time is drawn; with --stage the time counts from the
  // stage's opening, one frame after start-up.
  const long long frames = std::max(1LL, std::llround(_o.screenshotAt / app.StepSeconds()));
  if (_o.stageWorld >= 0) {
    app.Step();
    if (!OpenAskedStage(*game, _o)) return 1;
  }
  if (_o.holdResults) {
    // The bot plays on to the results and stays there; --at counts from their opening.
    if (!RunToTheResults(app, *game)) {
      std::fprintf(stderr, "darkflock: cannot take the screenshot: the bot reached no results within %.0f s\n",
                   kResultsSeconds);
      return 1;
    }
    app.Step(static_cast<int>(frames));
  } else {
    app.Step(static_cast<int>(frames - 1));
  }
  app.AttachRenderDevice(device.get());
  app.Step(1);
  app.AttachRenderDevice(nullptr);
  if (!device->Error().empty()) {
    std::fprintf(stderr, "darkflock: drawing the screenshot failed: %s\n", device->Error().c_str());
    return 1;
  }
  if (!device->SavePng(_o.screenshot, error)) {
    std::fprintf(stderr, "darkflock: cannot write the screenshot: %s\n", error.c_str());
    return 1;
  }
  std::printf("Wrote %s (%dx%d, scene time %.3f s).\n", _o.screenshot.c_str(), device->Width(), device->Height(),
              df::Time::Now());
  return 0;
}

int RunWindow(const df::CommandLine& _o, const df::Replay* _replay) {
  df::SdlAppConfig config;
  config.app.dataDir = DataDir(_o);
  config.app.seed = df::SeedOf(_o);
  config.width = _o.windowWidth;
  config.height = _o.windowHeight;
  config.rememberWindow = !_o.windowGiven;
  std::string error;
  auto app = df::SdlApp::Create(config, error);
  if (!app) {
    df::Log::Warning("Cannot open a window (" + error + "); running headless for a few seconds instead");
    return RunHeadless(_o, _replay);
  }
  std::optional<df::GameScene> game = BuildScene(app->GetScene(), _o);
  if (!game) return 1;
  df::SdlApp* window = app.get();
  // "Leave the game?" answered yes ends the program.
  game->flow->OnExitGame.Add([window] { window->RequestQuit(); }, game->flow);
  RunTape tape(_o, _replay);
  tape.Attach(*app, true);
  if (_o.stageWorld >= 0) {
    // The frame before the stage opens is run but not shown: the first frame on the screen is
    // the stage's.
    df::RenderDevice* device = app->GetRenderDevice();
    app->AttachRenderDevice(nullptr);
    app->RunFrame(1.0 / 60.0);
    app->AttachRenderDevice(device);
    if (!OpenAskedStage(*game, _o)) return 1;
  }
  if (_o.timeFirstFrame) {
    app->SetPresentHook([window, done = false](long long _presented) mutable {
      if (done) return;
      done = true;
      std::printf("first frame: present %lld at %lld ns, peak %lld kB, textures %lld bytes\n", _presented,
                  MonotonicNanoseconds(), PeakKilobytes(), window->HeldTextureBytes());
      std::fflush(stdout);
    });
  }
  // DARKFLOCK_QUIT_AFTER_FRAMES=N ends the run after N presented frames: scripts/bench.sh times
  // the start-up to the first frame with it.
  const char* quitAfter = std::getenv("DARKFLOCK_QUIT_AFTER_FRAMES");
  app->Run(0.0, quitAfter != nullptr ? std::atoll(quitAfter) : 0);
  return tape.Finish(*app);
}

/// --record: the file must be writable before the run starts, so no play is lost at its end.
bool CheckRecordFile(const df::CommandLine& _o) {
  if (_o.record.empty()) return true;
  std::ofstream probe(_o.record, std::ios::binary | std::ios::app);
  if (!probe) {
    std::fprintf(stderr, "darkflock: cannot write the replay %s\n", _o.record.string().c_str());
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
  df::CommandLine o = parsed.options;
  if (o.help) {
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
  if (!o.replay.empty()) {
    df::ReplayParse loaded = df::LoadReplay(o.replay);
    if (!loaded.Ok()) {
      std::fprintf(stderr, "darkflock: %s\n", loaded.error.c_str());
      return 2;
    }
    if (const std::string clash = df::TakeReplayOptions(*loaded.replay, o); !clash.empty()) {
      std::fprintf(stderr, "darkflock: %s\n", clash.c_str());
      return 2;
    }
    replay = std::move(loaded.replay);
  }
  if (!CheckRecordFile(o)) return 1;
  // --lang holds for this run only: the stored choice stays as it is.
  df::LanguageManager::SetRunOverride(df::LanguageManager::LangFromCode(o.lang));
  if (o.listStages) return ListStages();
  if (const int refused = CheckStage(o); refused != 0) return refused;
  // The pictures cooked at build time, read instead of painted.
  df::UseGamePicturePack();
  if (!o.screenshot.empty()) return RunScreenshot(o);
  const df::Replay* played = replay ? &*replay : nullptr;
  if (o.headless) return RunHeadless(o, played);
  return RunWindow(o, played);
}
