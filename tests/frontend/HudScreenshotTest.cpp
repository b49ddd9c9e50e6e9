#include <gtest/gtest.h>

#include <cmath>

#include "HudFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Screen.h"
#include "support/OffscreenShot.h"

namespace df::test {
namespace {

const Color kBackdrop = Color::Hex(0x203060);

// The display drawn headless over a plain backdrop: it keeps to the top of the portrait screen.
// DARKFLOCK_SHOT_DIR keeps the picture there for a look.
class HudScreenshotTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    auto* camera = MakeNode("Camera")->AddComponent<Camera>();
    camera->m_ClearToColor = true;
    camera->m_BackgroundColor = kBackdrop;
  }
  std::shared_ptr<Texture> Shoot() { return m_Shot.Shoot("display"); }
  /// Pixels of a rectangle (y down) that differ from the backdrop.
  static int Drawn(const Texture& _t, int _x0, int _y0, int _x1, int _y1) {
    int n = 0;
    for (int y = _y0; y < _y1; ++y) {
      for (int x = _x0; x < _x1; ++x) {
        const Color c = _t.GetPixel(x, y);
        n += std::fabs(c.r - kBackdrop.r) + std::fabs(c.g - kBackdrop.g) + std::fabs(c.b - kBackdrop.b) > 0.08f ? 1 : 0;
      }
    }
    return n;
  }
  OffscreenShot m_Shot{app, "hud"};
};

TEST_F(HudScreenshotTest, FiveRequirementsAndTheCountersKeepToTheTopOfTheScreen) {
  MakeMachine(ServantIds::kFortune, 2);
  MakeMachine(ServantIds::kFaith, 1);
  StageData data = MakeStage({{RequirementType::Money, 400},
                              {RequirementType::BloodGeneric, 6},
                              {RequirementType::BloodSoldier, 3},
                              {RequirementType::BloodKing, 2},
                              {RequirementType::BloodGasMask, 1}},
                             60, 20, 40);
  data.m_InitialMoney = 120;
  data.m_InitialFaith = 35;
  core.embers->GetNode()->SetActive(false);  // the stage's embers drift all over the screen
  Play(data);
  Row(1)->AddValue(4);
  Row(4)->AddValue(1);
  ASSERT_TRUE(RunToTick(25));  // past the silver mark: gold is lost
  app.RunFor(0.5);
  auto png = Shoot();
  ASSERT_TRUE(png);
  // Counters (top left), pause button (top right), time bar and rows: all drawn in the top band.
  EXPECT_GT(Drawn(*png, 10, 15, 180, 60), 2000);    // money counter
  EXPECT_GT(Drawn(*png, 200, 15, 370, 60), 2000);   // faith counter
  EXPECT_GT(Drawn(*png, 470, 12, 530, 70), 1500);   // pause button
  EXPECT_GT(Drawn(*png, 90, 82, 450, 110), 6000);   // time bar
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const int x0 = 6 + i * 106;  // five cells of 120 × 0.88 units from x 6
    EXPECT_GT(Drawn(*png, x0, 145, x0 + 100, 175), 1000);
  }
  // The middle (seer machine) and the bottom half (altar, machines) are left alone.
  EXPECT_EQ(Drawn(*png, 0, 220, 540, 960), 0);
}

}  // namespace
}  // namespace df::test
