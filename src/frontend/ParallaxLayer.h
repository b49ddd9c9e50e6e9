#pragma once
// ParallaxLayer: a backdrop layer that follows the stage camera by a fraction of its travel, so
// that distant hills and the moon lag behind the altar while the camera glides between the sky
// and the ground. At the ground view the layer stands where it was built.

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class ParallaxLayer : public Component {
 public:
  /// The moved camera node (the stage camera's).
  const Node* m_Camera = nullptr;
  /// The camera's height at the ground view, where the layer has no offset.
  float m_GroundY = 0.0f;
  /// Fraction of the camera's rise the layer rises with: 0 stands still, 1 stays fixed on screen.
  float m_Follow = 0.0f;

 protected:
  void Start() override;
  /// Each frame after the camera's move of the frame before (the glide moves it after updates).
  void Update() override { Follow(); }

 private:
  void Follow();
  Vector2 m_Home;
};

}  // namespace df
