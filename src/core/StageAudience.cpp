/*
 * Pairs a raw audience pointer with a weak life token, whose expiry makes lookups answer null.
 */
#include "core/StageAudience.h"

#include "platform/scene/CallbackList.h"

namespace df {

void StageAudience::Register(StageAudience* _audience, const Trackable& _life) {
  s_Audience = _audience;
  s_Life = _life.LifeToken();
}

void StageAudience::Unregister(const StageAudience* _audience) {
  // A replaced audience must not clear its successor.
  if (s_Audience != _audience) return;
  s_Audience = nullptr;
  s_Life.reset();
}

StageAudience* StageAudience::Registered() { return s_Life.expired() ? nullptr : s_Audience; }

}  // namespace df
