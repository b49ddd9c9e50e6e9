#pragma once
// LightningBolt: one bolt across the sky, a jagged line of ten points from a top end 350 units up
// down to the ground of its area, slanting toward the middle. It shows opaque for a moment and
// fades out (with the default speed: 0.2 s opaque, then 0.2 s of fade); a bolt still fading is
// not restarted.

#include "platform/scene/Component.h"
#include "platform/base/Math.h"

namespace df {

class LineRenderer;

class LightningBolt : public Component {
 public:
  /// Points of a bolt.
  static constexpr int kPoints = 10;

  // --- authored ------------------------------------------------------------------------------
  /// The line of the bolt, given ten positions.
  LineRenderer* m_Bolt = nullptr;
  /// Horizontal centre of the bolt's area (only x is read).
  Vector3 m_WorldOffset;
  /// Fade speed: progress per second.
  float m_BoltSpeed = 2.5f;
  Color m_BoltColor = Color::White();
  /// Alpha of the bolt at its brightest (below 1 when flashing is reduced).
  float m_Faint = 1.0f;

  // --- run-time ------------------------------------------------------------------------------
  Vector3 m_StartPos;
  Vector3 m_EndPos;
  Vector3 m_CurPos;
  /// A bolt is showing.
  bool m_BoltActive = false;
  /// Progress of the fade.
  float m_BoltETA = 0.0f;

  /// Fires this bolt, unless it is still showing.
  void GenerateBolt();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace df
