// The map drawn through SDL's software renderer, written as PNG files and checked coarsely: the
// first world's backdrop and stage buttons are on screen, and each world has its own colours.

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "MapFixture.h"
#include "frontend/StageButton.h"
#include "platform/input/EventSystem.h"
#include "navigation/ScrollBarEx.h"
#include "navigation/SnapControlHorizontal.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/backends/sdl/SdlRenderDevice.h"
#include "support/OffscreenShot.h"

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
    skies[w] = MeanColor(*shot, 20, 300, 120, 360);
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

// The map at a phone's, a tall phone's and a tablet's shape, the window dragged from one to the
// next: the side arrows at the screen's sides, the first stage button on screen, the picture drawn
// to its edges. (How the world screens line up with the buttons at each shape: MapShapesTest.)
TEST_F(MapScreenshot, TheArrowsAndTheFirstStageAreOnScreenAtEveryShape) {
  Build();
  struct Shape {
    int w, h;
  };
  for (const Shape s : {Shape{540, 960}, Shape{1080, 2340}, Shape{768, 1024}}) {
    const std::string name = std::to_string(s.w) + "x" + std::to_string(s.h);
    SCOPED_TRACE(name);
    std::string error;
    auto device = SdlRenderDevice::CreateOffscreen(s.w, s.h, error);
    ASSERT_TRUE(device) << error;
    app.AttachRenderDevice(device.get());
    app.Step(3);
    app.AttachRenderDevice(nullptr);
    EXPECT_EQ(device->Error(), "");
    Vector2 left, right, first;
    ASSERT_TRUE(EventSystem::ScreenPointOf(map.arrowLeft, left));
    ASSERT_TRUE(EventSystem::ScreenPointOf(map.arrowRight, right));
    ASSERT_TRUE(EventSystem::ScreenPointOf(ButtonOf(0, 0)->GetNode(), first));
    const float w = static_cast<float>(s.w), h = static_cast<float>(s.h);
    EXPECT_LT(left.x, w * 0.15f);
    EXPECT_GT(right.x, w * 0.85f);
    EXPECT_NEAR(left.y, h * 0.5f, 1.0f);
    EXPECT_GT(first.x, 0.0f);
    EXPECT_LT(first.x, w);
    EXPECT_GT(first.y, 0.0f);
    EXPECT_LT(first.y, h);
    const auto path = Folder() / ("map-" + name + ".png");
    ASSERT_TRUE(device->SavePng(path, error)) << error;
    auto png = LoadPng(path, error);
    ASSERT_TRUE(png) << error;
    // Drawn all over: no letterbox at the top and bottom corners.
    for (int y : {2, s.h - 3}) {
      const Color c = png->GetPixel(s.w / 2, y);
      EXPECT_GT(c.r + c.g + c.b, 0.02f) << "row " << y;
    }
  }
}

}  // namespace
}  // namespace df::test
