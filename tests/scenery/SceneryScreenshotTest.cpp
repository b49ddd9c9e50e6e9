#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "SceneryFixture.h"
#include "platform/scene/Screen.h"
#include "platform/backends/sdl/SdlImage.h"
#include "platform/backends/sdl/SdlRenderDevice.h"
#include "support/OffscreenShot.h"

namespace df::test {
namespace {

// Each world drawn headless, at the altar and in the sky with the god's appearance. The pictures
// are kept in $DARKFLOCK_SHOTS when it is set (to look at them), else removed.
class SceneryScreenshot : public SceneryFixture {
 protected:
  void SetUp() override {
    SceneryFixture::SetUp();
    // The fixture's popups have no canvas of their own here; they are not part of the picture.
    game->m_PausePopup->GetNode()->SetActive(false);
    game->m_ResultsPopup->GetNode()->SetActive(false);
  }
  void TearDown() override {
    app.AttachRenderDevice(nullptr);
    Screen::SetSize(540, 960);
  }
  std::filesystem::path File(const std::string& _name) const {
    if (const char* dir = std::getenv("DARKFLOCK_SHOTS")) return std::filesystem::path(dir) / (_name + ".png");
    return std::filesystem::temp_directory_path() / ("darkflock-scenery-" + std::to_string(::getpid()) + "-" + _name + ".png");
  }
  std::shared_ptr<Texture> Shoot(const std::string& _name) {
    std::string error;
    if (!m_Device) {
      m_Device = SdlRenderDevice::CreateOffscreen(540, 960, error);
      EXPECT_TRUE(m_Device) << error;
      if (!m_Device) return nullptr;
      Screen::SetSize(540, 960);
    }
    app.AttachRenderDevice(m_Device.get());
    app.Step();
    app.AttachRenderDevice(nullptr);
    const std::filesystem::path file = File(_name);
    EXPECT_TRUE(m_Device->SavePng(file, error)) << error;
    auto png = LoadPng(file, error);
    EXPECT_TRUE(png) << error;
    if (std::getenv("DARKFLOCK_SHOTS") == nullptr) std::filesystem::remove(file);
    return png;
  }
  static float Distance(Color _a, Color _b) {
    return std::fabs(_a.r - _b.r) + std::fabs(_a.g - _b.g) + std::fabs(_a.b - _b.b);
  }
  std::unique_ptr<SdlRenderDevice> m_Device;
};

TEST_F(SceneryScreenshot, EachWorldHasItsOwnLookAndTheGodAppearsInTheSky) {
  std::vector<Color> skies;
  for (int world = 0; world < 4; ++world) {
    SCOPED_TRACE(world);
    const std::string w = "world" + std::to_string(world + 1);
    game->SetupStageData(WorldStage(world));
    game->ResetGameplayCameraPos();
    auto sky = Shoot(w + "-sky");
    game->SteadyGame();
    app.RunFor(1.0 / def.downSpeed * 0.5);
    Shoot(w + "-descent");
    app.RunFor(1.0 / def.downSpeed);
    game->StartGame();
    app.RunFor(1.0);
    auto ground = Shoot(w + "-ground");
    ASSERT_TRUE(sky && ground);
    // The backdrop fills the ground view: nothing of the camera's black shows through.
    EXPECT_GT(Distance(MeanColor(*ground, 0, 0, 540, 960), Color::Hex(0x06030a)), 0.1f);
    skies.push_back(MeanColor(*ground, 0, 250, 540, 450));

    game->EndGame(EndType::TimeOut);
    app.RunFor(2.4);
    auto god = Shoot(w + "-god");
    ASSERT_TRUE(god);
    // The god's eye glows at the middle of the sky view once the clouds have parted.
    const Color eye = MeanColor(*god, 255, 300, 285, 320);
    EXPECT_GT(eye.r + eye.g + eye.b, 1.2f);
    EXPECT_LT(MeanColor(*sky, 255, 300, 285, 320).r + MeanColor(*sky, 255, 300, 285, 320).g, eye.r + eye.g);
    app.RunFor(1.0);
  }
  // Four moods: every world's sky differs from the others'.
  for (size_t a = 0; a < skies.size(); ++a) {
    for (size_t b = a + 1; b < skies.size(); ++b) EXPECT_GT(Distance(skies[a], skies[b]), 0.08f) << a << " vs " << b;
  }
}

// The lightning at the stage's start lights the sky over the ground; a victory flashes white and
// its sparkles burst over the altar.
TEST_F(SceneryScreenshot, LightningAndVictoryLightTheStage) {
  StageData data = WorldStage(1);
  data.m_Requirements = {{.m_ReqType = RequirementType::Money, .m_Value = 10}};
  game->SetupStageData(data);
  scenery.camera->GetNode()->SetLocalPosition(kScenery.ground);
  auto calm = Shoot("world2-calm");
  game->StartGame();
  app.RunFor(0.1);
  auto strike = Shoot("world2-lightning");
  app.RunFor(1.0);
  game->AddMoney(10);
  app.RunFor(0.15);
  auto flash = Shoot("world2-victory-flash");
  app.RunFor(0.9);
  auto sparkles = Shoot("world2-victory");
  ASSERT_TRUE(calm && strike && flash && sparkles);
  auto brightness = [](Color _c) { return _c.r + _c.g + _c.b; };
  // The sky between the far hills and the head-up display.
  EXPECT_GT(brightness(MeanColor(*strike, 0, 80, 540, 380)), brightness(MeanColor(*calm, 0, 80, 540, 380)) + 0.15f);
  EXPECT_GT(brightness(MeanColor(*flash, 0, 0, 540, 960)), brightness(MeanColor(*calm, 0, 0, 540, 960)) + 0.8f);
  int brighter = 0;
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 540; ++x) brighter += brightness(sparkles->GetPixel(x, y)) > brightness(calm->GetPixel(x, y)) + 0.3f ? 1 : 0;
  }
  EXPECT_GT(brighter, 1500);
}

}  // namespace
}  // namespace df::test
