#pragma once
// FadeOut: lowers an image element's opacity by a speed (opacity per second of scaled time) until
// it drops below zero, then disables the image. Each start runs its own routine.

#include "platform/scene/Component.h"

namespace df {

class Image;

class FadeOut : public Component {
 public:
  /// The image on the own node, set on the first frame.
  Image* m_Image = nullptr;
  float m_speed = 1.0f;  ///< opacity per second

  void StartFadeOut(float speed);

 protected:
  void Start() override;

 private:
  Routine OutFade();
};

}  // namespace df
