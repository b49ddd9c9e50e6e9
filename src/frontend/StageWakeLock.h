#pragma once
// Keeps a phone's screen awake while a stage runs (a stage lasts longer than a screen's time-out,
// and the player only watches while waiting for a search): from the start of play to the stage's
// end, and not while it is paused. Through the device's interface: nothing happens where the
// device cannot.

#include "platform/scene/Component.h"

namespace df {

class StageWakeLock : public Component {
 protected:
  void Update() override;
  void OnDestroy() override;
};

}  // namespace df
