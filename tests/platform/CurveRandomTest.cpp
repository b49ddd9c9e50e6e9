/*
 * Checks animation curves at and between their keys and outside their range, then the seeded
 * random generator. Curve values are compared with a small tolerance where they are interpolated
 * and exactly where they are held. The generator is tested by running equal and different seeds
 * side by side and by drawing often enough to see each value of a small range.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/base/AnimationCurve.h"
#include "platform/base/Random.h"

namespace df::test {
namespace {

TEST(AnimationCurve, HermiteBetweenKeysAndFlatOutside) {
  const AnimationCurve linear = AnimationCurve::Linear();
  for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(linear.Evaluate(t), t, 1e-6f);
  EXPECT_EQ(linear.Evaluate(-3.0f), 0.0f);
  EXPECT_EQ(linear.Evaluate(7.0f), 1.0f);

  const AnimationCurve ease = AnimationCurve::EaseInOut();
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // slow start
  EXPECT_GT(ease.Evaluate(0.9f), 0.9f);  // slow end

  // The curve peaks at 1.2 at time 0.7 and settles back to 1 at the end.
  const AnimationCurve over = AnimationCurve::Overshoot(1.2f, 0.7f);
  EXPECT_NEAR(over.Evaluate(0.7f), 1.2f, 1e-6f);
  EXPECT_NEAR(over.Evaluate(1.0f), 1.0f, 1e-6f);

  EXPECT_EQ(AnimationCurve::Constant(0.3f).Evaluate(0.6f), 0.3f);
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);

  // Keys added out of order are sorted; an infinite tangent holds the value (a step).
  AnimationCurve step;
  step.AddKey({1.0f, 1.0f, INFINITY, INFINITY});
  step.AddKey({0.0f, 0.0f, INFINITY, INFINITY});
  EXPECT_EQ(step.Evaluate(0.99f), 0.0f);
  EXPECT_EQ(step.Evaluate(1.0f), 1.0f);

  const AnimationCurve smooth = AnimationCurve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
  EXPECT_NEAR(smooth.Evaluate(0.5f), 1.0f, 1e-6f);
}

TEST(Random, SeededSequencesRepeatAndStayInRange) {
  RandomGenerator a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const uint32_t x = a.NextU32();
    EXPECT_EQ(x, b.NextU32());
    differs = differs || x != c.NextU32();
  }
  EXPECT_TRUE(differs);

  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    // The integer range leaves out its upper bound, so only 0, 1 and 2 may appear; the float check
    // below accepts both ends.
    const int v = a.Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    seen.insert(v);
    const float f = a.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_EQ(seen.size(), 3u);
  // An empty range gives back its lower bound.
  EXPECT_EQ(a.Range(5, 5), 5);

  Random::InitState(7);
  const int first = Random::Range(0, 1000);
  // Seeding again restarts the shared sequence, so the first draw repeats.
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0, 1000), first);
}

}  // namespace
}  // namespace df::test
