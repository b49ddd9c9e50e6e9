#pragma once
// DimmerCanvasGroup: the dimmer's fade applied to the opacity of a canvas group (a group of
// elements), on real time, without tap or callback. FadeIn / FadeOut refuse while a fade runs;
// StartFadeIn / StartFadeOut alone apply a single step.

#include <cstdint>

#include "platform/scene/Component.h"

namespace df {

class CanvasGroup;

class DimmerCanvasGroup : public Component {
 public:
  /// The canvas group on the own node, set on the first frame.
  CanvasGroup* m_Target = nullptr;
  float m_MaxFadeValue = 0.0f;
  float m_Duration = 0.0f;
  float m_Alpha = 0.0f;  ///< the opacity last applied
  uint8_t m_Key = 0;
  bool m_OnFade = false;

  /// Ramps the opacity from 0 to _maxDim over _duration real seconds, unless a fade runs.
  void FadeIn(float _maxDim, float _duration);
  /// Ramps the opacity from its current value to 0, unless a fade runs.
  void FadeOut(float _duration);
  void StartFadeIn(float _maxFadeValue, float _duration);
  void StartFadeOut(float _duration);
  bool OnFade() const { return m_OnFade; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Apply();
  Routine InFade(uint8_t _key);
  Routine OutFade(uint8_t _key);
};

}  // namespace df
