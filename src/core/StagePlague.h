#pragma once
// StagePlague: what the stage rules ask of the plague controller. The plagues sit above the stage
// core, so the core owns this small interface and the controller registers itself as its
// implementation. With nothing registered a stage runs as if it had no plague behaviour.

#include "platform/scene/Seam.h"
#include "vocabulary/GameTypes.h"

namespace df {

class StagePlague {
 public:
  virtual ~StagePlague() = default;

  /// Stage start, before the rules' tick: the plague of the stage begins.
  virtual void StartPlague(PlagueType _type) = 0;
  /// Stage stop: every plague behaviour is hidden, whichever ran.
  virtual void HidePlagues() = 0;
  /// The plague started last; MAX once hidden.
  virtual PlagueType RunningPlague() const = 0;
  /// A minion in slot _untargetableIdx was picked up or finished paying: the darkness lets go of it.
  virtual void HideIfTarget(int _untargetableIdx) = 0;
};

}  // namespace df
