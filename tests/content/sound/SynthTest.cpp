/*
 * Checks the synthesiser by measuring what it renders. Two pitch meters serve different material:
 * zero crossings for plain tones, autocorrelation for plucked strings, whose overtones could add
 * crossings. The tests render short sounds of known frequency, then hold pitch, decay, filter loss
 * and loop joins to tolerances.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/sound/Patterns.h"
#include "content/sound/Synth.h"

namespace df::sound {
namespace {

/// The pitch of a ringing sound: the lag (50–1000 Hz) at which it best matches itself.
float PitchByAutocorrelation(const Samples& _s) {
  int best = 0;
  double bestScore = -1.0;
  // Short lags come first and are replaced just by a higher score, so a tie keeps the higher
  // pitch. Longer lags also sum fewer products, which favours one period over two.
  for (int lag = kRate / 1000; lag <= kRate / 50; ++lag) {
    double score = 0.0;
    for (size_t i = 0; i + static_cast<size_t>(lag) < _s.size(); ++i) score += _s[i] * _s[i + static_cast<size_t>(lag)];
    if (score > bestScore) {
      bestScore = score;
      best = lag;
    }
  }
  return static_cast<float>(kRate) / static_cast<float>(best);
}

/// Upward zero crossings per second: the pitch of a plain tone.
float CrossingsPerSecond(const Samples& _s) {
  int crossings = 0;
  // The sample before must be below 0, so a tone that starts at exactly 0 does not count its first
  // rise.
  for (size_t i = 1; i < _s.size(); ++i) crossings += _s[i - 1] < 0.0f && _s[i] >= 0.0f ? 1 : 0;
  return static_cast<float>(crossings) * kRate / static_cast<float>(_s.size());
}

TEST(Synth, TonesHaveTheirPitchAndEndInSilence) {
  EXPECT_FLOAT_EQ(Midi(69.0f), 440.0f);
  EXPECT_NEAR(Midi(57.0f), 220.0f, 1e-3);
  for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square, Wave::Pulse}) {
    const Samples s = Render({.freq = 330.0f, .seconds = 1.0f, .wave = wave,
                              .env = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.8f, .release = 0.1f}});
    ASSERT_EQ(static_cast<int>(s.size()), kRate);
    EXPECT_NEAR(CrossingsPerSecond(s), 330.0f, 4.0f) << static_cast<int>(wave);
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_EQ(s.back(), 0.0f);
    EXPECT_LE(Peak(s), 1.05f);
  }
  // A glide ends near its goal: the last tenth crosses zero at about the final frequency.
  const Samples glide = Render({.freq = 200.0f, .glideTo = 800.0f, .seconds = 1.0f,
                                .env = {.attack = 0.001f, .decay = 0.01f, .sustain = 1.0f, .release = 0.001f}});
  // Drops the last 50 samples, where the release fades out. Halfway through the last tenth a
  // straight glide would be at 200 + 0.95 * 600 = 770 Hz, within the 700 to 820 allowed.
  const Samples tail(glide.end() - kRate / 10, glide.end() - 50);
  EXPECT_NEAR(CrossingsPerSecond(tail), 760.0f, 60.0f);
}

TEST(Synth, PluckAndBellRingAtTheirPitchAndDecay) {
  const Samples pluck = Pluck(220.0f, 1.0f, 0.3f, 1);
  const Samples bell = Bell(440.0f, 1.0f, 2.0f, 0.5f);
  for (const Samples* s : {&pluck, &bell}) {
    const Samples early(s->begin() + kRate / 20, s->begin() + kRate / 4);
    const Samples late(s->end() - kRate / 4, s->end());
    EXPECT_GT(Peak(early), 4.0f * Peak(late));
  }
  for (float freq : {110.0f, 220.0f, 330.0f, 587.0f}) {
    const Samples string = Pluck(freq, 0.5f, 0.3f, 2);
    // Skips the first twentieth of a second, before the string has settled. Lags are whole
    // samples, so the measured pitch comes in steps that widen as it rises, and the tolerance
    // grows too: 1.3 Hz at 110, 7 Hz at 587.
    EXPECT_NEAR(PitchByAutocorrelation(Samples(string.begin() + kRate / 20, string.end())), freq, freq * 0.012f);
  }
}

TEST(Synth, FiltersPassTheirBandAndCutTheOther) {
  // The filters change their samples in place, so these render a fresh tone for each use.
  const auto lowTone = [] { return Render({.freq = 100.0f, .seconds = 0.5f}); };
  const auto highTone = [] { return Render({.freq = 6000.0f, .seconds = 0.5f}); };
  Samples a = lowTone(), b = highTone();
  LowPass(a, 500.0f);
  LowPass(b, 500.0f);
  EXPECT_GT(Peak(a), 0.9f);
  EXPECT_LT(Peak(b), 0.15f);
  Samples c = Render({.freq = 40.0f, .seconds = 0.5f}), d = Render({.freq = 3000.0f, .seconds = 0.5f});
  HighPass(c, 1000.0f);
  HighPass(d, 1000.0f);
  EXPECT_LT(Peak(c), 0.1f);
  EXPECT_GT(Peak(d), 0.8f);
  Samples inside = Render({.freq = 1000.0f, .seconds = 0.5f}), outside = lowTone();
  BandPass(inside, 1000.0f, 2.0f);
  BandPass(outside, 1000.0f, 2.0f);
  EXPECT_GT(Peak(inside), 0.9f);
  EXPECT_LT(Peak(outside), 0.1f);
}

TEST(Synth, WrappedSoundsAndFoldedNoiseLoopWithoutAJump) {
  Samples loop(1000, 0.0f);
  // Of 300 samples placed at 900 in a loop of 1000, 100 fill 900 to 999 and 200 go on from 0 to
  // 199, at half gain. Samples 899 and 200 lie just outside.
  AddWrapped(loop, Samples(300, 1.0f), 900, 0.5f);
  EXPECT_EQ(loop[899], 0.0f);
  EXPECT_EQ(loop[950], 0.5f);
  EXPECT_EQ(loop[150], 0.5f);  // past the end, continued at the start
  EXPECT_EQ(loop[200], 0.0f);

  Samples noise = Noise(1.2, 3);
  LowPass(noise, 800.0f);
  // Must be taken before the fold, which cuts 1.2 s to 1 s and leaves no sample at index kRate.
  const float natural = std::fabs(noise[kRate] - noise[kRate - 1]);
  MakeSeamless(noise, Frames(0.2));
  ASSERT_EQ(static_cast<int>(noise.size()), kRate);
  // The sample after the end is (nearly) the one that followed it before the fold.
  EXPECT_NEAR(std::fabs(noise.front() - noise.back()), natural, 0.02f);

  Samples twice(static_cast<size_t>(Groove{120, 1}.LoopFrames()), 0.0f);
  // In this pattern of 16 steps, x plays at full level and o at 0.55. The hit is 10 samples long,
  // so sample 20 is silent again.
  Sequence(twice, Samples(10, 1.0f), "x.......o.......", Groove{120, 1}.StepFrames(), 1.0f);
  EXPECT_EQ(twice[0], 1.0f);
  EXPECT_FLOAT_EQ(twice[static_cast<size_t>(8 * Groove{120, 1}.StepFrames())], 0.55f);
  EXPECT_EQ(twice[20], 0.0f);
}

}  // namespace
}  // namespace df::sound
