#pragma once
// NavigationMap: what the map's navigation asks of the stage-selection map built above it (the
// front end's MainUIController): whether a world is open, how the map is stretched on a long
// screen, and the input group of each world's screen. The navigation owns this small interface;
// the map registers itself in Seam<NavigationMap>. Without a map the worlds are locked and the
// layout is the authored one.

#include "platform/scene/Seam.h"

namespace df {

class CanvasGroup;

class NavigationMap {
 public:
  virtual ~NavigationMap() = default;

  /// The player holds at least the gold medals world _world needs.
  virtual bool IsWorldUnlocked(int _world) const = 0;
  /// The screen is narrower than 9:16 and the map is stretched for it.
  virtual bool IsLongScreen() const = 0;
  /// How far the map is stretched for a long screen.
  virtual float AdaptRatio() const = 0;
  /// The canvas group that lets input reach world _world's screen, or nullptr.
  virtual CanvasGroup* WorldInputGroup(int _world) const = 0;
};

}  // namespace df
