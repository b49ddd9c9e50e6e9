#pragma once
// ImageMove: moves one element from a start to an end position over a duration, one easing curve
// per axis. It moves the local position, the anchored position (m_UseAnchoredPosition) or, for a
// global request, the world position. The newest request owns the position: a request bumps the
// run key and an older tween ends at its next frame without touching the element.
//
// Runs on scaled time; with m_GoWithTickManager it also holds while the tick clock is paused.

#include <cstdint>

#include "platform/base/AnimationCurve.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class ImageMove : public Component {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// Moved for local and global requests; the own node when unset and not anchored.
  Node* m_RecTransformTarget = nullptr;
  /// Moved when m_UseAnchoredPosition is set; the own node when unset.
  Node* m_AnchoredTransform = nullptr;
  bool m_UseAnchoredPosition = false;
  /// Hold while the tick clock is paused.
  bool m_GoWithTickManager = false;

  // --- run-time ------------------------------------------------------------------------------
  bool m_GlobalMove = false;  ///< the running tween is in world coordinates
  uint8_t m_Key = 0;
  double m_CurTime = 0.0;  ///< seconds, 0 … m_AnimDuration
  float m_AnimDuration = 0.0f;
  Vector2 m_From;
  Vector2 m_To;
  AnimationCurve m_AnimCurveX;
  AnimationCurve m_AnimCurveY;
  Vector2 m_TempPos;  ///< the position last applied

  /// Moves the local position (the anchored position when m_UseAnchoredPosition) over _duration
  /// seconds; a negative duration logs and lasts 1 s, a duration of 0 lands on _to at once.
  void MoveTo(Vector2 _from, Vector2 _to, const AnimationCurve& _curveX, const AnimationCurve& _curveY,
              float _duration);
  /// The same in world coordinates, on m_RecTransformTarget.
  void MoveToGlobal(Vector2 _from, Vector2 _to, const AnimationCurve& _curveX, const AnimationCurve& _curveY,
                    float _duration);

 protected:
  void Start() override;

 private:
  void Request(bool _global, Vector2 _from, Vector2 _to, const AnimationCurve& _curveX,
               const AnimationCurve& _curveY, float _duration);
  void FillTargets();
  bool Held() const;
  void Apply(Vector2 _value);
  Routine AnimTick(uint8_t _key);
};

}  // namespace df
