/*
 * Steps a 64-bit state and scrambles its previous value into 32 output bits; the integer and float
 * draws are all built on NextU32, so the order of calls decides which number each caller gets.
 */
#include "platform/base/Random.h"

namespace df {

void RandomGenerator::Seed(uint64_t _seed) {
  m_State = 0;
  // The increment must be odd for the state to run through its full period.
  m_Inc = (_seed << 1u) | 1u;
  NextU32();
  m_State += _seed ^ 0x853c49e6748fea9bULL;
  NextU32();
}

uint32_t RandomGenerator::NextU32() {
  const uint64_t old = m_State;
  m_State = old * 6364136223846793005ULL + m_Inc;
  const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // The mask turns rot 0 into a shift by 0; shifting by 32 would be undefined.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int RandomGenerator::Range(int _min, int _maxExclusive) {
  if (_maxExclusive <= _min) return _min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(_maxExclusive) - _min);
  // Rejection keeps every value equally likely.
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  // With a span of 6, limit is 4294967292: the top four values are redrawn.
  uint64_t v = NextU32();
  while (v >= limit) v = NextU32();
  return static_cast<int>(static_cast<int64_t>(_min) + static_cast<int64_t>(v % span));
}

float RandomGenerator::Value() {
  return static_cast<float>(NextU32() >> 8) * (1.0f / 16777215.0f);
}

float RandomGenerator::Range(float _min, float _max) { return _min + (_max - _min) * Value(); }

RandomGenerator& Random::Generator() {
  static RandomGenerator generator;
  return generator;
}

}  // namespace df
