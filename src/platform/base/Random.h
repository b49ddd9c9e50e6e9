#pragma once
// Seeded uniform random numbers. One generator serves the app (the static functions); tests and
// replays set its seed. The sequence is our own (PCG32), so a seed gives the same numbers on
// every compiler and platform.

#include <cstdint>

namespace df {

class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t _seed = 0x5eed) { Seed(_seed); }
  void Seed(uint64_t _seed);
  uint32_t NextU32();
  /// Uniform integer in [_min, _maxExclusive); answers _min when the range is empty.
  int Range(int _min, int _maxExclusive);
  /// Uniform float in [_min, _max], both ends included.
  float Range(float _min, float _max);
  /// Uniform float in [0, 1], both ends included.
  float Value();
  /// The generator's two words (its position in the sequence and its stream), for state hashes.
  uint64_t StateWord() const { return m_State; }
  uint64_t StreamWord() const { return m_Inc; }

 private:
  uint64_t m_State = 0;
  uint64_t m_Inc = 0;
};

/// The app's generator.
class Random {
 public:
  static void InitState(uint64_t _seed) { Generator().Seed(_seed); }
  static int Range(int _min, int _maxExclusive) { return Generator().Range(_min, _maxExclusive); }
  static float Range(float _min, float _max) { return Generator().Range(_min, _max); }
  static float Value() { return Generator().Value(); }
  static RandomGenerator& Generator();
};

}  // namespace df
