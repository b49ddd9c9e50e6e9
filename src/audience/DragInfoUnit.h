#pragma once
// DragInfoUnit: what a drag shows over a machine — an amount with an icon (the coins a minion
// would pay, its blood, or the faith points a prayer would cost). The drag input talks to the
// head-up display's data units only through this interface; the scene assembly provides the unit.

namespace df {

struct Sprite;

class DragInfoUnit {
 public:
  virtual ~DragInfoUnit() = default;
  /// Shows the amount (plain digits, a minus sign for negatives).
  virtual void SetData(int _value) = 0;
  /// Replaces the icon's picture and gives it the picture's native size.
  virtual void SetIcon(const Sprite* _sprite) = 0;
  virtual void Show(bool _show) = 0;
  virtual bool IsVisible() const = 0;
};

}  // namespace df
