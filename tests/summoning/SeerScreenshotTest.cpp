// The seer machine drawn headless at 540 x 960: the contractor popup opens over a dimmed stage
// with its strip, its detail and its summon button. DARKFLOCK_SHOT_DIR keeps the pictures.

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "SeerFixture.h"
#include "summoning/MinionSlider.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/backends/sdl/SdlRenderDevice.h"

namespace df::test {
namespace {

class SeerScreenshotTest : public SeerFixture {
 protected:
  void TearDown() override {
    app.AttachRenderDevice(nullptr);
    if (std::getenv("DARKFLOCK_SHOT_DIR") != nullptr) return;
    for (const char* name : {"closed", "open"}) {
      std::error_code ec;
      std::filesystem::remove(File(name), ec);
    }
  }
  std::filesystem::path File(const std::string& _name) const {
    const char* dir = std::getenv("DARKFLOCK_SHOT_DIR");
    return (dir != nullptr ? std::filesystem::path(dir) : std::filesystem::temp_directory_path()) /
           ("darkflock-seer-" + _name + "-" + std::to_string(::getpid()) + ".png");
  }
  std::shared_ptr<Texture> Shoot(const std::string& _name) {
    std::string error;
    if (!m_Device) m_Device = SdlRenderDevice::CreateOffscreen(540, 960, error);
    EXPECT_TRUE(m_Device) << error;
    if (!m_Device) return nullptr;
    app.AttachRenderDevice(m_Device.get());
    app.Step();
    app.AttachRenderDevice(nullptr);
    EXPECT_EQ(m_Device->Error(), "");
    EXPECT_TRUE(m_Device->SavePng(File(_name), error)) << error;
    return LoadPng(File(_name), error);
  }
  /// Mean brightness of a rectangle (y down).
  static float Brightness(const Texture& _t, int _x0, int _y0, int _x1, int _y1) {
    float sum = 0.0f;
    for (int y = _y0; y < _y1; ++y) {
      for (int x = _x0; x < _x1; ++x) {
        const Color c = _t.GetPixel(x, y);
        sum += (c.r + c.g + c.b) / 3.0f;
      }
    }
    return sum / static_cast<float>((_x1 - _x0) * (_y1 - _y0));
  }
  std::unique_ptr<SdlRenderDevice> m_Device;
};

TEST_F(SeerScreenshotTest, TheContractorPopupOpensOverTheDimmedStage) {
  StageData data = MakeStage();
  data.m_AvailableMinionsInStage.fill(false);
  for (int kind = 0; kind < 7; ++kind) data.m_AvailableMinionsInStage[static_cast<size_t>(kind)] = true;
  Play(data);
  app.RunFor(0.5);
  std::shared_ptr<Texture> closed = Shoot("closed");
  ASSERT_TRUE(closed);
  ASSERT_TRUE(app.TapNode(stage.seer.monitors[2]->GetNode()));
  app.RunFor(0.4);  // the window grows open
  ASSERT_TRUE(app.TapNode(stage.seer.buttons[static_cast<size_t>(MinionType::PremiumMonk)]->GetNode()));
  app.RunFor(0.6);
  std::shared_ptr<Texture> open = Shoot("open");
  ASSERT_TRUE(open);
  // The seer's screens (upper middle, y down 190..410) are dimmed behind the window's edge...
  EXPECT_LT(Brightness(*open, 0, 240, 25, 400), Brightness(*closed, 0, 240, 25, 400) * 0.6f);
  // ...and the red summon button sits in the window's lower part.
  const Color summon = open->GetPixel(240, 960 - 170 - 62 + 10);
  EXPECT_GT(summon.r, summon.b);
  EXPECT_GT(summon.r, 0.3f);
}

}  // namespace
}  // namespace df::test
