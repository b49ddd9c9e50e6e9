#pragma once
// SideArrows: the two buttons at the map's sides that move it to the previous and the next
// world. The world bar's snapping control shows and hides them as it moves (first world: only
// the right arrow; last world: only the left one). The front-end buttons of the flow take them
// over as their own.

#include "navigation/NavigationArrows.h"
#include "platform/scene/Component.h"

namespace df {

class CanvasGroup;
class SnapControlHorizontal;

class SideArrows : public Component, public INavigationArrows {
 public:
  /// Either may be absent.
  CanvasGroup* m_ArrowL = nullptr;
  CanvasGroup* m_ArrowR = nullptr;
  /// The world bar's control: its snap points count the worlds.
  SnapControlHorizontal* m_SnapControlH = nullptr;

  bool IsArrowButtonsDisabled() const override;
  void ToggleNavigationButtons(int _target) override;
  /// Shown: the arrows for the world nearest to the bar's value; hidden: both hidden.
  void ShowSideArrowButtons(bool _show);

 protected:
  /// The arrows for the world the map starts at (the control has gathered its worlds by now).
  void Start() override { ShowSideArrowButtons(true); }
};

}  // namespace df
