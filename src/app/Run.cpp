#include "app/Run.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "app/CommandLineReplay.h"
#include "bot/AutoPlayer.h"
#include "content/art/EmblemArt.h"
#include "content/scene/GameScene.h"
#include "content/scene/LanguageBuilder.h"
#include "core/GameManager.h"
#include "core/StageManager.h"
#include "frontend/GlobalManager.h"
#include "frontend/MainUIController.h"
#include "platform/backends/InputTape.h"
#include "platform/backends/headless/HeadlessApp.h"
#include "platform/backends/sdl/SdlApp.h"
#include "platform/backends/sdl/SdlRenderDevice.h"
#include "platform/base/Log.h"
#include "platform/base/PrefStore.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "presentation/Popup.h"
#include "run/ReplayFile.h"
#include "run/StageOutcome.h"
#include "text/AccessibilityOptions.h"
#include "text/LanguageManager.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#endif

#ifdef __EMSCRIPTEN__
// clang-format off
EM_JS(void, df_page_leaving, (const char* code), {
  if (window.darkflock && window.darkflock.leaving) window.darkflock.leaving(UTF8ToString(code));
});
// clang-format on

/// The language the game shows its texts in ("en", "es", "fr"), for the page's own words (the
/// farewell, the prompt to turn the phone).
extern "C" EMSCRIPTEN_KEEPALIVE const char* darkflock_language() {
  const df::LanguageManager* texts = df::LanguageManager::Instance();
  if (texts == nullptr) return "";
  static constexpr const char* kCodes[] = {"en", "es", "fr"};
  const int lang = static_cast<int>(texts->SelectedLang);
  return lang >= 0 && lang < 3 ? kCodes[lang] : "en";
}
#endif

namespace df {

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

std::filesystem::path DataDir(const CommandLine& _line) {
  return _line.dataDir.empty() ? PrefStore::DefaultDataDir() : _line.dataDir;
}

/// The scene of a run: the language manager (with the texts of --lang, else the stored or the
/// system language), then the game, its stage table the one the program read. With a stage the
/// intro and the map are skipped and that stage's briefing opens after the first frame
/// (OpenAskedStage). Empty when the text table or the game's content is broken (the errors are
/// logged).
std::optional<GameScene> BuildScene(Scene& _scene, const RunPlan& _plan, const CommandLine& _line,
                                    const std::vector<StageWorld>& _stages) {
  AccessibilityOptions::Load();
  if (BuildLanguageManager(_scene) == nullptr) {
    std::fprintf(stderr, "darkflock: the text table is broken (see the errors above)\n");
    return std::nullopt;
  }
  GameSceneDef def{.autoInitialize = _plan.world < 0};
  def.stage.core.stageWorlds = &_stages;
  std::optional<GameScene> game = BuildGame(_scene, def);
  if (!game) {
    std::fprintf(stderr, "darkflock: the game's content is broken (see the errors above)\n");
    return game;
  }
  // A bot's finger plays the game, its screens and its stages, as the plan's player.
  if (_plan.input == RunInput::Bot) {
    auto* bot = game->flow->GetNode()->AddChild("AutoPlayer")->AddComponent<AutoPlayer>();
    bot->Play(*game);
    bot->m_StayOnResults = _plan.holdResults;
    bot->SetPlayer(_plan.player, _plan.leaveAlone, SeedOf(_line));
  }
  return game;
}

/// With a stage, once the scene has had its first frame: the asked stage's briefing.
bool OpenAskedStage(GameScene& _game, const RunPlan& _plan) {
  if (_plan.world < 0) return true;
  if (OpenStageBriefing(_game, _plan.world, _plan.stage)) return true;
  std::fprintf(stderr, "darkflock: the stage's content is broken (see the errors above)\n");
  return false;
}

/// The save's whole numbers by key, as a recording keeps them (the keys a replay file can hold;
/// the game reads no text from the save).
std::map<std::string, int32_t> SaveNumbers(const PrefStore& _store) {
  std::map<std::string, int32_t> numbers;
  for (const auto& [key, value] : _store.AllValues()) {
    if (const int32_t* number = std::get_if<int32_t>(&value); number != nullptr && IsSaveKey(key)) numbers[key] = *number;
  }
  return numbers;
}

/// A replay plays on a save of its own unless --data-dir names one: the app's (a temporary
/// folder headless, memory in a window, thrown away at the end), filled here, before the scene
/// reads it, as the recorded run's save was when it started.
void FillReplaySave(App& _app, const CommandLine& _line, const Replay* _replay) {
  if (_replay == nullptr || !_line.dataDir.empty()) return;
  for (const auto& [key, value] : _replay->save) _app.GetPrefs().SetInt(key, value);
}

/// The recording or the playback of one run: the frame tap the app goes through, and what is done
/// with the run's end state.
class RunTape {
 public:
  /// Made before the scene: a recording keeps the save as the run starts on it.
  RunTape(const CommandLine& _line, const Replay* _replay, const PrefStore& _save)
      : m_Line(_line), m_Replay(_replay), m_Save(_line.record.empty() ? std::map<std::string, int32_t>{} : SaveNumbers(_save)) {}

  /// Sets the app's tap: the player of the replay (which quits a window at the tape's end), or
  /// the recorder of --record, or none.
  void Attach(App& _app, bool _quitAtEnd) {
    if (m_Replay != nullptr) {
      m_Player.emplace(m_Replay->tape, _quitAtEnd ? &_app : nullptr);
      _app.SetFrameTap(&*m_Player);
    } else if (!m_Line.record.empty()) {
      _app.SetFrameTap(&m_Recorder);
    }
  }
  bool PlayerFinished() const { return m_Player && m_Player->Finished(); }

  /// After the run: the result line (with a stage), the recording written, the replay's end
  /// checked against its recorded hash. Answers the exit code.
  int Finish(App& _app, bool _stage) {
    _app.SetFrameTap(nullptr);
    const StageOutcome outcome = ReadStageOutcome();
    if (_stage) std::printf("%s\n", FormatStageOutcome(outcome).c_str());
    // The player's book of the stage's money follows its result line.
    if (_stage && m_Line.autoplay && m_Replay == nullptr && AutoPlayer::Instance() != nullptr) {
      std::printf("%s\n", AutoPlayer::Instance()->BookLine().c_str());
    }
    if (!m_Line.record.empty()) {
      Replay replay{.seed = SeedOf(m_Line), .options = ReplayOptionsOf(m_Line), .save = m_Save,
                    .tape = m_Recorder.Tape(), .hash = outcome.hash};
      std::string error;
      if (!SaveReplay(m_Line.record, replay, error)) {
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
  const CommandLine& m_Line;
  const Replay* m_Replay;
  std::map<std::string, int32_t> m_Save;
  InputRecorder m_Recorder;
  std::optional<InputPlayer> m_Player;
};

/// The end of a plan as one test, checked before every frame of the loop. It also does what the
/// plan asks on the way: the result line of each stage the bot ends from the map, the bot's
/// gestures for --bot-trace.
class RunEnd {
 public:
  RunEnd(const RunPlan& _plan, const GameScene& _game, const RunTape& _tape)
      : m_Plan(_plan), m_Game(_game), m_Tape(_tape), m_Bot(AutoPlayer::Instance()) {}

  bool operator()() {
    switch (m_Plan.until) {
      case RunUntil::Closed:
      case RunUntil::Seconds:
        return false;
      case RunUntil::TapeEnd:
        return m_Tape.PlayerFinished();
      case RunUntil::Results:
        return m_Game.results.popup != nullptr && m_Game.results.popup->m_CurrentlyOpen;
      case RunUntil::StageEnd: {
        const GameManager* game = GameManager::Instance();
        const StageManager* rules = StageManager::Instance();
        if (game == nullptr || rules == nullptr) return true;
        // Each gesture with the stage clock, the money and the faith (for whoever tunes a stage).
        if (Traced()) {
          std::fprintf(stderr, "tick %d money %d faith %d: %s\n", rules->m_CurStageTicks, game->Money(),
                       game->FaithPoints(), m_Bot->LastGesture().c_str());
        }
        return game->IsGameOver();
      }
      case RunUntil::MapStages: {
        if (m_Bot == nullptr) return true;
        if (Traced()) std::fprintf(stderr, "%.1f s: %s\n", Time::UnscaledNow(), m_Bot->LastGesture().c_str());
        // One result line for each stage that ends.
        const GameManager* game = GameManager::Instance();
        const bool over = game != nullptr && game->IsGameOver();
        if (over && !m_Over) {
          std::printf("%s\n", FormatStageOutcome(ReadStageOutcome()).c_str());
          ++m_Ended;
        }
        m_Over = over;
        if (m_Plan.holdResults) return m_Ended >= m_Plan.mapStages;  // the bot stays on these results
        return m_Ended >= m_Plan.mapStages && m_Bot->StagesPassed() >= m_Plan.mapStages;
      }
    }
    return false;
  }

 private:
  /// A new gesture of the bot to write (with --bot-trace).
  bool Traced() {
    if (!m_Plan.botTrace || m_Bot == nullptr || m_Bot->Gestures() == m_Gestures) return false;
    m_Gestures = m_Bot->Gestures();
    return true;
  }

  const RunPlan& m_Plan;
  const GameScene& m_Game;
  const RunTape& m_Tape;
  const AutoPlayer* m_Bot;
  int m_Gestures = 0;
  int m_Ended = 0;
  bool m_Over = false;
};

/// The loop of a run without a window: frames of the fixed step until _end holds (checked before
/// each frame and once after the last), at most the frames that make _seconds (none: no such
/// limit) and, with the plan's frame limit, until the run has had that many frames. Answers
/// whether _end held.
bool RunFrames(HeadlessApp& _app, const RunPlan& _plan, const std::function<bool()>& _end,
               std::optional<double> _seconds) {
  const long long limit = _seconds ? std::llround(*_seconds / _app.StepSeconds()) : -1;
  for (long long i = 0; limit < 0 || i < limit; ++i) {
    if (_end()) return true;
    if (_plan.frames > 0 && static_cast<long long>(Time::FrameCount()) >= _plan.frames) return false;
    _app.Step();
  }
  return _end();
}

/// A bot's stage run ends with its stage, before the results that store a won medal: a won medal
/// is stored here as the results store it (kept only when better than the one stored).
void StoreWonMedal() {
  const GameManager* game = GameManager::Instance();
  const StageManager* rules = StageManager::Instance();
  MainUIController* map = MainUIController::Instance();
  if (game == nullptr || rules == nullptr || map == nullptr || !game->IsGameOver()) return;
  const StageOutcome outcome = ReadStageOutcome();
  if (outcome.end == "won") map->StageSucceded(outcome.world, outcome.stage, static_cast<int>(rules->m_Region));
}

HeadlessConfig HeadlessConfigOf(const RunPlan& _plan, const CommandLine& _line) {
  HeadlessConfig config;
  config.captureLog = false;
  config.sound = false;  // no audio device, a picture is not heard: no sound is made
  config.step = _plan.step;
  config.seed = SeedOf(_line);
  // A bot's run, a replay and a picture keep to a temporary folder unless one is given: they never
  // touch the saved game.
  const bool ownSave = _plan.backend == RunBackend::Headless && _plan.input == RunInput::Player;
  config.dataDir = ownSave ? DataDir(_line) : _line.dataDir;
  return config;
}

int RunHeadless(const RunPlan& _plan, const CommandLine& _line, const Replay* _replay,
                const std::vector<StageWorld>& _stages) {
  HeadlessApp app(HeadlessConfigOf(_plan, _line));
  FillReplaySave(app, _line, _replay);
  RunTape tape(_line, _replay, app.GetPrefs());
  std::optional<GameScene> game = BuildScene(app.GetScene(), _plan, _line, _stages);
  if (!game) return 1;
  tape.Attach(app, false);
  // A stage's briefing opens after the first frame, in a recorded run as in its replay.
  app.Step();
  if (!OpenAskedStage(*game, _plan)) return 1;
  RunEnd end(_plan, *game, tape);
  const bool timed = _plan.until != RunUntil::TapeEnd && _plan.until != RunUntil::Closed;
  RunFrames(app, _plan, std::ref(end), timed ? std::optional<double>(_plan.seconds) : std::nullopt);
  if (_plan.until == RunUntil::StageEnd) StoreWonMedal();
  const double seconds = Time::UnscaledNow();
  const int code = tape.Finish(app, _plan.world >= 0);
  if (_plan.world >= 0) return code;
  const LanguageManager* texts = LanguageManager::Instance();
  const std::string language =
      texts != nullptr ? texts->GetText(TextKey::LanguageName, static_cast<int>(texts->SelectedLang)) : "?";
  std::printf("Dark Flock ran headless for %.1f s (%llu frames), texts in %s.\n", seconds,
              static_cast<unsigned long long>(Time::FrameCount()), language.c_str());
  return code;
}

int RunPicture(const RunPlan& _plan, const CommandLine& _line, const std::vector<StageWorld>& _stages) {
  HeadlessApp app(HeadlessConfigOf(_plan, _line));
  std::string error;
  auto device = SdlRenderDevice::CreateOffscreen(_line.windowWidth, _line.windowHeight, error);
  if (!device) {
    std::fprintf(stderr, "darkflock: cannot take the screenshot: %s\n", error.c_str());
    return 1;
  }
  // The scene sees the picture's size from its first frame on, as it would in a window.
  Screen::SetSize(device->Width(), device->Height());
  std::optional<GameScene> game = BuildScene(app.GetScene(), _plan, _line, _stages);
  if (!game) return 1;
  // Only the frame that reaches the asked time is drawn; with a stage the time counts from the
  // stage's opening, one frame after start-up.
  const long long frames = std::max(1LL, std::llround(_plan.pictureAt / app.StepSeconds()));
  if (_plan.world >= 0) {
    app.Step();
    if (!OpenAskedStage(*game, _plan)) return 1;
  }
  if (_plan.until == RunUntil::Results) {
    // The bot plays on to the results and stays there; the time counts from their opening.
    RunTape none(_line, nullptr, app.GetPrefs());
    RunEnd end(_plan, *game, none);
    if (!RunFrames(app, _plan, std::ref(end), _plan.seconds)) {
      std::fprintf(stderr, "darkflock: cannot take the screenshot: the bot reached no results within %.0f s\n",
                   _plan.seconds);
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
  if (!device->SavePng(_plan.picture, error)) {
    std::fprintf(stderr, "darkflock: cannot write the screenshot: %s\n", error.c_str());
    return 1;
  }
  std::printf("Wrote %s (%dx%d, scene time %.3f s).\n", _plan.picture.c_str(), device->Width(), device->Height(),
              Time::Now());
  return 0;
}

int RunWindow(const RunPlan& _plan, const CommandLine& _line, const Replay* _replay,
              const std::vector<StageWorld>& _stages) {
  SdlAppConfig config;
  // A replay's save is its own (in memory) unless --data-dir names one.
  config.app.dataDir = _plan.input == RunInput::Tape ? _line.dataDir : DataDir(_line);
  config.app.seed = SeedOf(_line);
  config.width = _line.windowWidth;
  config.height = _line.windowHeight;
  config.rememberWindow = !_line.windowGiven;
  // The emblem on the window (the page has its favicon instead).
  ArtLibrary art;
#ifndef __EMSCRIPTEN__
  config.icon = emblemart::Emblem(art, 64)->texture.get();
#endif
  std::string error;
  auto app = SdlApp::Create(config, error);
  if (!app) {
    Log::Warning("Cannot open a window (" + error + "); running headless for a few seconds instead");
    CommandLine headless = _line;
    headless.headless = true;
    return RunHeadless(PlanRun(headless, _stages), headless, _replay, _stages);
  }
  FillReplaySave(*app, _line, _replay);
  RunTape tape(_line, _replay, app->GetPrefs());
  std::optional<GameScene> game = BuildScene(app->GetScene(), _plan, _line, _stages);
  if (!game) return 1;
  SdlApp* window = app.get();
  // "Leave the game?" answered yes ends the program (in the browser the page says farewell, in
  // the game's language).
  game->flow->OnExitGame.Add([window] {
#ifdef __EMSCRIPTEN__
    df_page_leaving(darkflock_language());
#endif
    window->RequestQuit();
  }, game->flow);
  // The tape's player closes the window at its end.
  tape.Attach(*app, _plan.until == RunUntil::TapeEnd);
  if (_plan.world >= 0) {
    // The frame before the stage opens is run but not shown: the first frame on the screen is
    // the stage's.
    RenderDevice* device = app->GetRenderDevice();
    app->AttachRenderDevice(nullptr);
    app->RunFrame(1.0 / 60.0);
    app->AttachRenderDevice(device);
    if (!OpenAskedStage(*game, _plan)) return 1;
  }
  if (_line.timeFirstFrame) {
    app->SetPresentHook([window, done = false](long long _presented) mutable {
      if (done) return;
      done = true;
      std::printf("first frame: present %lld at %lld ns, peak %lld kB, textures %lld bytes\n", _presented,
                  MonotonicNanoseconds(), PeakKilobytes(), window->HeldTextureBytes());
      std::fflush(stdout);
    });
  }
  // The window's loop keeps the display's pace; it ends when the window is closed or the game
  // left, or after the plan's frames.
  app->Run(0.0, _plan.frames);
  return tape.Finish(*app, _plan.world >= 0);
}

}  // namespace

int RunProgram(const RunPlan& _plan, const CommandLine& _line, const Replay* _replay,
               const std::vector<StageWorld>& _stages) {
  switch (_plan.backend) {
    case RunBackend::Picture:
      return RunPicture(_plan, _line, _stages);
    case RunBackend::Headless:
      return RunHeadless(_plan, _line, _replay, _stages);
    case RunBackend::Window:
      return RunWindow(_plan, _line, _replay, _stages);
  }
  return 1;
}

}  // namespace df
