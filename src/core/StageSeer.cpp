/*
 * Holds a raw pointer to the registered seer machine and another to the terminator wave, each
 * paired with a weak token of its owner's life, so that a lookup gives nullptr once that token has
 * expired.
 */
#include "core/StageSeer.h"

#include "platform/scene/CallbackList.h"

namespace df {

void StageSeer::Register(StageSeer* _seer, const Trackable& _life) {
  s_Seer = _seer;
  s_Life = _life.LifeToken();
}

void StageSeer::Unregister(const StageSeer* _seer) {
  // A late call from a replaced object must not drop its successor.
  if (s_Seer != _seer) return;
  s_Seer = nullptr;
  s_Life.reset();
}

StageSeer* StageSeer::Registered() { return s_Life.expired() ? nullptr : s_Seer; }

void StageTerminatorWave::Register(StageTerminatorWave* _wave, const Trackable& _life) {
  s_Wave = _wave;
  s_Life = _life.LifeToken();
}

void StageTerminatorWave::Unregister(const StageTerminatorWave* _wave) {
  if (s_Wave != _wave) return;
  s_Wave = nullptr;
  s_Life.reset();
}

StageTerminatorWave* StageTerminatorWave::Registered() { return s_Life.expired() ? nullptr : s_Wave; }

}  // namespace df
