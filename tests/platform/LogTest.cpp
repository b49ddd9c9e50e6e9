// The log's levels: debug lines stay out of the console and of an installed sink unless the
// level lets them through; captures see every line.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Log.h"

namespace df::test {
namespace {

TEST(Log, DebugLinesAreOffUnlessTheLevelLetsThemThrough) {
  std::vector<std::pair<LogLevel, std::string>> heard;
  Log::SetSink([&](LogLevel _level, const std::string& _text) { heard.emplace_back(_level, _text); });
  Log::Debug("layout of a page");
  Log::Info("Playing Music: WORLD1");
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].first, LogLevel::Info);

  Log::SetConsoleLevel(LogLevel::Debug);
  Log::Debug("layout of a page");
  Log::SetConsoleLevel(LogLevel::Info);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1], std::make_pair(LogLevel::Debug, std::string("layout of a page")));
  Log::SetSink(nullptr);

  LogCapture capture;
  Log::Debug("layout of a page");
  EXPECT_EQ(capture.Lines(), (std::vector<LogLine>{{LogLevel::Debug, "layout of a page"}}));
  EXPECT_STREQ(Log::LevelName(LogLevel::Debug), "debug");
}

}  // namespace
}  // namespace df::test
