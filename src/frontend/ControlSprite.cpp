/*
 * Puts one picture of a set on an image, picked by index or at random.
 */
#include "frontend/ControlSprite.h"

#include "platform/render/Image.h"
#include "platform/base/Random.h"

namespace df {

void ControlSprite::ChangeSprite(int _i) {
  // The sign is tested before the cast, which would turn a negative index into a huge one.
  if (Img == nullptr || _i < 0 || static_cast<size_t>(_i) >= sprites.size()) return;
  Img->m_Sprite = sprites[static_cast<size_t>(_i)];
}

void ControlSprite::ChangeRandom() {
  if (sprites.empty()) return;
  ChangeSprite(Random::Range(0, static_cast<int>(sprites.size())));
}

}  // namespace df
