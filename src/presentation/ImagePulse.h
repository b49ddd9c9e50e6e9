#pragma once
// ImagePulse: a pulse — a scale and colour flash along easing curves — emitted a number of times
// (EmmitPulse) or looped (StartPulse), on scaled time. The image is shown while pulsing and
// hidden when the series ends or StopPulse is called. Click feedback on the machines, monitors
// and stage buttons; attention on statues and the selection icon.

#include <cstdint>

#include "platform/base/AnimationCurve.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class Image;

class ImagePulse : public Component {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// Scaled element; the own node when unset.
  Node* m_Rekt = nullptr;
  /// Tinted image; the own image when unset.
  Image* m_Image = nullptr;
  float m_MaxSize = 1.2f;         ///< scale at curve value 1
  float m_MinSize = 1.2f;         ///< scale at curve value 0
  float m_PulseDuration = 0.35f;  ///< seconds per pulse
  AnimationCurve m_PulseCurve = AnimationCurve::EaseInOut();
  AnimationCurve m_ColorCurve = AnimationCurve::EaseInOut();
  Color m_MinColor = Color::White();
  Color m_MaxColor = Color::White();
  /// A running pulse cannot be restarted by EmmitPulse.
  bool m_Unstoppable = false;

  // --- run-time ------------------------------------------------------------------------------
  bool m_IsPulsing = false;
  double m_ETA = 0.0;  ///< normalised progress of the current pulse
  float m_TimeFactor = 0.0f;
  Vector3 m_MaxScale{1.2f, 1.2f, 1.0f};
  Vector3 m_MinScale{1.2f, 1.2f, 1.0f};
  int32_t m_PulseCount = 0;
  int32_t SINGLECOROUTINE = 0;  ///< counted-series routines alive
  int32_t LOOPCOROUTINE = 0;    ///< looping routines alive
  uint8_t m_Key = 0;

  /// _count pulses (one for _count ≤ 0), then hides; restarts a running series unless unstoppable.
  void EmmitPulse(int _count);
  /// Pulses until StopPulse; ignored while pulsing.
  void StartPulse();
  /// Ends either kind and hides the image.
  void StopPulse();

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Setup();
  void Begin(bool _loop);
  /// One frame of the current pulse; the series' last pulse ends in StopPulse.
  void Step(bool _loop);
  Routine Pulse(uint8_t _key);
  Routine PulseLoop(uint8_t _key);

  bool m_SetUp = false;
};

}  // namespace df
