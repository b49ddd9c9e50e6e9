#include <gtest/gtest.h>

#include "app/CommandLine.h"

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

}  // namespace
}  // namespace df::test
