#pragma once
// ServantHud: what the machines ask of the in-stage head-up display — the income per tick shown
// next to the money and faith counters, the faith counter's visibility, and the requirement rows
// that count the souls of a sacrifice as they land. The display sits above the machines, so the
// machines own this interface and the display registers itself as its implementation.

#include "platform/scene/Seam.h"

namespace df {

class ServantHud {
 public:
  virtual ~ServantHud() = default;

  /// Shows the fortune vault's income per tick for a vault of _level.
  virtual void UpdateFortuneRatio(int _level) = 0;
  /// Shows the faith truck's income per tick for a truck of _level.
  virtual void UpdateFaithRatio(int _level) = 0;
  /// Shows or hides the faith-point counter (hidden while the truck is not bought).
  virtual void ShowFaithUI(bool _show) = 0;
  /// Every requirement row flashes and shows its target as reached (a sacrifice won the stage).
  virtual void GlobalFullJazzyFx() = 0;
  /// Number of requirement rows shown.
  virtual int RequirementUnitCount() const = 0;
  /// A soul landed on requirement row _index (0 <= _index < RequirementUnitCount()): the row
  /// flashes (DoJazzyFX) and counts _value more (AddValue).
  virtual void RequirementUnitSoul(int _index, int _value) = 0;
};

}  // namespace df
