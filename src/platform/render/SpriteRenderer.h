#pragma once
// SpriteRenderer: a picture in the world, drawn by the cameras that see its layer. Its size is the
// sprite's native size times the node's scale, placed by the sprite's pivot.

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace df {

class SpriteRenderer : public Component {
 public:
  SpriteRenderer() { SetKind(ComponentKind::Sprite); }
  const Sprite* m_Sprite = nullptr;
  Color m_Color = Color::White();
  bool m_FlipX = false;
  bool m_FlipY = false;
  /// Higher orders draw later (on top); equal orders keep the hierarchy order.
  int m_SortingOrder = 0;
};

}  // namespace df
