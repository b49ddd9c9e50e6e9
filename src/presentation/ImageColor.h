#pragma once
// ImageColor: tints an image element from a start to an end colour over a duration along an
// easing curve (clamped to 0..1), all four channels. The progress is read from the scaled clock
// since the tween's first step. The newest request owns the colour; durations are clamped to
// 0.1 … 100 s.

#include <cstdint>

#include "platform/base/AnimationCurve.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class Image;

class ImageColor : public Component {
 public:
  /// Tinted image; the one on the own node when unset.
  Image* m_Target = nullptr;

  // --- run-time ------------------------------------------------------------------------------
  uint8_t m_Key = 0;
  double m_CurTime = 0.0;
  float m_AnimDuration = 0.0f;
  double m_InitialTime = 0.0;  ///< scaled clock at the tween's first step
  Color m_From;
  Color m_To;
  AnimationCurve m_AnimCurve;

  /// Tints from _from to _to over _duration seconds (clamped to 0.1 … 100).
  void TintTo(Color _from, Color _to, const AnimationCurve& _curve, float _duration);

 protected:
  void Start() override;

 private:
  Routine AnimTick(uint8_t _key);
};

}  // namespace df
