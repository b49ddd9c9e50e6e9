#pragma once
// StageFlow and StageTutorial: what the game manager asks of the application flow and of the
// tutorial while it carries a stage. Both sit above the stage core, so the core owns these small
// interfaces and the flow (GlobalManager) and the tutorial (TutorialController) register their
// implementations. With nothing registered the core logs nothing and goes without them.

#include "platform/scene/CallbackList.h"
#include "platform/scene/Seam.h"

namespace df {

/// The application flow: loading a stage again and opening its briefing.
class StageFlow {
 public:
  virtual ~StageFlow() = default;

  /// Switches to stage mode and gets (world, stage) ready; _cameFromMap waits for the map to go.
  virtual void LoadGame(int _world, int _stage, bool _cameFromMap) = 0;
  /// Opens the briefing of the stage about to be played (note the order: stage, then world).
  virtual void ShowRequirementsPopup(int _stage, int _world) = 0;
};

/// The paged tutorial shown before a tutorial stage's briefing.
class StageTutorial {
 public:
  virtual ~StageTutorial() = default;

  /// Selects tutorial _index and lays out its first page; false (logged) when there is no such
  /// tutorial, and then nothing is shown.
  virtual bool LoadTutorial(int _index) = 0;
  /// Fades the tutorial in; its pages turn on taps.
  virtual void Show() = 0;
  /// Raised when the tutorial has faded out after its last page.
  virtual CallbackList<>& TutorialEndList() = 0;
  /// The player has read tutorial _index to its end before: its pages are not shown again.
  virtual bool Seen(int _index) const = 0;
};

}  // namespace df
