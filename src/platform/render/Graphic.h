#pragma once
// Graphic: the base of the user-interface elements that draw (Image, Text): a colour and whether
// the pointer ray-cast can hit it. "Enabled" is the component's enabled flag.

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class Graphic : public Component {
 public:
  Color m_Color = Color::White();
  /// The input ray-cast hits this element (taps, drags, drops).
  bool m_RaycastTarget = true;

  /// m_Color's alpha times the alpha of every canvas group above (see CanvasGroup).
  float EffectiveAlpha() const;
};

}  // namespace df
