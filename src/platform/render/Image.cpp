/*
 * Fits an image's node to the nativeSize of its sprite.
 */
#include "platform/render/Image.h"

#include "platform/scene/Node.h"

namespace df {

void Image::SetNativeSize() {
  if (m_Sprite == nullptr || GetNode() == nullptr) return;
  GetNode()->SetSize(m_Sprite->nativeSize);
}

}  // namespace df
