#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace df::test {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  const CommandLineResult r = ParseCommandLine({"--data-dir", "/tmp/d", "--lang", "fr", "--seed", "99", "--window",
                                                "720x1280", "--headless", "--stage", "2.15", "--autoplay",
                                                "--screenshot", "shot.png", "--at", "2.5"});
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
  EXPECT_EQ(o.screenshot, "shot.png");
  EXPECT_DOUBLE_EQ(o.screenshotAt, 2.5);
  EXPECT_TRUE(ParseCommandLine({"--help"}).options.help);
}

TEST(CommandLine, RefusesWhatItDoesNotKnow) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},          {"--lang", "de"},    {"--seed", "-1"},     {"--seed", "12abc"}, {"--window", "540"},
      {"--window", "0x0"},  {"--stage", "5.1"},  {"--stage", "1.21"},  {"--stage", "1"},    {"--at", "soon"},      {"--at", "nan"},
      {"--data-dir"},       {"--screenshot", ""}, {"positional"},
  };
  for (const auto& args : bad) {
    const CommandLineResult r = ParseCommandLine(args);
    EXPECT_FALSE(r.Ok()) << args[0];
  }
  EXPECT_NE(Usage().find("--data-dir DIR"), std::string::npos);
}

}  // namespace
}  // namespace df::test
