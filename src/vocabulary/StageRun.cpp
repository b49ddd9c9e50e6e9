#include "vocabulary/StageRun.h"

#include "platform/scene/CallbackList.h"

namespace df {

uint8_t StageRun::Current() {
  // The owner's life token, not only its OnDestroy, ends the registration: a destroyed owner's
  // number is never read.
  if (s_Current == nullptr || s_Life.expired()) return 0;
  return *s_Current;
}

void StageRun::Register(const StageRun* _run, const Trackable* _owner) {
  s_Current = _owner != nullptr ? _run : nullptr;
  s_Life = s_Current != nullptr ? _owner->LifeToken() : std::weak_ptr<const void>();
}

}  // namespace df
