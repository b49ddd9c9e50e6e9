#include <gtest/gtest.h>

#include "support/SceneTest.h"
#include "vocabulary/StageRun.h"

namespace df::test {
namespace {

class RunOwner : public Component {};

using StageRunTest = SceneTest;

// The toolkit reads the stage run number through StageRun::Current(): the registered number
// while its owner lives, 0 before and after.
TEST_F(StageRunTest, CurrentIsTheRegisteredNumberWhileItsOwnerLives) {
  StageRun run;
  EXPECT_EQ(StageRun::Current(), 0);
  auto* owner = Make<RunOwner>("GameManager");
  run = 254;
  Seam<const StageRun>::Register(&run, *owner);
  EXPECT_EQ(StageRun::Current(), 254);
  ++run;
  EXPECT_EQ(StageRun::Current(), 255);
  ++run;
  EXPECT_EQ(StageRun::Current(), 0);  // wraps
  run = 9;

  Scene::Destroy(owner->GetNode());
  app.Step();
  EXPECT_EQ(StageRun::Current(), 0);  // a destroyed owner's number is never read
  Seam<const StageRun>::Unregister(&run);
  EXPECT_EQ(StageRun::Current(), 0);
}

}  // namespace
}  // namespace df::test
