#include "vocabulary/StageRun.h"

namespace df {

uint8_t StageRun::Current() {
  // The owner's life, not only its OnDestroy, ends the registration: a destroyed owner's number
  // is never read.
  const StageRun* run = Seam<const StageRun>::Get();
  return run != nullptr ? static_cast<uint8_t>(*run) : 0;
}

}  // namespace df
