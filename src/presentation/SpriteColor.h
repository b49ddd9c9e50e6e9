#pragma once
// SpriteColor: tints a sprite renderer from a start to an end colour over a duration, linearly.
// The progress is read from the scaled clock since the tween's first step; the newest request
// owns the colour; durations are clamped to 0.1 … 100 s.

#include <cstdint>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class SpriteRenderer;

class SpriteColor : public Component {
 public:
  /// Tinted renderer; the one on the own node when unset.
  SpriteRenderer* m_Target = nullptr;

  // --- run-time ------------------------------------------------------------------------------
  uint8_t m_Key = 0;
  double m_CurTime = 0.0;
  float m_AnimDuration = 0.0f;
  double m_InitialTime = 0.0;
  Color m_From;
  Color m_To;

  /// Tints from _from to _to over _duration seconds (clamped to 0.1 … 100).
  void TintTo(Color _from, Color _to, float _duration);
  /// Tints from the renderer's current colour to _to.
  void TintTo(Color _to, float _duration);

 protected:
  void Start() override;

 private:
  Routine AnimTick(uint8_t _key);
};

}  // namespace df
