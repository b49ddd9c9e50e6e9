#pragma once
// The stage's scenery as the stage core drives it: the stage camera, the god, the world
// backdrop, the volcano, the win effect and the sky's lightning. They are built above the core
// (the front end and the stage effects), so the game manager and the stage rules reach them
// through these bases, which the scenery components derive from and register in their Seam.

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Seam.h"

namespace df {

/// The stage camera that glides between the sky and the altar.
class StageCamera : public Component {
 public:
  /// Raised when a glide up to the sky ends.
  static inline StaticCallbackList<> OnSmoothTop;
  /// Raised when a glide down to the altar ends.
  static inline StaticCallbackList<> OnSmoothDown;

  /// Jumps to the sky view at once.
  virtual void TeleportToTop() = 0;
  /// Glides to the sky (true) or down to the altar (false).
  virtual void GoTo(bool _top) = 0;
  /// The short glide down of a stage entered from the stage before (a retry, the next stage).
  virtual void GoDownShort() = 0;
  /// Ends the glide under way at its end at once and raises its arrival; nothing without one.
  virtual void SkipGlide() = 0;
};

/// The god that presides over a stage: its look, its lightning and its appearance at a loss.
class StageGod : public Component {
 public:
  /// Sets the god's look for the stage (and resets clouds, eye and animations).
  virtual void SetupMonster(int _id) = 0;
  /// The stage starts: the god's lightning strikes.
  virtual void OnStart() = 0;
  /// The stage is lost: the god appears; its end opens the defeat results.
  virtual void PlayDefeat() = 0;
};

/// The world backdrop: one set of layers per world.
class StageBackdrop : public Component {
 public:
  /// Shows the backdrop of world _world (0-based) only.
  virtual void SetupWorld(int _world) = 0;
};

/// The volcano of the backdrop.
class StageVolcano : public Component {
 public:
  /// Eruption on (true) or off (false).
  virtual void ReleaseVolcano(bool _release) = 0;
};

/// The victory particles and flash.
class StageWinEffect : public Component {
 public:
  /// The stage is won: particles and a white flash.
  virtual void OnWin() = 0;
  /// A stage is set up: the victory particles stop and are cleared.
  virtual void OnLoadStage() = 0;
};

/// The lightning bolts across the sky (stage start, medal losses, time-out).
class StageLightning : public Component {
 public:
  /// Fires _amount bolts (−1: all of them) and flashes the sky.
  virtual void GenerateBolts(int _amount) = 0;
};

}  // namespace df
