#pragma once
// StageSeer and StageTerminatorWave: what the stage core asks of the seer machine, and what the
// seer machine's search rounds ask of the terminator plague. Both sit above the stage core, so
// the core owns these small interfaces and the machine and the plague register themselves as
// their implementations. With nothing registered the stage runs without a seer machine, and no
// search round ever carries a robot.

#include "platform/scene/Seam.h"

namespace df {

class StageSeer {
 public:
  virtual ~StageSeer() = default;

  /// Stage set-up, after the servants: the machine is reset for the new stage.
  virtual void Initialize() = 0;
  /// The camera has settled on the stage: slot kinds, tick and screen subscriptions.
  virtual void Setup() = 0;
  /// Stage start, after the stage rules: the free first round, or waiting for a purchase.
  virtual void StartGame() = 0;
  /// End of the stage (victory, defeat, quit, retry): everything stops.
  virtual void GameOver() = 0;
  /// Defeat by time-out, after the three servants: the seer dies.
  virtual void DestroyServant() = 0;
  /// The audience's free slots changed: the search screens show or hide their full-altar sign.
  virtual void CheckSearchScreenRestriction() = 0;
};

/// The terminator plague's side of a search round: once per round the seer machine asks which of
/// its four screens secretly searches for a robot.
class StageTerminatorWave {
 public:
  virtual ~StageTerminatorWave() = default;

  /// Counts one search round; answers the screen 0..3 that carries a robot in it, or -1.
  /// _frequency: one round in this many carries one.
  virtual int GetTerminatorID(int _frequency) = 0;
};

}  // namespace df
