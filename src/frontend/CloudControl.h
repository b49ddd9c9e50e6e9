#pragma once
// CloudControl: the clouds around the god. Closed, they hide the god in the sky; when a stage is
// lost they part sideways (and the top one rises) while they take on the god's tint and the
// dimmer darkens the sky, and when they are open the defeat results are asked for.
//
// The opening waits 0.5 s, opens over 1 / m_Speed seconds (2 s) and asks for the results
// m_TimeBeforeCallbackToGameManager (0.1 s) later: about 2.6 s from the loss to the results.

#include <cstdint>
#include <vector>

#include "platform/base/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "platform/base/Math.h"

namespace df {

class Image;

class CloudControl : public Component {
 public:
  /// Seconds (scaled) before the clouds start to part.
  static constexpr float kOpeningDelay = 0.5f;

  // --- authored ------------------------------------------------------------------------------
  /// The six side clouds (right and left; top, middle, bottom) and the top cloud.
  Node* m_Cloud_RT = nullptr;
  Node* m_Cloud_LT = nullptr;
  Node* m_Cloud_RM = nullptr;
  Node* m_Cloud_LM = nullptr;
  Node* m_Cloud_RB = nullptr;
  Node* m_Cloud_LB = nullptr;
  Node* m_Cloud_T = nullptr;
  /// Anchored x of each side cloud when open.
  float m_Cloud_RT_Dest = 0.0f;
  float m_Cloud_LT_Dest = 0.0f;
  float m_Cloud_RM_Dest = 0.0f;
  float m_Cloud_LM_Dest = 0.0f;
  float m_Cloud_RB_Dest = 0.0f;
  float m_Cloud_LB_Dest = 0.0f;
  /// Anchored y of the top cloud when open.
  float m_Cloud_T_Dest = 0.0f;
  /// Colour of the clouds closed and open.
  Color m_InitialColor = Color::White();
  Color m_CloudTint = Color::White();
  /// The sky's dimmer, from its base to its final colour.
  Image* m_Dimmer = nullptr;
  Color m_DimmerBaseColor = Color::Clear();
  Color m_DimmerFinalColor = Color::Clear();
  /// Easing of the movement and of the tint (time 0..1).
  AnimationCurve m_Curve = AnimationCurve::EaseInOut();
  AnimationCurve m_TintCurve = AnimationCurve::Linear();
  /// Opening progress per second.
  float m_Speed = 0.5f;
  float m_TimeBeforeCallbackToGameManager = 0.1f;

  // --- run-time ------------------------------------------------------------------------------
  /// Every image under the clouds.
  std::vector<Image*> m_Cloud;
  float m_ETAAnim = 0.0f;
  uint8_t m_Key = 0;

  /// Puts the clouds at opening progress _v (0 closed, 1 open): positions, tint and dimmer.
  void UpdateClouds(float _v);
  /// Starts the opening; a new opening supersedes a running one.
  void OpenClouds();

 protected:
  void Start() override { Gather(); }

 private:
  struct Travel {
    Node* cloud = nullptr;
    Vector2 start;
    Vector2 dest;
  };
  void Gather();
  Routine OpeningProcess(uint8_t _key);

  std::vector<Travel> m_Travels;
  bool m_Gathered = false;
};

}  // namespace df
