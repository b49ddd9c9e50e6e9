#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/backends/sdl/ScreenshotPng.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/render/Sprite.h"

namespace df::test {
namespace {

// The screenshot's writer against an independent reader (SDL2_image's libpng): the file decodes
// to the frame's colours, opaque, whatever its size, row pitch and alpha bytes.
TEST(ScreenshotPng, DecodesToTheFramesPixelsOpaque) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("darkflock-png-" + std::to_string(::getpid()) + ".png");
  const struct {
    int width, height, pad;  ///< pad: bytes past each row's pixels
  } cases[] = {{1, 1, 0}, {3, 5, 7}, {540, 960, 4}, {257, 33, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const int pitch = c.width * 4 + c.pad;
    std::vector<uint8_t> frame(static_cast<size_t>(pitch) * c.height);
    uint32_t noise = 12345;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < pitch; ++x) {
        noise = noise * 1103515245u + 12345u;
        // Gradients in the left half, noise in the right, the padding and alpha bytes anything.
        const bool left = x < c.width * 2;
        frame[static_cast<size_t>(y) * pitch + x] = left ? static_cast<uint8_t>(x + y * 3) : static_cast<uint8_t>(noise >> 16);
      }
    }
    std::string error;
    ASSERT_TRUE(WriteOpaquePng(file, frame.data(), c.width, c.height, pitch, error)) << error;
    std::shared_ptr<Texture> read = LoadPng(file, error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->Width(), c.width);
    ASSERT_EQ(read->Height(), c.height);
    const std::vector<uint8_t>& px = read->Pixels();
    int differ = 0;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const uint8_t* want = &frame[static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * 4];
        const uint8_t* got = &px[(static_cast<size_t>(y) * c.width + x) * 4];
        differ += got[0] != want[0] || got[1] != want[1] || got[2] != want[2] || got[3] != 255 ? 1 : 0;
      }
    }
    EXPECT_EQ(differ, 0);
  }
  std::error_code ec;
  std::filesystem::remove(file, ec);
  std::string error;
  EXPECT_FALSE(WriteOpaquePng("/nonexistent-folder/shot.png", std::vector<uint8_t>(4).data(), 1, 1, 4, error));
  EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace df::test
