#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "content/sound/MusicBank.h"
#include "content/sound/SoundBank.h"

namespace df::sound {
namespace {

constexpr std::array<const char*, 5> kPartNames = {"opening", "theme", "variation", "bridge", "return"};

/// The note content of a stretch of sound: the energy of each of the twelve pitch classes over
/// three octaves (C3 to B5), measured on short windows spread over the stretch (Goertzel), and
/// scaled to unit length.
std::array<double, 12> Chroma(const std::vector<float>& _s, int _start, int _frames) {
  constexpr int kWindow = 2048;
  std::array<double, 12> chroma{};
  for (int at = _start; at + kWindow <= _start + _frames; at += kRate) {
    for (int note = 48; note < 84; ++note) {
      const double w = 2.0 * std::numbers::pi * Midi(static_cast<float>(note)) / kRate;
      const double c = 2.0 * std::cos(w);
      double s1 = 0.0;
      double s2 = 0.0;
      for (int i = 0; i < kWindow; ++i) {
        const double s0 = _s[static_cast<size_t>(at + i)] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
      }
      chroma[static_cast<size_t>(note % 12)] += s1 * s1 + s2 * s2 - c * s1 * s2;
    }
  }
  double norm = 0.0;
  for (double v : chroma) norm += v * v;
  for (double& v : chroma) v /= std::sqrt(std::max(norm, 1e-30));
  return chroma;
}

double Similarity(const std::array<double, 12>& _a, const std::array<double, 12>& _b) {
  double dot = 0.0;
  for (size_t i = 0; i < 12; ++i) dot += _a[i] * _b[i];
  return dot;
}

double Rms(const std::vector<float>& _s, int _start, int _frames) {
  double sum = 0.0;
  for (int i = _start; i < _start + _frames; ++i) sum += static_cast<double>(_s[static_cast<size_t>(i)]) * _s[static_cast<size_t>(i)];
  return std::sqrt(sum / _frames);
}

TEST(MusicBank, EveryTrackRunsThroughItsSectionsBackToBack) {
  for (int i = 0; i < kMusicCount; ++i) {
    const auto id = static_cast<MusicID>(i);
    SCOPED_TRACE(ToString(id));
    const std::vector<MusicSection> sections = MusicSections(id);
    ASSERT_EQ(sections.size(), kPartNames.size());
    int next = 0;
    for (size_t k = 0; k < sections.size(); ++k) {
      EXPECT_EQ(sections[k].part, static_cast<MusicPart>(k));
      EXPECT_EQ(sections[k].start, next);
      EXPECT_GE(sections[k].frames, Frames(8.0)) << kPartNames[k];  // long enough to be heard as a part
      next += sections[k].frames;
    }
    EXPECT_EQ(next, GameSoundBank().Music(static_cast<MusicID>(i))[0]->Samples());
  }
  EXPECT_TRUE(MusicSections(MusicID::None).empty());
  EXPECT_TRUE(MakeMusicLayer(MusicID::WORLD1, kMusicLayers).empty());
  EXPECT_TRUE(MakeMusicLayers(MusicID::None).empty());
}

// A listener tells the parts apart: the opening is quiet and sparse, the bridge moves to other
// chords, the variation sings another line, and the theme comes back after the bridge.
TEST(MusicBank, TheSectionsOfEveryTrackSoundDifferentAndTheThemeReturns) {
  for (int i = 0; i < kMusicCount; ++i) {
    const auto id = static_cast<MusicID>(i);
    SCOPED_TRACE(ToString(id));
    const std::vector<AudioClipPtr>& layers = GameSoundBank().Music(static_cast<MusicID>(i));
    ASSERT_EQ(layers.size(), static_cast<size_t>(kMusicLayers));
    const std::vector<float> base = layers[0]->Floats();
    const std::vector<float> rhythm = layers[1]->Floats();
    const std::vector<float> lead = layers[2]->Floats();
    const std::vector<MusicSection> parts = MusicSections(id);
    ASSERT_EQ(parts.size(), kPartNames.size());
    std::array<std::array<double, 12>, 5> harmony{};
    std::array<std::array<double, 12>, 5> melody{};
    std::array<double, 5> drums{};
    std::array<double, 5> singing{};
    for (size_t k = 0; k < parts.size(); ++k) {
      harmony[k] = Chroma(base, parts[k].start, parts[k].frames);
      melody[k] = Chroma(lead, parts[k].start, parts[k].frames);
      drums[k] = Rms(rhythm, parts[k].start, parts[k].frames);
      singing[k] = Rms(lead, parts[k].start, parts[k].frames);
    }
    const size_t opening = 0, theme = 1, variation = 2, bridge = 3, back = 4;
    EXPECT_LT(drums[opening], 0.6 * drums[theme]);
    EXPECT_LT(singing[opening], 0.8 * singing[theme]);
    EXPECT_LT(Similarity(harmony[bridge], harmony[theme]), 0.9);
    EXPECT_LT(Similarity(melody[bridge], melody[theme]), 0.9);
    EXPECT_LT(Similarity(melody[variation], melody[theme]), 0.95);
    EXPECT_GT(Similarity(harmony[back], harmony[theme]), 0.97);
  }
}

}  // namespace
}  // namespace df::sound
