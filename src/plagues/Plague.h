#pragma once
// Plague: the base of the plague behaviours. A behaviour lives for the whole scene; the plague
// controller shows it when a stage with its plague starts and hides every behaviour when any
// stage stops. Three plagues change nothing in play: they are only seen (PlagueLook.h). The
// terminator keeps the empty operation: its robots are asked for by the seer machine.

#include "platform/scene/Component.h"

namespace df {

class Plague : public Component {
 public:
  /// Starts (true) or ends (false) the behaviour. Hiding a behaviour that is not shown is harmless.
  virtual void ShowPlague(bool /*_show*/) {}
};

}  // namespace df
