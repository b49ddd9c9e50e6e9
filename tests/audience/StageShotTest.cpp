#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "AudienceFixture.h"
#include "platform/scene/Screen.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/backends/sdl/SdlRenderDevice.h"

namespace df::test {
namespace {

// The stage drawn headless through SDL's software renderer and read back from the PNG.
class StageShot : public AudienceFixture {
 protected:
  void TearDown() override {
    app.AttachRenderDevice(nullptr);
    std::error_code ec;
    std::filesystem::remove(File(), ec);
  }
  std::filesystem::path File() const {
    return std::filesystem::temp_directory_path() / ("darkflock-stage-shot-" + std::to_string(::getpid()) + ".png");
  }
  std::shared_ptr<Texture> Shoot() {
    std::string error;
    if (!m_Device) m_Device = SdlRenderDevice::CreateOffscreen(540, 960, error);
    EXPECT_TRUE(m_Device) << error;
    if (!m_Device) return nullptr;
    app.AttachRenderDevice(m_Device.get());
    app.Step();
    app.AttachRenderDevice(nullptr);
    EXPECT_EQ(m_Device->Error(), "");
    EXPECT_TRUE(m_Device->SavePng(File(), error)) << error;
    auto png = LoadPng(File(), error);
    EXPECT_TRUE(png) << error;
    return png;
  }
  /// Pixels of a rectangle (y down) that differ clearly between two shots.
  static int Changed(const Texture& _a, const Texture& _b, int _x0, int _y0, int _x1, int _y1) {
    int n = 0;
    for (int y = _y0; y < _y1; ++y) {
      for (int x = _x0; x < _x1; ++x) {
        const Color a = _a.GetPixel(x, y);
        const Color b = _b.GetPixel(x, y);
        n += std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.15f ? 1 : 0;
      }
    }
    return n;
  }
  std::unique_ptr<SdlRenderDevice> m_Device;
};

TEST_F(StageShot, TheFirstStagesMinionsStandAtTheAltar) {
  auto empty = Shoot();
  ASSERT_TRUE(empty);
  ASSERT_TRUE(OpenStage(stage, 0, 0));
  ASSERT_TRUE(Arrive());
  app.RunFor(0.5);
  auto full = Shoot();
  ASSERT_TRUE(full);
  // Slots 0 and 1 hold the stage's two worshippers (bodies about 90 x 120 over their feet at
  // canvas (62, 454) and (166, 466)); slots 2 to 4 stay empty.
  EXPECT_GT(Changed(*empty, *full, 27, 404, 97, 504), 2000);
  EXPECT_GT(Changed(*empty, *full, 131, 392, 201, 492), 2000);
  EXPECT_EQ(Changed(*empty, *full, 235, 384, 305, 484), 0);
  EXPECT_EQ(Changed(*empty, *full, 438, 404, 508, 504), 0);
}

}  // namespace
}  // namespace df::test
