#pragma once
// Small helpers the summoning components share (one header, because the sources are compiled
// in batches and must not define the same local names twice).

#include "core/GameManager.h"
#include "presentation/ImageAnim.h"

namespace df::summoning {

/// A stage is in play.
inline bool StageOn() {
  const GameManager* game = GameManager::Instance();
  return game != nullptr && game->OnGame();
}

/// Plays _id on a player that may be unset.
inline void PlayAnim(ImageAnim* _anim, int _id) {
  if (_anim != nullptr) _anim->Play(_id);
}

}  // namespace df::summoning
