#pragma once
// FadeIn: a one-way fade of an image element up to a target opacity, on real time. The step
// grows every frame (the elapsed time over the duration is added each frame), so the fade
// accelerates; it ends by setting the opacity exactly to the target. An image already at or above
// the target is set to it at once.

#include <cstdint>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class Image;

class FadeIn : public Component {
 public:
  /// The image on the own node, set on the first frame.
  Image* m_Image = nullptr;
  float m_MaxFadeValue = 1.0f;
  float m_Duration = 1.0f;
  Color m_Color;  ///< working colour
  uint8_t m_Key = 0;

  /// Enables the image and fades it in to _maxFadeValue; _speed is the duration in seconds.
  void StartFadeIn(float _maxFadeValue, float _speed);

 protected:
  void Start() override;

 private:
  Routine InFade();
};

}  // namespace df
