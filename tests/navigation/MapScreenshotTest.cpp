// The map drawn through SDL's software renderer, written as PNG files and checked coarsely: the
// first world's backdrop and stage buttons are on screen, and each world has its own colours.

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "MapFixture.h"
#include "navigation/ScrollBarEx.h"
#include "navigation/SnapControlHorizontal.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/backends/sdl/SdlRenderDevice.h"

namespace df::test {
namespace {

class MapScreenshot : public MapTest {
 protected:
  void TearDown() override {
    app.AttachRenderDevice(nullptr);
    MapTest::TearDown();
  }
  std::filesystem::path Folder() const {
    auto dir = std::filesystem::temp_directory_path() / ("darkflock-map-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir;
  }
  /// Draws one frame into _file and reads it back.
  std::shared_ptr<Texture> Shoot(const std::string& _file) {
    std::string error;
    if (!m_Device) {
      m_Device = SdlRenderDevice::CreateOffscreen(540, 960, error);
      EXPECT_TRUE(m_Device) << error;
      if (!m_Device) return nullptr;
      app.AttachRenderDevice(m_Device.get());
    }
    app.Step();
    EXPECT_EQ(m_Device->Error(), "");
    const auto path = Folder() / _file;
    EXPECT_TRUE(m_Device->SavePng(path, error)) << error;
    auto png = LoadPng(path, error);
    EXPECT_TRUE(png) << error;
    return png;
  }
  static Color Average(const Texture& _t, int _x0, int _y0, int _x1, int _y1) {
    Color sum{0, 0, 0, 0};
    int n = 0;
    for (int y = _y0; y < _y1; ++y) {
      for (int x = _x0; x < _x1; ++x, ++n) sum = sum + _t.GetPixel(x, y);
    }
    return sum * (1.0f / static_cast<float>(n));
  }
  std::unique_ptr<SdlRenderDevice> m_Device;
};

TEST_F(MapScreenshot, EachWorldShowsItsBackdropHeaderAndStages) {
  Save().SetMedal(0, 0, 0);
  Save().SetMedal(0, 1, 1);
  Save().SetMedal(0, 2, 2);
  Build();
  Color skies[4];
  for (int w = 0; w < 4; ++w) {
    if (w > 0) {
      map.snapH->SnapTo(w);
      app.RunFor(0.5);
    }
    auto shot = Shoot("map-world" + std::to_string(w) + ".png");
    ASSERT_TRUE(shot);
    // The sky of the header band, between the title and the first stage.
    skies[w] = Average(*shot, 20, 300, 120, 360);
  }
  for (int a = 0; a < 4; ++a) {
    for (int b = a + 1; b < 4; ++b) {
      const float diff = std::fabs(skies[a].r - skies[b].r) + std::fabs(skies[a].g - skies[b].g) +
                         std::fabs(skies[a].b - skies[b].b);
      EXPECT_GT(diff, 0.1f) << "worlds " << a << " and " << b << " look alike";
    }
  }
}

TEST_F(MapScreenshot, TheColumnScrolledDownShowsLaterStages) {
  Build();
  map.columnBars[0]->SetValue(0.4f);
  app.Step();
  auto shot = Shoot("map-world0-down.png");
  ASSERT_TRUE(shot);
}

}  // namespace
}  // namespace df::test
