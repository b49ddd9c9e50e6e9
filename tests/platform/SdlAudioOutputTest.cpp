/*
 * Checks how SdlAudioOutput advances the mixer: with an open device by the frames it queues,
 * without one by the frame time given to Pump. PlayingLoop supplies the source whose play position
 * shows how far the mixer went.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/backends/sdl/SdlAudioOutput.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

// These tests use SDL's dummy audio driver, which opens a device that plays nothing.
class SdlAudioOutputTest : public SceneTest {
 protected:
  void SetUp() override { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }

  AudioSource* PlayingLoop() {
    AudioSource* s = Make<AudioSource>("Source");
    // One second of mono sound at a constant level, looped so that it cannot run out during a
    // test.
    s->SetClip(AudioClip::Create("hum", std::vector<float>(48000, 0.1f), 1, 48000));
    s->m_Loop = true;
    s->Play();
    return s;
  }
};

TEST_F(SdlAudioOutputTest, KeepsTheQueueTopsUpAndMovesSourcesByWhatItMixed) {
  SdlAudioOutput output;
  ASSERT_TRUE(output.Open());
  ASSERT_TRUE(output.IsOpen());
  AudioSource* s = PlayingLoop();
  const int rate = AudioMixer::OutputFrequency();
  const int target = static_cast<int>(SdlAudioOutput::kQueuedSeconds * rate);

  // The queue is measured rather than taken as empty, since Pump adds only what is missing up to
  // the target.
  const int before = output.QueuedFrames();
  output.Pump(1.0 / 60.0);
  const int queued = output.QueuedFrames();
  // Only an upper bound, as the device may take frames between the Pump and this query.
  EXPECT_LE(queued, target);
  EXPECT_GT(queued, before);
  // The source moved on by exactly what was mixed, whatever the frame step said.
  EXPECT_NEAR(s->GetTime(), (target - before) / static_cast<double>(rate), 1.0 / rate);
  for (int i = 0; i < 10; ++i) output.Pump(1.0 / 60.0);
  EXPECT_LE(output.QueuedFrames(), target);
  output.Close();
  EXPECT_FALSE(output.IsOpen());
}

TEST_F(SdlAudioOutputTest, WithoutADeviceTheMixerFollowsTheFrameClock) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlAudioOutput output;
  // The result is kept and the driver name put back before the assertion, which would otherwise
  // leave the test early with the wrong driver still set.
  const bool opened = output.Open();
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_FALSE(opened);
  EXPECT_EQ(log().CountLevel(LogLevel::Warning), 1);

  AudioSource* s = PlayingLoop();
  for (int i = 0; i < 30; ++i) output.Pump(1.0 / 60.0);
  // 30 steps of 1/60 make half a second, inside the one-second clip, so the loop has not wrapped.
  EXPECT_NEAR(s->GetTime(), 0.5, 1e-6);
  EXPECT_EQ(output.QueuedFrames(), 0);
}

}  // namespace
}  // namespace df::test
