// What a stage plays: its background loop, its world's music, the medal and defeat sounds, and
// the silence at its end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageFixture.h"
#include "audio/AudioFixture.h"

namespace df::test {
namespace {

// Runs stages with an audio rig beside the stage fixture. The tests observe sound in two ways: the
// manager's "Playing ..." log lines tell what was started and in which order, and the sources'
// IsPlaying() tells what is still sounding.
class StageAudio : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    rig = BuildAudio(scene());
    // Played() depends on the manager's log lines, so the debug flag is set before a stage runs.
    // The step and the Clear() after it keep start-up lines out of the tests.
    rig.manager->m_AllowDebugOfTracksAndSounds = true;
    app.Step();
    log().Clear();
  }
  std::vector<std::string> Played() {
    std::vector<std::string> lines;
    for (const LogLine& l : log().Lines()) {
      // rfind with position 0 can match only at the very start, so this is a prefix test.
      if (l.text.rfind("Playing", 0) == 0) lines.push_back(l.text);
    }
    return lines;
  }
  bool AnyLoopPlaying() const {
    for (const AudioSource* s : rig.sources->m_SFX_LoopSource) {
      if (s->IsPlaying()) return true;
    }
    return false;
  }
  bool AnyMusicPlaying() const {
    for (const auto& track : rig.sources->m_MusicTracks) {
      for (const AudioSource* s : track.m_MusicSource) {
        if (s->IsPlaying()) return true;
      }
    }
    return false;
  }
  AudioRig rig;
};

TEST_F(StageAudio, EachWorldPlaysItsMusic) {
  const char* music[] = {"Playing Music: WORLD1", "Playing Music: WORLD2", "Playing Music: WORLD3",
                         "Playing Music: WORLD4"};
  for (int world = 0; world < 4; ++world) {
    log().Clear();
    Play(MakeStage({{RequirementType::Money, 1000}}, 100, 40, 70, world, 0));
    EXPECT_EQ(Played(), (std::vector<std::string>{"Playing Loop SFX: STAGE_BACKGROUND_NOISE", music[world],
                                                  "Playing SFX: STAGE_INTRO"}));
    EXPECT_TRUE(AnyLoopPlaying());
    game->EndGame(EndType::TimeOut);
    EXPECT_FALSE(AnyLoopPlaying());
    EXPECT_FALSE(AnyMusicPlaying());
  }
}

TEST_F(StageAudio, MedalLossesAndTheTimeOutSound) {
  Play(MakeStage({{RequirementType::Money, 1000}}, 10, 4, 7));
  // Drops the background, music and intro lines of Play(), leaving the medal sound as the whole
  // expected list.
  log().Clear();
  ASSERT_TRUE(RunToTick(4));
  EXPECT_EQ(Played(), std::vector<std::string>{"Playing SFX: GOLD_MEDAL_LOST"});
  EXPECT_EQ(rig.sources->Track(MusicID::WORLD1)->m_CurrentLayer, 0);
  ASSERT_TRUE(RunToTick(7));
  EXPECT_EQ(rig.sources->Track(MusicID::WORLD1)->m_CurrentLayer, 1);  // more urgent from bronze on
  // Tick 7 is checked through the music layer alone; what it logged is dropped here so that the
  // last list holds the time-out's sounds.
  log().Clear();
  ASSERT_TRUE(RunToTick(10));
  EXPECT_EQ(Played(), (std::vector<std::string>{"Playing SFX: DEFEAT", "Playing SFX: BRONZE_MEDAL_LOST"}));
  EXPECT_FALSE(AnyMusicPlaying());
}

}  // namespace
}  // namespace df::test
