// The map's sounds: the swipe when the map moves to another world, the music stopping when a
// stage is picked.

#include <algorithm>

#include "MapFixture.h"
#include "audio/AudioFixture.h"
#include "frontend/StageButton.h"
#include "navigation/SnapControlHorizontal.h"
#include "platform/scene/Node.h"
#include "support/Recorder.h"

namespace df::test {
namespace {

class MapSound : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    rig = BuildAudio(scene());
    Build();
  }
  int Playing(SFXID _id) const {
    const auto& ids = rig.sources->m_SFX_PlayingID;
    return static_cast<int>(std::count(ids.begin(), ids.end(), _id));
  }
  AudioRig rig;
};

TEST_F(MapSound, MovingToAnotherWorldSwipesOnceAndStayingDoesNot) {
  Recorder<> snapped(map.snapH->OnBarSnapped);
  app.Drag(Vector2{420, 600}, Vector2{320, 600}, 40);  // back to the same world
  app.RunFor(0.3);
  EXPECT_EQ(Playing(SFXID::WORLD_SWIPE), 0);
  app.Drag(Vector2{420, 600}, Vector2{120, 600}, 60);
  app.Step(2);
  EXPECT_EQ(Playing(SFXID::WORLD_SWIPE), 1);
  EXPECT_EQ(snapped.Count(), 1);
}

TEST_F(MapSound, PickingAStageStopsTheMenuMusic) {
  rig.manager->PlayMusic(MusicID::MENU);
  app.Step();
  auto playing = [&] {
    int n = 0;
    for (const AudioSource* s : rig.sources->Track(MusicID::MENU)->m_MusicSource) n += s->IsPlaying() ? 1 : 0;
    return n;
  };
  ASSERT_GT(playing(), 0);
  ASSERT_TRUE(app.TapNode(ButtonOf(0, 0)->GetNode()));
  app.RunFor(2.0);
  EXPECT_EQ(playing(), 0);
}

}  // namespace
}  // namespace df::test
