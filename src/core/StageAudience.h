#pragma once
// StageAudience: what the game manager asks of the altar's audience while it carries a stage
// from its set-up to its end. The audience sits above the stage core, so the core owns this
// small interface and the audience manager registers itself as its implementation.

#include "platform/scene/Seam.h"

namespace df {

class StageAudience {
 public:
  virtual ~StageAudience() = default;

  /// Empties every slot (stage set-up).
  virtual void Setup() = 0;
  /// Clears disruption and obstacle labels (stage start).
  virtual void InitializeGame() = 0;
  /// Places the stage's starting minions when it asks for them (last step of the start).
  virtual void ValidateInstaSpawn() = 0;
  /// A win: the selection is released and every minion prays.
  virtual void OnVictory() = 0;
  /// A loss: the selection is released and every minion dies.
  virtual void Defeat() = 0;
  /// Drops the picked-up minion; with _tryToIdle it goes back to idle.
  virtual void ReleaseMinionSelection(bool _tryToIdle) = 0;
  /// Marks every minion's running payment or prayer to stop (true) or clears the mark.
  virtual void Disruptor(bool _disrupt) = 0;
};

}  // namespace df
