#pragma once
// Dimmer: a full-screen image that darkens the scene to a given opacity and back, on real time
// (it keeps fading at a time scale of 0). It reports a tap on itself and the end of a fade-in.
//
// FadeIn / FadeOut are the entry points: they refuse while a fade runs (popups rely on this to
// refuse opening and closing during the fade). StartFadeIn / StartFadeOut do not set the fading
// flag, so on their own they apply a single step.

#include <cstdint>

#include "platform/base/Math.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"

namespace df {

class Image;

using OnClickCallback = CallbackList<>;
using OnFadeFinished = CallbackList<>;

class Dimmer : public Component {
 public:
  /// The dimmer's image; set to the image on the own node on the first frame.
  Image* m_Image = nullptr;
  float m_MaxFadeValue = 0.0f;  ///< target opacity of the running fade-in
  float m_Duration = 0.0f;      ///< seconds of the running fade
  Color m_Color;                ///< working colour: the image's colour with the animated opacity
  /// 0 until the first fade; the first frame leaves it alone, so a fade asked for in the frame
  /// the dimmer was made keeps running.
  uint8_t m_Key = 0;
  bool m_OnFade = false;

  /// Raised when the dimmer is tapped.
  OnClickCallback onClickCallback;
  /// Raised when a fade-in completes.
  OnFadeFinished fadeInCallback;

  /// Fades in to opacity _maxDim over _duration real seconds, unless a fade runs.
  void FadeIn(float _maxDim, float _duration);
  /// Fades out from the current opacity over _duration real seconds, unless a fade runs; the
  /// image is disabled at the end.
  void FadeOut(float _duration);
  /// Starts a fade-in without claiming the fading flag.
  void StartFadeIn(float _maxFadeValue, float _duration);
  /// Starts a fade-out without claiming the fading flag.
  void StartFadeOut(float _duration);
  /// Raises onClickCallback (the button on the own node calls it on a tap).
  void OnClick();
  bool OnFade() const { return m_OnFade; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void FindImage();
  void ApplyColor();
  Routine InFade(uint8_t _key);
  Routine OutFade(uint8_t _key);
};

}  // namespace df
