#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/ManualPage.h"

namespace df::test {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  const CommandLineResult r = ParseCommandLine({"--data-dir", "/tmp/d", "--lang", "fr", "--seed", "99", "--window",
                                                "720x1280", "--headless", "--stage", "2.15", "--autoplay", "--hold-results",
                                                "--screenshot", "shot.png", "--at", "2.5", "--bot-trace"});
  ASSERT_TRUE(r.Ok()) << r.error;
  const CommandLine& o = r.options;
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.lang, "fr");
  EXPECT_EQ(o.seed, 99u);
  EXPECT_EQ(o.windowWidth, 720);
  EXPECT_EQ(o.windowHeight, 1280);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.stageWorld, 1);
  EXPECT_EQ(o.stageIndex, 14);
  EXPECT_TRUE(o.autoplay);
  EXPECT_TRUE(o.holdResults);
  EXPECT_EQ(o.screenshot, "shot.png");
  EXPECT_DOUBLE_EQ(o.screenshotAt, 2.5);
  EXPECT_TRUE(o.botTrace);
  EXPECT_EQ(o.quitAfterFrames, 0);
  EXPECT_EQ(ParseCommandLine({"--quit-after-frames", "1"}).options.quitAfterFrames, 1);
  EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},          {"--lang", "de"},    {"--seed", "-1"},     {"--seed", "12abc"}, {"--window", "540"},
      {"--window", "0x0"},  {"--stage", "5.1"},  {"--stage", "1.21"},  {"--stage", "1"},    {"--at", "soon"},      {"--at", "nan"},
      {"--data-dir"},       {"--screenshot", ""}, {"positional"},
      {"--hold-results"},   {"--hold-results", "--screenshot", "shot.png"},  // only the bot reaches results
      {"--bot-trace"},                                                          // only the bot has gestures
      {"--quit-after-frames", "0"}, {"--quit-after-frames", "-3"}, {"--quit-after-frames", "many"},
      {"--quit-after-frames", "2", "--screenshot", "shot.png"},  // a screenshot's frames are its --at
  };
  for (const auto& args : bad) {
    const CommandLineResult r = ParseCommandLine(args);
    EXPECT_FALSE(r.Ok()) << args[0];
  }
  EXPECT_NE(Usage().find("--data-dir DIR"), std::string::npos);
}

TEST(CommandLine, AutoplayNamesItsPlayer) {
  struct Case {
    std::vector<std::string> args;
    std::string player;
    std::string leave;
    int world;
  };
  // Plain --autoplay is the expert, also when an option follows it.
  const std::vector<Case> good = {
      {{"--autoplay"}, "expert", "", -1},
      {{"--autoplay", "--stage", "1.3"}, "expert", "", 0},
      {{"--autoplay", "idle", "--stage", "2.1"}, "idle", "", 1},
      {{"--stage", "1.1", "--autoplay", "human"}, "human", "", 0},
      {{"--autoplay", "expert", "--leave-alone", "statues"}, "expert", "statues", -1},
  };
  for (const Case& c : good) {
    const CommandLineResult r = ParseCommandLine(c.args);
    ASSERT_TRUE(r.Ok()) << c.args[0] << ": " << r.error;
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_EQ(r.options.player, c.player);
    EXPECT_EQ(r.options.leaveAlone, c.leave);
    EXPECT_EQ(r.options.stageWorld, c.world);
  }
  const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
      {{"--autoplay", "lazy"}, "--autoplay's player must be idle, expert or human, not 'lazy'"},
      {{"--autoplay", "--leave-alone", "seer"}, "--leave-alone must be vault, truck, guillotine or statues, not 'seer'"},
      {{"--leave-alone", "truck"}, "--leave-alone needs --autoplay"},
  };
  for (const auto& [args, error] : bad) EXPECT_EQ(ParseCommandLine(args).error, error);
}

TEST(CommandLine, RefusesAnOptionInPlaceOfAValue) {
  // Each option that takes a value, followed by another option: the value was forgotten.
  for (const char* option :
       {"--data-dir", "--lang", "--seed", "--window", "--stage", "--screenshot", "--at", "--quit-after-frames"}) {
    for (const char* next : {"--headless", "--help", "-h", "--bogus", "--"}) {
      SCOPED_TRACE(std::string(option) + " " + next);
      const CommandLineResult r = ParseCommandLine({option, next, "--autoplay"});
      ASSERT_FALSE(r.Ok());
      EXPECT_NE(r.error.find(option), std::string::npos) << r.error;
      EXPECT_NE(r.error.find(std::string("'") + next + "' is an option"), std::string::npos) << r.error;
      EXPECT_FALSE(r.options.headless);
      EXPECT_TRUE(r.options.dataDir.empty());
    }
  }
  // A folder of that name is still reachable through a path, and a negative number keeps the
  // option's own message.
  const CommandLineResult folder = ParseCommandLine({"--data-dir", "./--headless"});
  ASSERT_TRUE(folder.Ok()) << folder.error;
  EXPECT_EQ(folder.options.dataDir, "./--headless");
  EXPECT_FALSE(folder.options.headless);
  EXPECT_NE(ParseCommandLine({"--seed", "-1"}).error.find("--seed must be a whole number"), std::string::npos);
}

TEST(CommandLine, TheOptionTableIsWhatTheLineReadsAndWhatHelpAndTheManualPageList) {
  const std::string usage = Usage();
  const std::string manual = ManualPage("1.2", "2027-01-04");
  ASSERT_FALSE(OptionTable().empty());
  for (const OptionHelp& option : OptionTable()) {
    SCOPED_TRACE(option.name);
    // The line knows each option, and wants a value exactly where the table names one that
    // cannot be left out.
    const CommandLineResult alone = ParseCommandLine({option.name});
    EXPECT_EQ(alone.error.find("unknown option"), std::string::npos) << alone.error;
    const bool wantsValue = alone.error == std::string("option ") + option.name + " needs a value";
    EXPECT_EQ(wantsValue, option.value[0] != '\0' && option.value[0] != '[') << alone.error;
    const std::string head = option.value[0] != '\0' ? std::string(option.name) + " " + option.value : option.name;
    EXPECT_NE(usage.find("  " + head + " "), std::string::npos);
    EXPECT_NE(manual.find("\n.TP\n.B" + std::string(option.value[0] != '\0' ? "I " : " ") + RoffText(option.name)),
              std::string::npos);
  }
  EXPECT_EQ(manual.rfind(".TH DARKFLOCK 6 \"2027-01-04\" \"Dark Flock 1.2\"", 0), 0u);
}

TEST(ManualPage, TextIsMadeSafeForRoff) {
  const std::pair<const char*, const char*> cases[] = {
      {"--at", "\\-\\-at"},
      {"a\\b", "a\\eb"},
      {".hidden request", "\\&.hidden request"},
      {"one\n'two\n.three", "one\n\\&'two\n\\&.three"},
      {"1.4 and it's fine", "1.4 and it's fine"},
  };
  for (const auto& [text, roff] : cases) EXPECT_EQ(RoffText(text), roff) << text;
}

}  // namespace
}  // namespace df::test
