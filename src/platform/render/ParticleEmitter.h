#pragma once
// ParticleEmitter: small quads that fly from a node and fade (embers, sparks, coins, smoke).
//
// A play runs one emission cycle of m_Duration seconds after m_StartDelay — a burst at the start
// of the cycle and m_Rate particles per second during it — and repeats the cycle when looping.
// Stopping ends the emission; the particles already out live to the end of their lifetime
// unless cleared. Play, Stop and Clear reach the emitters below the node too when asked.

#include <vector>

#include "platform/base/AnimationCurve.h"
#include "platform/base/Random.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace df {

struct Particle {
  Vector3 position;  ///< world position, or local to the emitter when it simulates locally
  Vector3 velocity;  ///< units per second
  float age = 0.0f;
  float lifetime = 1.0f;
  float startSize = 8.0f;
  float size = 8.0f;
  Color color = Color::White();
};

class ParticleEmitter : public Component {
 public:
  ParticleEmitter() { SetKind(ComponentKind::Particles); }
  // --- authored ------------------------------------------------------------------------------
  float m_Duration = 1.0f;
  bool m_Looping = false;
  float m_StartDelay = 0.0f;
  bool m_PlayOnAwake = false;
  /// Particles emitted at the start of every cycle.
  int m_Burst = 0;
  /// Particles per second during a cycle.
  float m_Rate = 10.0f;
  float m_LifetimeMin = 1.0f;
  float m_LifetimeMax = 1.0f;
  float m_SpeedMin = 50.0f;
  float m_SpeedMax = 50.0f;
  /// Direction of emission in degrees (90 = up) and the spread around it.
  float m_Direction = 90.0f;
  float m_Spread = 360.0f;
  /// Particles start within this radius of the node.
  float m_Radius = 0.0f;
  float m_StartSizeMin = 8.0f;
  float m_StartSizeMax = 8.0f;
  Color m_StartColor = Color::White();
  /// Acceleration in units per second squared (negative y falls).
  Vector2 m_Gravity{0.0f, 0.0f};
  /// Colour multiplied in from the start to the end of a particle's life.
  Color m_ColorOverLifeStart = Color::White();
  Color m_ColorOverLifeEnd = Color::White();
  /// Size factor over the normalised life (empty: 1 throughout).
  AnimationCurve m_SizeOverLife;
  /// Particles keep their world position when the node moves; otherwise they move with it.
  bool m_WorldSpace = true;
  /// Advance with the real time step (keeps moving at a time scale of 0).
  bool m_UseUnscaledTime = false;
  int m_MaxParticles = 256;
  /// Picture of one particle; a plain square when unset.
  const Sprite* m_Sprite = nullptr;
  int m_SortingOrder = 0;

  // --- operations ----------------------------------------------------------------------------
  /// Starts emitting from the beginning of a cycle (no change when already playing).
  void Play(bool _withChildren = true);
  /// Stops emitting; with _clear the particles out are removed too.
  void Stop(bool _withChildren = true, bool _clear = false);
  /// Removes every particle now.
  void Clear(bool _withChildren = true);
  /// Advances the simulation by _seconds at once; with _restart it starts from a new play first.
  void Simulate(float _seconds, bool _withChildren = true, bool _restart = true);

  /// Playing: emitting, or waiting for the start delay.
  bool IsPlaying() const { return m_Playing; }
  bool IsEmitting() const { return m_Playing && m_DelayLeft <= 0.0f; }
  /// Playing, or particles still alive.
  bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
  int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
  const std::vector<Particle>& Particles() const { return m_Particles; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  template <class F>
  void ForEach(bool _withChildren, F&& _f);
  void Advance(float _dt);
  void Emit(int _count);
  void Restart();

  std::vector<Particle> m_Particles;
  RandomGenerator m_Rng;
  float m_DelayLeft = 0.0f;
  float m_CycleTime = 0.0f;
  float m_EmitCarry = 0.0f;
  bool m_Playing = false;
  bool m_BurstPending = false;
};

}  // namespace df
