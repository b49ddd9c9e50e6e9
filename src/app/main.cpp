// darkflock: the program. Reads the command line and runs the game.

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Time.h"
#include "platform/backends/headless/HeadlessApp.h"

namespace {

// Until the game's scenes exist, the program runs a short headless demo of the engine: a
// component whose routine reports each second of game time.
class SecondsReporter : public df::Component {
 protected:
  void Start() override { StartRoutine(Report()); }

 private:
  df::Routine Report() {
    for (int second = 1; second <= 3; ++second) {
      co_await df::WaitSeconds{1.0};
      std::printf("  %d s of game time, frame %llu\n", second, static_cast<unsigned long long>(df::Time::FrameCount()));
    }
  }
};

int RunHeadlessDemo(const df::CommandLine& _options) {
  df::HeadlessConfig config;
  config.captureLog = false;
  config.seed = _options.seed.value_or(1);
  config.dataDir = _options.dataDir.empty() ? df::PrefStore::DefaultDataDir() : _options.dataDir;
  df::HeadlessApp app(config);
  std::printf("Dark Flock engine demo (headless); saved progress in %s\n", app.GetPrefs().File().c_str());
  app.GetScene().CreateNode("Reporter")->AddComponent<SecondsReporter>();
  app.RunFor(3.1);
  std::printf("Ran %llu frames.\n", static_cast<unsigned long long>(df::Time::FrameCount()));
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
  if (parsed.options.help) {
    std::fputs(df::Usage().c_str(), stdout);
    return 0;
  }
  return RunHeadlessDemo(parsed.options);
}
