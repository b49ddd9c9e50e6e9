/*
 * Runs a particle system in which each emitter moves its own particles and creates new ones on a
 * timed cycle. Play, Stop, Clear and Simulate act on this emitter or on those ForEach finds from
 * its node. Restart just sets up the state of a cycle; Advance, driven by Update or by Simulate,
 * uses up the start delay, fires the burst and spreads the rate over time, calling Emit for the
 * new particles.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>

#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace df {

template <class F>
void ParticleEmitter::ForEach(bool _withChildren, F&& _f) {
  if (!_withChildren) {
    _f(*this);
    return;
  }
  GetNode()->ForEachInChildren<ParticleEmitter>(true, _f);
}

void ParticleEmitter::Awake() {
  // The shift and the final 1 make the seed odd, so it can't be zero; drawing it from the shared
  // generator gives each emitter its own sequence.
  m_Rng.Seed(static_cast<uint64_t>(Random::Generator().NextU32()) << 1 | 1);
  if (m_PlayOnAwake) Play(false);
}

void ParticleEmitter::Restart() {
  m_Playing = true;
  m_DelayLeft = m_StartDelay;
  m_CycleTime = 0.0f;
  m_EmitCarry = 0.0f;
  // The burst is only marked here; Advance emits it once the start delay has run out.
  m_BurstPending = true;
}

void ParticleEmitter::Play(bool _withChildren) {
  ForEach(_withChildren, [](ParticleEmitter& e) {
    if (!e.m_Playing) e.Restart();
  });
}

void ParticleEmitter::Stop(bool _withChildren, bool _clear) {
  ForEach(_withChildren, [_clear](ParticleEmitter& e) {
    e.m_Playing = false;
    e.m_BurstPending = false;
    if (_clear) e.m_Particles.clear();
  });
}

void ParticleEmitter::Clear(bool _withChildren) {
  ForEach(_withChildren, [](ParticleEmitter& e) { e.m_Particles.clear(); });
}

void ParticleEmitter::Simulate(float _seconds, bool _withChildren, bool _restart) {
  ForEach(_withChildren, [_seconds, _restart](ParticleEmitter& e) {
    if (_restart) {
      e.m_Particles.clear();
      e.Restart();
    }
    // Small steps keep gravity and the emission spacing close to a real run.
    float left = std::max(0.0f, _seconds);
    constexpr float kStep = 1.0f / 60.0f;
    while (left > 0.0f) {
      const float dt = std::min(kStep, left);
      // 0.04 seconds run as two steps of 1/60 and a last one of about 0.0067.
      e.Advance(dt);
      left -= dt;
    }
  });
}

void ParticleEmitter::Update() {
  if (!IsAlive()) return;
  Advance(m_UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleEmitter::Advance(float _dt) {
  if (_dt <= 0.0f) return;
  // Particles already out move first; the ones emitted in this step start from the node.
  for (Particle& p : m_Particles) {
    p.age += _dt;
    p.velocity += Vector3(m_Gravity.x, m_Gravity.y, 0.0f) * _dt;
    p.position += p.velocity * _dt;
  }
  // Removing the expired particles before the next loop keeps t below 1 for those that remain.
  std::erase_if(m_Particles, [](const Particle& p) { return p.age >= p.lifetime; });
  for (Particle& p : m_Particles) {
    const float t = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
    const Color over = m_ColorOverLifeStart + (m_ColorOverLifeEnd - m_ColorOverLifeStart) * t;
    p.color = m_StartColor * over;
    p.size = p.startSize * (m_SizeOverLife.Empty() ? 1.0f : m_SizeOverLife.Evaluate(t));
  }

  // The lower limit keeps the loop below finite: a looping cycle of length 0 would never use up
  // any of the remaining time.
  const float duration = std::max(0.01f, m_Duration);
  float remaining = _dt;
  if (m_Playing && m_DelayLeft > 0.0f) {
    const float used = std::min(m_DelayLeft, remaining);
    m_DelayLeft -= used;
    remaining -= used;
  }
  // One step may span several cycles. With a duration of 1, a cycle time of 0.9 and a step of
  // 0.25, 0.1 ends the cycle, then the next burst fires and 0.15 goes into the new cycle.
  while (m_Playing && m_DelayLeft <= 0.0f) {
    if (m_BurstPending) {
      m_BurstPending = false;
      Emit(m_Burst);
    }
    if (remaining <= 0.0f) break;
    const float cycleLeft = std::max(0.0f, duration - m_CycleTime);
    const float step = std::min(remaining, cycleLeft);
    m_EmitCarry += step * m_Rate;
    // Whole particles are emitted and the fraction is carried over: 10 per second at 1/60 adds
    // about 0.17 a step, so one appears roughly every sixth step.
    const int count = static_cast<int>(m_EmitCarry);
    m_EmitCarry -= static_cast<float>(count);
    Emit(count);
    m_CycleTime += step;
    remaining -= step;
    if (m_CycleTime + 1e-6f >= duration) {
      if (m_Looping) {
        m_CycleTime = 0.0f;
        m_BurstPending = true;
      } else {
        m_Playing = false;
      }
    }
  }
}

void ParticleEmitter::Emit(int _count) {
  if (_count <= 0) return;
  const Matrix world = GetNode()->WorldMatrix();
  // Room for the most particles at the first burst, so a running emitter never grows its list.
  if (_count > 0 && m_Particles.capacity() < static_cast<size_t>(std::max(m_MaxParticles, 0))) {
    m_Particles.reserve(static_cast<size_t>(m_MaxParticles));
  }
  // Particles beyond the maximum are dropped, not postponed, as Advance has already taken them off
  // the carry.
  for (int i = 0; i < _count && static_cast<int>(m_Particles.size()) < m_MaxParticles; ++i) {
    Particle p;
    // A direction of 90 with a spread of 30 gives angles from 75 to 105 degrees.
    const float angle = (m_Direction + m_Rng.Range(-0.5f, 0.5f) * m_Spread) * kDeg2Rad;
    const float speed = m_Rng.Range(m_SpeedMin, m_SpeedMax);
    // The square root spreads the starts evenly over the disc; a plain random radius would crowd
    // them at the centre.
    const float r = m_Radius * std::sqrt(m_Rng.Value());
    const float ra = m_Rng.Range(0.0f, 2.0f * kPi);
    const Vector3 offset{r * std::cos(ra), r * std::sin(ra), 0.0f};
    p.position = m_WorldSpace ? world.MultiplyPoint(offset) : offset;
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0.0f};
    p.lifetime = std::max(0.001f, m_Rng.Range(m_LifetimeMin, m_LifetimeMax));
    p.startSize = m_Rng.Range(m_StartSizeMin, m_StartSizeMax);
    p.size = p.startSize * (m_SizeOverLife.Empty() ? 1.0f : m_SizeOverLife.Evaluate(0.0f));
    p.color = m_StartColor * m_ColorOverLifeStart;
    m_Particles.push_back(p);
  }
}

}  // namespace df
