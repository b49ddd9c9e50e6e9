#pragma once
// UICanvasGroupControl: shows or hides a canvas group with a fade on scaled time, and makes it
// interactive (and blocking the pointer) only once it is fully shown: a hidden group is never
// clickable, and the flags change only at the end of a fade.

#include <cstdint>

#include "platform/scene/Component.h"

namespace df {

class CanvasGroup;

class UICanvasGroupControl : public Component {
 public:
  float m_FadeDuration = 1.0f;  ///< seconds, authored
  /// The canvas group on the own node, set on the first frame.
  CanvasGroup* m_CanvasGroup = nullptr;
  float m_TimeFactor = 1.0f;  ///< 1 / m_FadeDuration, computed on the first frame
  double m_ETA = 0.0;         ///< normalised progress of the running fade
  uint8_t m_Key = 0;

  /// Fades to opacity 1; interactive at the end.
  void Show();
  /// Fades to opacity 0; not interactive at the end.
  void Hide();

 protected:
  void Start() override;

 private:
  void Setup();
  Routine FadeAlpha(float _target, uint8_t _key);

  bool m_SetUp = false;
};

}  // namespace df
