#pragma once
// NumberControl: a stage number (1–99) drawn with the digit pictures of the picture container.

#include "platform/scene/Component.h"

namespace df {

class Image;

class NumberControl : public Component {
 public:
  Image* m_TensImage = nullptr;
  Image* m_UnitsImage = nullptr;
  /// The number has two digits.
  bool m_UseTens = false;

  /// Shows _n (nothing happens outside 1..99); one digit is centred.
  void SetNumber(int _n);
  /// The digits on or off (the tens only for a two-digit number).
  void Show(bool _show);
};

}  // namespace df
