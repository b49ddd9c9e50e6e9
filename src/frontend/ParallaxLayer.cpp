/*
 * Offsets the layer from the position saved in Start, so calls never accumulate: rise 10 at follow
 * 0.3 gives 3.
 */
#include "frontend/ParallaxLayer.h"

#include "platform/scene/Node.h"

namespace df {

void ParallaxLayer::Start() {
  m_Home = GetNode()->AnchoredPosition();
  Follow();
}

void ParallaxLayer::Follow() {
  if (m_Camera == nullptr) return;
  const float rise = m_Camera->LocalPosition().y - m_GroundY;
  GetNode()->SetAnchoredPosition(m_Home + Vector2{0.0f, rise * m_Follow});
}

}  // namespace df
