/*
 * Remembers the plague controller registered last, without owning it.
 */
#include "core/StagePlague.h"

#include "platform/scene/CallbackList.h"

namespace df {

void StagePlague::Register(StagePlague* _plague, const Trackable& _life) {
  s_Plague = _plague;
  s_Life = _life.LifeToken();
}

void StagePlague::Unregister(const StagePlague* _plague) {
  if (s_Plague != _plague) return;
  s_Plague = nullptr;
  s_Life.reset();
}

// An empty token also counts as expired, so nothing registered gives nullptr.
StagePlague* StagePlague::Registered() { return s_Life.expired() ? nullptr : s_Plague; }

}  // namespace df
