/*
 * Measures the generated sound bank clip by clip: lengths, peaks, means, loop joins, the growth of
 * the music stack and duplicates among effects. Small helpers reduce samples to one number, and
 * the tests walk the bank by id. They share the bank behind Bank(), except the readiness test,
 * which generates its own. Music clips are Int16 and are read through Floats(), effects and loops
 * through Data().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "content/sound/AudioTables.h"
#include "content/sound/MusicBank.h"
#include "content/sound/SoundBank.h"
#include "content/sound/Synth.h"

namespace df::sound {
namespace {

bool Reserved(int _sfx) { return _sfx == 38 || _sfx == 50; }

float ClipPeak(const AudioClipPtr& _c) { return Peak(_c->Data()); }

// Sums in double to keep precision over long clips. The samples must not be empty, or the division
// is by zero.
float Rms(const std::vector<float>& _s) {
  double sum = 0.0;
  for (float v : _s) sum += static_cast<double>(v) * v;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(_s.size())));
}

float Mean(const std::vector<float>& _s) {
  double sum = 0.0;
  for (float v : _s) sum += v;
  return static_cast<float>(sum / static_cast<double>(_s.size()));
}

/// The step from the last sample to the first, against the largest step nearby: a click is a
/// jump much larger than anything the sound does around it.
void ExpectNoClickAtLoopPoint(const AudioClip& _c) {
  const std::vector<float> s = _c.Floats();
  const int n = _c.Samples();
  // Keeps the two scans below, 255 steps at the start and 255 at the end, inside the clip and
  // apart.
  ASSERT_GT(n, 1024);
  float nearby = 0.0f;
  for (int i = 1; i < 256; ++i) {
    nearby = std::max(nearby, std::fabs(s[static_cast<size_t>(i)] - s[static_cast<size_t>(i - 1)]));
    nearby = std::max(nearby, std::fabs(s[static_cast<size_t>(n - i)] - s[static_cast<size_t>(n - i - 1)]));
  }
  // With nearby steps of up to 0.02, a wrap of 0.015 passes and one of 0.3 fails. The floor of
  // 0.001 keeps near-silent ends from failing over a tiny difference.
  EXPECT_LE(std::fabs(s.front() - s.back()), std::max(nearby, 1e-3f)) << _c.Name();
}

const SoundBank& Bank() { return GameSoundBank(); }

// The map's music is ready when the bank is handed out; the worlds' follow in the background and
// are waited for when asked.
TEST(SoundBank, MenuIsReadyAtOnceAndTheWorldTracksFollow) {
  // A fresh bank, since the shared one may have had its tracks finished by another test.
  const SoundBank bank = GenerateSoundBank();
  EXPECT_TRUE(bank.MusicReady(MusicID::MENU));
  for (int i = 0; i < kMusicCount; ++i) {
    const auto id = static_cast<MusicID>(i);
    // Music waits for the track, so MusicReady is asked after it; the other way round it could
    // still be false.
    EXPECT_EQ(bank.Music(id).size(), static_cast<size_t>(kMusicLayers)) << ToString(id);
    EXPECT_TRUE(bank.MusicReady(id));
    for (const AudioClipPtr& clip : bank.Music(id)) EXPECT_EQ(clip->SampleFormat(), AudioClip::Format::Int16);
  }
  EXPECT_TRUE(bank.Music(MusicID::None).empty());
  EXPECT_FALSE(bank.MusicReady(MusicID::None));
  EXPECT_TRUE(SoundBank{}.Music(MusicID::WORLD1).empty());  // a bank never made has no music
}

TEST(SoundBank, EveryTrackIsAStackOfSyncedSeamlessLayersThatGrowsMoreIntense) {
  for (int i = 0; i < kMusicCount; ++i) {
    const std::vector<AudioClipPtr>& layers = Bank().Music(static_cast<MusicID>(i));
    SCOPED_TRACE(ToString(static_cast<MusicID>(i)));
    ASSERT_EQ(layers.size(), static_cast<size_t>(kMusicLayers));
    // Running sum of the layers so far, as heard when they play together. It takes its size from
    // the first layer, so equal lengths are asserted before adding.
    std::vector<float> stack(static_cast<size_t>(layers[0]->Samples()), 0.0f);
    float previous = 0.0f;
    for (const AudioClipPtr& layer : layers) {
      ASSERT_EQ(layer->Samples(), layers[0]->Samples());  // in sync forever
      EXPECT_GE(layer->Length(), 90.0f);  // a minute and a half before it comes round
      EXPECT_LT(layer->Length(), 130.0f);
      const std::vector<float> samples = layer->Floats();
      EXPECT_GT(Peak(samples), 0.1f);
      EXPECT_LE(Peak(samples), 0.35f);
      EXPECT_NEAR(Mean(samples), 0.0f, 0.01f);
      ExpectNoClickAtLoopPoint(*layer);
      for (size_t k = 0; k < stack.size(); ++k) stack[k] += samples[k];
      const float rms = Rms(stack);
      // Compares whole stacks, not single layers: with 0.10 before, the new RMS must pass 0.105.
      // The first layer is measured against 0.
      EXPECT_GT(rms, previous * 1.05f);  // every layer adds to the whole
      previous = rms;
    }
  }
}

TEST(SoundBank, EveryPlayedEffectIsAShortCleanDistinctSound) {
  // Kept across ids and variants, so a clip shared by two effects is caught too. The hash covers
  // the raw sample bytes and so finds exact copies, not similar sounds.
  std::set<size_t> seen;
  for (int i = 0; i < kSfxCount; ++i) {
    const std::vector<AudioClipPtr>& variants = Bank().sfx[static_cast<size_t>(i)];
    const std::string name = ToString(static_cast<SFXID>(i));
    if (Reserved(i)) {
      EXPECT_TRUE(variants.empty()) << name;
      continue;
    }
    ASSERT_FALSE(variants.empty()) << name;
    for (const AudioClipPtr& clip : variants) {
      SCOPED_TRACE(clip->Name());
      EXPECT_GT(clip->Length(), 0.03f);
      EXPECT_LT(clip->Length(), 2.5f);
      EXPECT_GT(ClipPeak(clip), 0.2f);
      EXPECT_LE(ClipPeak(clip), 0.5f);
      EXPECT_EQ(clip->Data().front(), 0.0f);  // starts and ends in silence: no click
      EXPECT_EQ(clip->Data().back(), 0.0f);
      EXPECT_NEAR(Mean(clip->Data()), 0.0f, 0.02f);
      const size_t hash = std::hash<std::string_view>{}(std::string_view(
          reinterpret_cast<const char*>(clip->Data().data()), clip->Data().size() * sizeof(float)));
      EXPECT_TRUE(seen.insert(hash).second) << "the same sound twice";
    }
  }
}

TEST(SoundBank, EveryLoopJoinsItsEndToItsStart) {
  for (int i = 0; i < kLoopSfxCount; ++i) {
    const AudioClipPtr& loop = Bank().loops[static_cast<size_t>(i)];
    // This id has no loop, so null is expected and the checks that would read the clip are
    // skipped.
    if (i == 6) {
      EXPECT_EQ(loop, nullptr);
      continue;
    }
    ASSERT_NE(loop, nullptr) << ToString(static_cast<LoopSFXID>(i));
    EXPECT_GE(loop->Length(), 2.0f);
    EXPECT_LE(ClipPeak(loop), 0.31f);
    EXPECT_NEAR(Mean(loop->Data()), 0.0f, 0.01f);
    ExpectNoClickAtLoopPoint(*loop);
  }
}

}  // namespace
}  // namespace df::sound
