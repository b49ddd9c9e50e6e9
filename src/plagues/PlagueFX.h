#pragma once
// PlagueFX: the base of the two plague effects that show a figure on the stage (the darkness and
// the false prophet). Its operations do nothing here.

#include "platform/scene/Component.h"

namespace df {

class ImageAnim;

class PlagueFX : public Component {
 public:
  virtual void Play() {}
  virtual void Stop() {}

 protected:
  /// Plays animation _id on _anim when it is set.
  static void PlayAnim(ImageAnim* _anim, int _id);
};

}  // namespace df
