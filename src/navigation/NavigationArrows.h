#pragma once
// The side arrows that move the map between worlds, as the world bar's snapping control sees
// them: the front-end buttons implement it and hand themselves to the control.

namespace df {

class INavigationArrows {
 public:
  virtual ~INavigationArrows() = default;
  /// Both arrows are hidden (alpha 0): snapping leaves them hidden.
  virtual bool IsArrowButtonsDisabled() const = 0;
  /// Shows the left arrow when _target > 0 and the right one when _target < worlds − 1.
  virtual void ToggleNavigationButtons(int _target) = 0;
};

}  // namespace df
