// The seer machine drawn headless at 540 x 960: the contractor popup opens over a dimmed stage
// with its strip, its detail and its summon button. DARKFLOCK_SHOT_DIR keeps the pictures.

#include "SeerFixture.h"
#include "summoning/MinionSlider.h"
#include "support/OffscreenShot.h"

namespace df::test {
namespace {

class SeerScreenshotTest : public SeerFixture {
 protected:
  std::shared_ptr<Texture> Shoot(const std::string& _name) { return m_Shot.Shoot(_name); }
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
  OffscreenShot m_Shot{app, "seer"};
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
