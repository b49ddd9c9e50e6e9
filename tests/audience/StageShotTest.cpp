#include <gtest/gtest.h>

#include <memory>

#include "AudienceFixture.h"
#include "support/OffscreenShot.h"

namespace df::test {
namespace {

// The stage drawn headless through SDL's software renderer and read back from the PNG.
class StageShot : public AudienceFixture {
 protected:
  std::shared_ptr<Texture> Shoot() { return m_Shot.Shoot("shot"); }
  /// Pixels of a rectangle (y down) that differ clearly between two shots.
  static int Changed(const Texture& _a, const Texture& _b, int _x0, int _y0, int _x1, int _y1) {
    return ChangedPixels(_a, _b, _x0, _y0, _x1, _y1, 0.15f);
  }
  OffscreenShot m_Shot{app, "stage"};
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
