/*
 * Checks the life of emitted particles: delayed bursts, stopping and clearing through child
 * emitters, and simulation by hand. MakeEmitter gives a burst of five, no steady rate and one
 * fixed lifetime, so particle counts can be predicted exactly; each test then changes what it
 * needs before playing.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Time.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

class ParticleEmitterTest : public SceneTest {
 protected:
  ParticleEmitter* MakeEmitter(Node* _parent = nullptr) {
    ParticleEmitter* e = MakeNode("Sparks", _parent)->AddComponent<ParticleEmitter>();
    e->m_Burst = 5;
    e->m_Rate = 0.0f;
    e->m_Duration = 1.0f;
    e->m_LifetimeMin = e->m_LifetimeMax = 0.5f;
    return e;
  }
};

TEST_F(ParticleEmitterTest, PlayEmitsItsBurstAfterTheDelayAndParticlesDie) {
  ParticleEmitter* e = MakeEmitter();
  e->m_StartDelay = 0.25f;
  e->Play();
  // The 0.25 s delay has to run out between the 14th and the 16th step; steps of 1/60 s put these
  // at 0.233 and 0.267 s.
  app.Step(14);
  EXPECT_EQ(e->ParticleCount(), 0);
  app.Step(2);
  EXPECT_EQ(e->ParticleCount(), 5);
  app.RunFor(0.6);
  EXPECT_EQ(e->ParticleCount(), 0);
  app.RunFor(0.5);
  EXPECT_FALSE(e->IsAlive());  // one cycle, not looping
}

TEST_F(ParticleEmitterTest, StopKeepsParticlesUnlessClearedAndReachesChildren) {
  ParticleEmitter* parent = MakeEmitter();
  ParticleEmitter* child = MakeEmitter(parent->GetNode());
  parent->m_Looping = child->m_Looping = true;
  parent->Play();
  app.Step();
  EXPECT_EQ(child->ParticleCount(), 5);
  parent->Stop();
  EXPECT_FALSE(child->IsPlaying());
  EXPECT_EQ(child->ParticleCount(), 5);
  parent->Clear();
  EXPECT_EQ(parent->ParticleCount() + child->ParticleCount(), 0);
  // Passing false leaves the child alone, whereas the plain Play above started it too.
  parent->Play(false);
  EXPECT_TRUE(parent->IsPlaying());
  EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleEmitterTest, SimulateAdvancesAtOnceEvenWhilePaused) {
  ParticleEmitter* e = MakeEmitter();
  e->m_Burst = 0;
  e->m_Rate = 10.0f;
  e->m_Looping = true;
  e->m_LifetimeMin = e->m_LifetimeMax = 10.0f;
  e->m_Gravity = {0.0f, -100.0f};
  e->m_SpeedMin = e->m_SpeedMax = 0.0f;
  Time::SetScale(0.0f);
  // A rate of 10 over one second gives ten particles, and the long lifetime keeps them all.
  // Falling for the whole second would cover 100 / 2 = 50 units.
  e->Simulate(1.0f);
  EXPECT_EQ(e->ParticleCount(), 10);
  EXPECT_LT(e->Particles().front().position.y, -40.0f);  // fell under gravity
  app.Step(60);
  EXPECT_EQ(e->ParticleCount(), 10);  // frozen at scale 0
  // The last argument keeps the earlier state: five new particles join the ten. Starting over
  // would leave only five.
  e->Simulate(0.5f, true, false);
  EXPECT_EQ(e->ParticleCount(), 15);
}

}  // namespace
}  // namespace df::test
