#pragma once
// Image: a picture in the user interface, drawn over its node's rectangle. Without a sprite it is
// a plain rectangle of its colour. A filled image shows only part of itself (progress bars,
// timers, radial cooldowns).

#include "platform/render/Graphic.h"
#include "platform/render/Sprite.h"

namespace df {

enum class ImageType { Simple, Filled };

/// How a filled image hides its unfilled part.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// Where the fill starts. Horizontal: Left, Right. Vertical: Bottom, Top. Radial90: the corner
/// (BottomLeft, TopLeft, TopRight, BottomRight). Radial180: the edge (Bottom, Left, Top, Right).
/// Radial360: the direction of the start (Bottom, Right, Top, Left).
enum class FillOrigin : int {
  Left = 0, Right = 1,
  Bottom = 0, Top = 1,
  BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3,
  Radial180Bottom = 0, Radial180Left = 1, Radial180Top = 2, Radial180Right = 3,
  Radial360Bottom = 0, Radial360Right = 1, Radial360Top = 2, Radial360Left = 3,
};

class Image : public Graphic {
 public:
  Image() { SetKind(ComponentKind::Image); }
  const Sprite* m_Sprite = nullptr;
  ImageType m_Type = ImageType::Simple;
  FillMethod m_FillMethod = FillMethod::Horizontal;
  FillOrigin m_FillOrigin = FillOrigin::Left;
  /// 0..1 of the image shown when m_Type is Filled.
  float m_FillAmount = 1.0f;
  /// Radial fills turn clockwise from their origin.
  bool m_FillClockwise = true;
  /// Keep the sprite's aspect inside the rectangle (letterboxed within it).
  bool m_PreserveAspect = false;

  /// Resizes the node's rectangle to the sprite's native size (nothing without a sprite).
  void SetNativeSize();
  void SetFillAmount(float _amount) { m_FillAmount = Clamp01(_amount); }
};

}  // namespace df
