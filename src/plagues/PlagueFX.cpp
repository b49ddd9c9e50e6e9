/*
 * Holds the null check that lets effects leave pictures unset.
 */
#include "plagues/PlagueFX.h"

#include "presentation/ImageAnim.h"

namespace df {

void PlagueFX::PlayAnim(ImageAnim* _anim, int _id) {
  if (_anim != nullptr) _anim->Play(_id);
}

}  // namespace df
