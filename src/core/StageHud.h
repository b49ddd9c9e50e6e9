#pragma once
// StageHud and StageTimeBar: what the game manager and the stage rules show on the head-up
// display while they carry a stage from its set-up to its end. The display sits above the stage
// core, so the core owns these small interfaces and the display registers its implementations
// (the HUD manager and the time bar). With nothing registered the core runs without a display.

#include "platform/scene/Seam.h"

namespace df {

/// The counters and requirement rows of the display.
class StageHud {
 public:
  virtual ~StageHud() = default;

  /// Prepares the requirement rows and their grids for the stage just set up, then hides all.
  virtual void SetupStageUI() = 0;
  /// Money and faith counters and the pause button.
  virtual void ShowGameplayUI(bool _show) = 0;
  /// The requirement rows.
  virtual void ShowRequirements(bool _show) = 0;
  /// Shows the money, rounded down.
  virtual void UpdateMoneyTxt(float _money) = 0;
  /// Shows the faith points.
  virtual void UpdateFaithPointsTxt(int _faithPoints) = 0;
  /// Shows _value on requirement row _row (which shows it complete at or above its target).
  virtual void UpdateRequirementTxt(int _row, int _value) = 0;
};

/// The time bar: the remaining time drains from full to empty past the silver and bronze marks.
class StageTimeBar {
 public:
  virtual ~StageTimeBar() = default;

  /// Shows the bar and places the silver and bronze marks at these fractions of its length.
  virtual void Initialize(float _silverPoint, float _bronzePoint) = 0;
  /// Remaining time, 1 full at the start, 0 at time-out.
  virtual void SetProgress(float _progress) = 0;
  /// The gold medal is lost.
  virtual void ClearGoldMedal() = 0;
  /// The silver medal is lost.
  virtual void ClearSilverMedal() = 0;
  /// Hides the bar.
  virtual void GameOver() = 0;
};

}  // namespace df
