#pragma once
// BoostGear: the bar of the boost mini-game — a pointer that sweeps between the bar's ends and
// a target zone. A stop inside the zone (its edges included) is a hit.

#include "platform/scene/Component.h"

namespace df {

class Image;
class ImageAnim;
class Node;
class ParticleEmitter;
struct BoostData;

class BoostGear : public Component {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// The pointer; its anchored position is (pointer position, 0).
  Node* m_PointerRect = nullptr;
  /// The zone; anchored position (centre, 0), width 2 × tolerance.
  Node* m_TargetRect = nullptr;
  /// The miss marker.
  Node* m_TargetErrorRect = nullptr;
  /// Hit effect, placed on the zone.
  ParticleEmitter* m_PositiveFX = nullptr;
  Image* m_Pointer = nullptr;
  Image* m_Target = nullptr;
  /// Miss marker: 1 shown, 0 cleared.
  ImageAnim* m_TargetErrorAnim = nullptr;

  // --- run-time ------------------------------------------------------------------------------
  /// The pointer moves every frame while set.
  bool m_Animate = false;
  bool m_RightDir = true;
  float m_PointerPos = 0.0f;
  float m_TargetPos = 0.0f;
  float m_MoveSpeed = 0.0f;
  float m_RightLimit = 0.0f;
  float m_LeftLimit = 0.0f;
  float m_TargetTolerance = 0.0f;

  /// Pointer and zone pictures on or off.
  void Show(bool _show);
  /// Sets layer _layer of _data up; _resetPointer puts the pointer back at its start, moving right.
  void Initialize(const BoostData& _data, int _layer, bool _resetPointer);
  /// The pointer moves.
  void Play() { m_Animate = true; }
  /// The pointer stops where it is.
  void Stop() { m_Animate = false; }
  /// Stops the pointer; answers whether it is inside the zone.
  bool StopNCheck();
  void PlayPositiveFX();
  /// The miss marker takes the zone's place and size and shows.
  void PlayNegativeFX();
  void ClearErrorFeedback();

 protected:
  void Update() override;

 private:
  void PlacePointer();
};

}  // namespace df
