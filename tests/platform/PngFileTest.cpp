#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/backends/sdl/SdlImage.h"
#include "platform/base/Random.h"
#include "platform/render/PngFile.h"
#include "platform/render/Sprite.h"

namespace df::test {
namespace {

struct PngCase {
  const char* name;
  int width, height;
  std::function<Color(int, int)> pixel;
};

// Pictures of the kinds the tools write, and the ones that break a compressor: runs longer than
// the longest match, repeats farther back than the window, bytes that do not repeat at all, and
// sizes that end mid-row of a filter.
const PngCase kCases[] = {
    {"one pixel", 1, 1, [](int, int) { return Color::Bytes(200, 10, 30, 128); }},
    {"flat colour", 300, 40, [](int, int) { return Color::Bytes(26, 13, 34, 255); }},
    {"transparent", 17, 9, [](int, int) { return Color::Bytes(0, 0, 0, 0); }},
    {"gradient", 129, 65, [](int x, int y) { return Color::Bytes(x * 2, y * 3, (x + y) & 255, 255 - x); }},
    {"stripes far apart", 3000, 12, [](int x, int y) { return Color::Bytes((x / 700) * 60, y * 20, 7, 255); }},
    {"noise", 61, 37, [](int, int) {
       return Color::Bytes(Random::Range(0, 256), Random::Range(0, 256), Random::Range(0, 256), Random::Range(0, 256));
     }},
};

TEST(PngFile, WhatIsWrittenReadsBackTheSame) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "darkflock-png-test";
  std::filesystem::create_directories(dir);
  Random::InitState(7);
  for (const PngCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Texture picture(c.width, c.height);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) picture.SetPixel(x, y, c.pixel(x, y));
    }
    const std::filesystem::path file = dir / "picture.png";
    std::string error;
    ASSERT_TRUE(WritePng(picture, file, error)) << error;
    const std::shared_ptr<Texture> read = LoadPng(file, error);
    ASSERT_NE(read, nullptr) << error;
    ASSERT_EQ(read->Width(), c.width);
    ASSERT_EQ(read->Height(), c.height);
    EXPECT_EQ(read->Pixels(), picture.Pixels());
  }
  std::filesystem::remove_all(dir);
}

TEST(PngFile, RepeatsAreCompressedAndAFileThatCannotBeWrittenIsSaid) {
  Texture flat(256, 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) flat.SetPixel(x, y, Color::Bytes(x, 40, 90, 255));
  }
  // 256 KiB of pixels whose rows repeat: a couple of KiB once filtered and folded.
  EXPECT_LT(EncodePng(256, 256, flat.Pixels()).size(), 4000u);
  std::string error;
  EXPECT_FALSE(WritePng(flat, "/nonexistent-folder/icon.png", error));
  EXPECT_NE(error.find("/nonexistent-folder/icon.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace df::test
