#pragma once
// The desktop's comforts in a stage: the stage pauses itself (the pause popup, as the pause
// button does) when the window loses the focus or is minimised, and the P and Space keys pause
// it. Only a running stage is paused: not the map, not a stage already paused or ended, and not
// while another popup is open (the player is already out of play there).

#include "platform/scene/Component.h"

namespace df {

class StageDesktopControls : public Component {
 public:
  /// The stage is running with nothing over it: what a pause would interrupt.
  static bool StageRunsUncovered();

 protected:
  void Update() override;

 private:
  bool m_HadFocus = true;
};

}  // namespace df
