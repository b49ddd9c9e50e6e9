// darkflock: the program. Reads the command line and runs the game: in a window, or headless
// (for a few seconds, or to one frame written as a PNG screenshot).

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "bot/AutoPlayer.h"
#include "core/GameManager.h"
#include "core/StageControl.h"
#include "core/StageManager.h"
#include "content/data/ContentPaths.h"
#include "content/data/StageTableLoader.h"
#include "content/demo/DemoScene.h"
#include "content/scene/LanguageBuilder.h"
#include "content/scene/StageScene.h"
#include "platform/backends/headless/HeadlessApp.h"
#include "platform/backends/sdl/SdlApp.h"
#include "platform/backends/sdl/SdlRenderDevice.h"
#include "platform/base/Log.h"
#include "platform/base/PrefStore.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "text/LanguageManager.h"

namespace {

/// Seconds the scene runs headless when there is no window to show it in.
constexpr double kHeadlessSeconds = 3.0;

std::filesystem::path DataDir(const df::CommandLine& _o) {
  return _o.dataDir.empty() ? df::PrefStore::DefaultDataDir() : _o.dataDir;
}

/// The scene of a run: the language manager (with the texts of --lang, else the stored or the
/// system language), then with --stage the stage scene, set up and started at once, else the
/// demo. False when the text table or the stage's content is broken (the errors are logged).
bool BuildScene(df::Scene& _scene, const df::CommandLine& _o, const df::DemoSceneOptions& _demo = {},
                std::optional<df::StageScene>* _built = nullptr) {
  if (df::BuildLanguageManager(_scene) == nullptr) {
    std::fprintf(stderr, "darkflock: the text table is broken (see the errors above)\n");
    return false;
  }
  if (_o.stageWorld < 0) {
    df::BuildDemoScene(_scene, _demo);
    return true;
  }
  // The game's own descent: the stage opens in the sky and the camera glides down to the altar.
  std::optional<df::StageScene> stage = df::BuildStageScene(_scene, {.descent = true});
  if (!stage || !df::OpenStage(*stage, _o.stageWorld, _o.stageIndex)) {
    std::fprintf(stderr, "darkflock: the stage's content is broken (see the errors above)\n");
    return false;
  }
  if (_o.autoplay) {
    df::AutoPlayer* bot = stage->root->AddChild("AutoPlayer")->AddComponent<df::AutoPlayer>();
    bot->m_Stage = *stage;
  }
  if (_built != nullptr) *_built = stage;
  return true;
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

/// Headless with the bot: plays the stage to its end and prints one line of how it went.
int RunAutoplayHeadless(const df::CommandLine& _o) {
  df::HeadlessConfig config;
  config.captureLog = false;
  config.seed = _o.seed.value_or(1);
  config.dataDir = _o.dataDir;  // empty: a temporary folder, so the bot never touches the saved game
  // Thirty frames a second, a phone's pace: the game counts in ticks, so the stage plays the same.
  config.step = 1.0 / 30.0;
  df::HeadlessApp app(config);
  std::optional<df::StageScene> stage;
  if (!BuildScene(app.GetScene(), _o, {}, &stage) || !stage) return 1;
  const df::GameManager* game = stage->core.game;
  const df::StageManager* rules = stage->core.rules;
  // Past the descent and the whole time limit, with room to spare: the stage has ended by then.
  const double limit = 30.0 + static_cast<double>(rules->m_StageData.m_StageTicks) * 2.0;
  df::AutoPlayer* bot = stage->root->GetInChildren<df::AutoPlayer>();
  // DARKFLOCK_BOT_TRACE set: each gesture of the bot on the error stream, with the clock, money
  // and faith (for whoever tunes a stage).
  std::string last;
  app.RunUntil([&] {
    if (std::getenv("DARKFLOCK_BOT_TRACE") != nullptr && bot != nullptr && bot->LastGesture() + std::to_string(bot->Gestures()) != last) {
      last = bot->LastGesture() + std::to_string(bot->Gestures());
      std::fprintf(stderr, "tick %d money %d faith %d: %s\n", rules->m_CurStageTicks, game->Money(), game->FaithPoints(), bot->LastGesture().c_str());
    }
    return game->IsGameOver();
  }, limit);
  bool won = game->IsGameOver();
  for (const df::StageData::Requirement& r : rules->m_StageRequirements) won = won && r.m_Completed;
  const char* how = !game->IsGameOver() ? "still playing" : won ? "won" : "lost on time";
  static constexpr const char* kMedals[] = {"gold", "silver", "bronze"};
  const int region = static_cast<int>(rules->m_Region);
  const char* medal = won && region >= 0 && region < 3 ? kMedals[region] : "no";
  std::printf("stage %d.%d: %s, %s medal, %d ticks\n", _o.stageWorld + 1, _o.stageIndex + 1, how, medal,
              rules->m_CurStageTicks);
  return 0;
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

int RunHeadless(const df::CommandLine& _o) {
  df::HeadlessConfig config;
  config.captureLog = false;
  config.seed = _o.seed.value_or(1);
  config.dataDir = DataDir(_o);
  df::HeadlessApp app(config);
  if (!BuildScene(app.GetScene(), _o)) return 1;
  app.RunFor(kHeadlessSeconds);
  const df::LanguageManager* texts = df::LanguageManager::Instance();
  const std::string language =
      texts != nullptr ? texts->GetText(df::TextKey::LanguageName, static_cast<int>(texts->SelectedLang)) : "?";
  std::printf("Dark Flock ran headless for %.1f s (%llu frames), texts in %s.\n", kHeadlessSeconds,
              static_cast<unsigned long long>(df::Time::FrameCount()), language.c_str());
  return 0;
}

int RunScreenshot(const df::CommandLine& _o) {
  df::HeadlessConfig config;
  config.captureLog = false;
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
  if (!BuildScene(app.GetScene(), _o, {.popupAutoOpenAfter = 1.0f})) return 1;  // a later shot shows the popup
  // Only the frame that reaches the asked time is drawn.
  const long long frames = std::max(1LL, std::llround(_o.screenshotAt / app.StepSeconds()));
  app.Step(static_cast<int>(frames - 1));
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

int RunWindow(const df::CommandLine& _o) {
  df::SdlAppConfig config;
  config.app.dataDir = DataDir(_o);
  config.app.seed = _o.seed.value_or(1);
  config.width = _o.windowWidth;
  config.height = _o.windowHeight;
  std::string error;
  auto app = df::SdlApp::Create(config, error);
  if (!app) {
    df::Log::Warning("Cannot open a window (" + error + "); running headless for a few seconds instead");
    return RunHeadless(_o);
  }
  if (!BuildScene(app->GetScene(), _o)) return 1;
  app->Run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const df::CommandLineResult parsed = df::ParseCommandLine(args);
  if (!parsed.Ok()) {
    std::fprintf(stderr, "darkflock: %s\n\n%s", parsed.error.c_str(), df::Usage().c_str());
    return 2;
  }
  const df::CommandLine& o = parsed.options;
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
  // --lang holds for this run only: the stored choice stays as it is.
  df::LanguageManager::SetRunOverride(df::LanguageManager::LangFromCode(o.lang));
  if (o.listStages) return ListStages();
  if (const int refused = CheckStage(o); refused != 0) return refused;
  // Pending(flow): without --stage the program opens the engine demo until the application flow
  // is in. Say so rather than silently ignoring --autoplay.
  if (o.autoplay && o.stageWorld < 0) {
    std::fprintf(stderr, "darkflock: --autoplay without --stage takes effect once the game's flow is in; it is ignored.\n");
  }
  if (o.autoplay && o.headless && o.stageWorld >= 0 && o.screenshot.empty()) return RunAutoplayHeadless(o);
  if (!o.screenshot.empty()) return RunScreenshot(o);
  if (o.headless) return RunHeadless(o);
  return RunWindow(o);
}
