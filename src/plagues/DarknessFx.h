#pragma once
// DarknessFx: the darkness closing in on its prey. It appears at the prey's slot with its pulse
// and bubbles, grasps with one more hand at each step, reaches the prey with its splash, and
// either swallows it (the hands withdraw) or is dispelled (a burst, the splash retreats and the
// hands that grasped withdraw).

#include <cstdint>
#include <vector>

#include "plagues/PlagueFX.h"

namespace df {

class ImageAnim;
class Node;
class ParticleEmitter;

class DarknessFx : public PlagueFX {
 public:
  enum class DarknessAnim : int32_t { Hide = 0, Appear = 1, Kill = 2, Retreat = 3 };
  /// Hand animations.
  static constexpr int kHandHidden = 0;
  static constexpr int kHandGrasp = 1;
  static constexpr int kHandWithdraw = 3;

  /// Slot index of the prey; set by the darkness plague before it shows the effect.
  int32_t m_Target = -1;
  /// The effect's rectangle; it is moved to the prey's slot (a sibling of the altar's slots).
  Node* m_RecT = nullptr;
  ParticleEmitter* m_Pulse = nullptr;
  ParticleEmitter* m_Bubbles = nullptr;
  /// Burst when the darkness is dispelled.
  ParticleEmitter* m_Disappear = nullptr;
  /// Animation 0: the darkness reaches the prey; 1: it is dispelled.
  ImageAnim* m_Splash = nullptr;
  /// One hand per step of approach: 0 hidden, 1 grasp, 3 withdraw.
  std::vector<ImageAnim*> m_Hands;
  /// Steps shown so far.
  int32_t m_HandCount = 0;

  using PlagueFX::Play;
  /// Hide, Appear with the step number in _aux (0 appears at the prey), Kill, Retreat.
  void Play(DarknessAnim _anim, int _aux);
};

}  // namespace df
