#pragma once
// ControlSprite: swaps the picture of one image among an authored set (a statue's normal and
// affordable looks, for instance).

#include <vector>

#include "platform/scene/Component.h"

namespace df {

class Image;
struct Sprite;

class ControlSprite : public Component {
 public:
  std::vector<const Sprite*> sprites;
  Image* Img = nullptr;

  /// Img shows sprites[_i]; an index outside the set changes nothing.
  void ChangeSprite(int _i);
  /// Img shows one of the sprites, drawn uniformly.
  void ChangeRandom();
};

}  // namespace df
