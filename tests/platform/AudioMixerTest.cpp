#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Time.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

/// A mono clip of _seconds at _frequency holding _value in every sample.
AudioClipPtr ConstantClip(float _seconds, int _frequency = 1000, float _value = 0.5f) {
  return AudioClip::Create("constant", std::vector<float>(static_cast<size_t>(_seconds * _frequency), _value), 1,
                           _frequency);
}

class AudioMixerTest : public SceneTest {
 protected:
  AudioSource* MakeSource(AudioClipPtr _clip) {
    AudioSource* s = Make<AudioSource>("Source");
    s->SetClip(std::move(_clip));
    return s;
  }
  std::vector<float> MixFrames(int _frames) {
    std::vector<float> out(static_cast<size_t>(_frames) * AudioMixer::kChannels);
    AudioMixer::Mix(out.data(), _frames);
    return out;
  }
};

TEST_F(AudioMixerTest, PositionFollowsTheRealClockAndTheClipEnds) {
  AudioSource* s = MakeSource(ConstantClip(2.0f));
  ASSERT_EQ(s->Clip()->Samples(), 2000);
  EXPECT_FLOAT_EQ(s->Clip()->Length(), 2.0f);
  s->Play();
  Time::SetScale(0.0f);  // sources play in real time, even when the game is paused
  app.RunFor(1.5);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(s->GetTimeSamples(), 1500);
  EXPECT_FLOAT_EQ(s->GetTime(), 1.5f);
  app.RunFor(0.5);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(s->GetTimeSamples(), 0);  // back at the start once it ended
  EXPECT_EQ(AudioMixer::PlayingCount(), 0);
}

TEST_F(AudioMixerTest, PitchResamplesSoTheClipEndsSooner) {
  struct Case {
    float pitch;
    int framesToEnd;  // frames of 1/60 s until a 2 s clip has ended
  };
  for (const Case c : {Case{1.0f, 120}, Case{2.0f, 60}, Case{0.5f, 240}, Case{4.0f, 30}}) {
    AudioSource* s = MakeSource(ConstantClip(2.0f));
    s->m_Pitch = c.pitch;
    s->Play();
    app.Step(c.framesToEnd - 1);
    EXPECT_TRUE(s->IsPlaying()) << "pitch " << c.pitch;
    EXPECT_NEAR(s->GetTime(), (c.framesToEnd - 1) / 60.0 * c.pitch, 1e-4) << "pitch " << c.pitch;
    app.Step();
    EXPECT_FALSE(s->IsPlaying()) << "pitch " << c.pitch;
  }
}

TEST_F(AudioMixerTest, MutedSourceIsSilentButKeepsMoving) {
  AudioSource* s = MakeSource(ConstantClip(1.0f, 48000, 0.5f));
  s->m_Mute = true;
  s->Play();
  app.RunFor(0.5);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(s->GetTimeSamples(), 24000);
  AudioSource* silenced = MakeSource(ConstantClip(1.0f, 48000, 0.5f));
  silenced->Play();
  silenced->m_Volume = 0.0f;  // silenced before it was first mixed: not even a blip of it
  for (float v : MixFrames(480)) ASSERT_EQ(v, 0.0f);
  EXPECT_EQ(s->GetTimeSamples(), 24480);  // mixing moves it on too
  s->m_Mute = false;
  const std::vector<float> out = MixFrames(480);
  EXPECT_LT(out[0], 0.5f);  // unmuting ramps up over the block instead of jumping
  EXPECT_FLOAT_EQ(out[out.size() - 1], 0.5f);
  app.RunFor(0.5);
  EXPECT_FALSE(s->IsPlaying());  // ends when it would have ended unmuted
}

TEST_F(AudioMixerTest, LoopWrapsAndKeepsPlaying) {
  AudioSource* s = MakeSource(ConstantClip(1.0f));
  s->m_Loop = true;
  s->Play();
  app.RunFor(2.25);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(s->GetTimeSamples(), 250);
  s->SetTimeSamples(2100);  // past the end: wraps into the clip
  EXPECT_EQ(s->GetTimeSamples(), 100);
  for (float bad : {-3.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    s->SetTimeSamples(500);
    s->SetTime(bad);  // counts as the start
    EXPECT_EQ(s->GetTimeSamples(), 0) << bad;
  }
}

TEST_F(AudioMixerTest, MixAppliesVolumesAndResamples) {
  // 0, 1, 2, … at half the output rate: every other output sample lies between two samples.
  std::vector<float> ramp(100);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 200.0f;
  AudioSource* s = MakeSource(AudioClip::Create("ramp", ramp, 1, 24000));
  s->m_Volume = 0.5f;
  s->Play();
  std::vector<float> out = MixFrames(4);
  const float expected[] = {0.0f, 0.5f / 200.0f, 1.0f / 200.0f, 1.5f / 200.0f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(out[2 * i], expected[i] * 0.5f);
    EXPECT_FLOAT_EQ(out[2 * i + 1], expected[i] * 0.5f);  // a mono clip reaches both sides
  }
  EXPECT_EQ(s->GetTimeSamples(), 2);

  AudioMixer::SetOutputVolume(0.0f);
  MixFrames(8);  // the gain ramps down to the muted level
  for (float v : MixFrames(8)) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(s->GetTimeSamples(), 10);
}

// A 16-bit clip keeps half the bytes and plays what a float clip of the same samples plays, to
// within the rounding; samples beyond full scale clip.
TEST_F(AudioMixerTest, SixteenBitClipsHoldTheirSamplesInHalfTheMemory) {
  const std::vector<float> samples = {0.0f, 0.25f, -0.5f, 1.0f, -1.0f, 1.7f, -3.0f, 0.123456f};
  const AudioClipPtr floats = AudioClip::Create("floats", samples, 2, 1000);
  const AudioClipPtr pcm = AudioClip::Create("pcm", samples, 2, 1000, AudioClip::Format::Int16);
  EXPECT_EQ(pcm->SampleFormat(), AudioClip::Format::Int16);
  EXPECT_EQ(pcm->Samples(), 4);
  EXPECT_EQ(pcm->SampleBytes() * 2, floats->SampleBytes());
  EXPECT_TRUE(pcm->Data().empty());
  const std::vector<float> back = pcm->Floats();
  ASSERT_EQ(back.size(), samples.size());
  for (int frame = 0; frame < 4; ++frame) {
    for (int c = 0; c < 2; ++c) {
      const float expected = std::clamp(samples[static_cast<size_t>(2 * frame + c)], -1.0f, 1.0f);
      EXPECT_NEAR(pcm->Sample(frame, c), expected, 0.5f / 32767.0f);
      EXPECT_EQ(back[static_cast<size_t>(2 * frame + c)], pcm->Sample(frame, c));
    }
  }
  EXPECT_EQ(floats->Floats(), samples);

  std::vector<float> ramp(100);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 200.0f;
  AudioSource* a = MakeSource(AudioClip::Create("ramp", ramp, 1, 24000));
  AudioSource* b = MakeSource(AudioClip::Create("ramp16", ramp, 1, 24000, AudioClip::Format::Int16));
  b->m_Mute = true;
  a->Play();
  b->Play();
  const std::vector<float> fromFloats = MixFrames(16);
  a->m_Mute = true;
  b->m_Mute = false;
  a->Stop();
  b->Stop();
  a->Play();
  b->Play();
  const std::vector<float> fromPcm = MixFrames(16);
  ASSERT_EQ(fromFloats.size(), fromPcm.size());
  EXPECT_GT(fromFloats.back(), 0.03f);
  for (size_t i = 0; i < fromPcm.size(); ++i) EXPECT_NEAR(fromPcm[i], fromFloats[i], 1e-4f) << i;
}

TEST_F(AudioMixerTest, MixSumsSourcesLimitsAPileUpAndStopsAtTheEnd) {
  AudioSource* a = MakeSource(ConstantClip(1.0f, 48000, 0.75f));
  AudioSource* b = MakeSource(AudioClip::Create("short", std::vector<float>{0.75f, 0.75f, 0.75f, 0.75f}, 2, 48000));
  a->Play();
  b->Play();
  EXPECT_EQ(AudioMixer::PlayingCount(), 2);
  const std::vector<float> out = MixFrames(4);
  EXPECT_GT(out[0], 0.95f);  // 1.5 bent below full scale, not cut flat
  EXPECT_LT(out[0], 1.0f);
  EXPECT_FLOAT_EQ(out[6], 0.75f);  // the stereo clip has ended after its second frame; the knee passes unchanged
  EXPECT_FALSE(b->IsPlaying());
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_EQ(AudioMixer::PlayingCount(), 1);

  a->m_Volume = 1.2f / 0.75f;  // volumes above 1 count as 1
  a->m_Pitch = -2.0f;          // and a negative pitch as 0: the position holds
  const int held = a->GetTimeSamples();
  const std::vector<float> louder = MixFrames(480);
  EXPECT_FLOAT_EQ(louder.back(), 0.75f);
  EXPECT_EQ(a->GetTimeSamples(), held);
  a->m_Pitch = std::numeric_limits<float>::quiet_NaN();  // so does a pitch that is no number
  EXPECT_FLOAT_EQ(MixFrames(480).back(), 0.75f);
  app.Step();
  EXPECT_EQ(a->GetTimeSamples(), held);
}

TEST_F(AudioMixerTest, PlayStopAndLifetime) {
  AudioSource* s = MakeSource(ConstantClip(2.0f));
  s->Play();
  app.RunFor(1.0);
  s->Play();  // a playing source starts again from the start
  EXPECT_EQ(s->GetTimeSamples(), 0);
  app.RunFor(0.5);
  s->Stop();
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(s->GetTimeSamples(), 0);

  s->SetTime(1.25f);  // a stopped source starts from where it was put
  s->Play();
  EXPECT_EQ(s->GetTimeSamples(), 1250);

  s->GetNode()->SetActive(false);  // switched off: stops, and cannot start
  EXPECT_FALSE(s->IsPlaying());
  s->Play();
  EXPECT_FALSE(s->IsPlaying());
  s->GetNode()->SetActive(true);

  AudioSource* none = MakeSource(nullptr);
  none->Play();
  EXPECT_FALSE(none->IsPlaying());

  s->Play();
  EXPECT_EQ(AudioMixer::PlayingCount(), 1);
  Scene::Destroy(s->GetNode());
  app.Step();
  EXPECT_EQ(AudioMixer::PlayingCount(), 0);
}

}  // namespace
}  // namespace df::test
