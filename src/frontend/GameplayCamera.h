#pragma once
// GameplayCamera: the stage camera. The stage is taller than the screen — the altar and the
// machines at the bottom, the sky with the god at the top — and this camera glides between the
// two views: down to the altar when a stage gets ready, back up to the sky when a stage is lost
// or quit. Each glide raises OnSmoothDown or OnSmoothTop when it ends.
//
// Each glide carries a run key: a new glide or a jump ends the one under way, which then raises
// nothing. The glide down into a stage entered from the stage before is short, and a tap on the
// screen skips any glide under way (DescentSkip).

#include <cstdint>

#include "core/StageScenery.h"
#include "platform/base/AnimationCurve.h"
#include "platform/base/Math.h"

namespace df {

class Camera;

class GameplayCamera : public StageCamera {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// The moved node; the camera's own node when unset.
  Node* m_Transform = nullptr;
  /// Local positions of the sky view and of the ground (altar) view.
  Vector3 m_TopPosition;
  Vector3 m_BotPosition;
  /// Easing of the glide up and of the glide down (time 0..1).
  AnimationCurve m_MovUpCurve = AnimationCurve::EaseInOut();
  AnimationCurve m_MovDownCurve = AnimationCurve::EaseInOut();
  /// Glide progress per second: a glide lasts 1 / speed seconds.
  float m_UpSpeed = 1.0f;
  float m_DownSpeed = 1.0f;
  /// The glide down of a retry or of the next stage.
  float m_ShortDownSpeed = 2.5f;
  /// The first frame puts the camera at m_TopPosition; cleared, it stays where it was placed (a
  /// stage scene opened straight at the altar, for tests and tools).
  bool m_StartAtTop = true;
  /// Long screens: m_FrameCamera shows more than m_GroundHalfHeight above and below its centre,
  /// and the ground stop rises by the difference, so the foot of the stage stays on the picture's
  /// bottom edge instead of showing the void under it. Without a camera (or a half height of 0)
  /// the stop stays where it was authored.
  Camera* m_FrameCamera = nullptr;
  float m_GroundHalfHeight = 0.0f;
  /// Layers that keep to the picture at the ground on long screens: the top one (the display)
  /// rises with the picture's top edge, the middle one (the popups) with its centre.
  Node* m_ViewTopLayer = nullptr;
  Node* m_ViewMiddleLayer = nullptr;

  /// Jumps to m_TopPosition, ending any glide.
  void TeleportToTop() override;
  /// Jumps to m_TopPosition (true) or m_BotPosition (false), ending any glide.
  void TeleportTo(bool _top);
  /// Jumps to the start of the glide (the ground when going up, the sky when going down) and
  /// glides to the other end; a glide under way ends without raising its arrival.
  void GoTo(bool _top) override;
  /// The glide down at m_ShortDownSpeed.
  void GoDownShort() override;
  /// Jumps to the end of the glide under way and raises its arrival.
  void SkipGlide() override;
  /// A glide down to the altar is under way (and can be skipped).
  bool GlidingDown() const { return m_Gliding && !m_GlidingUp; }

 protected:
  void Awake() override { Seam<StageCamera>::Register(this, *this); }
  void Start() override;
  void Update() override;
  void OnDestroy() override { Seam<StageCamera>::Unregister(this); }

 private:
  Node* Moved();
  void StartGlide(bool _top, float _speed);
  Routine Glide(bool _top, float _speed, uint8_t _key);
  /// The run key of the glide under way.
  uint8_t m_GlideKey = 0;
  bool m_Gliding = false;
  bool m_GlidingUp = false;
  /// The camera rests at the ground: its last glide ended there, or it jumped there.
  bool m_AtGround = false;
  /// The ground stop as authored (taken on the first frame).
  Vector3 m_AuthoredBot;
  Vector3 m_AuthoredTopLayer, m_AuthoredMiddleLayer;
};

}  // namespace df
