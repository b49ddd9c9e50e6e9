#pragma once
// RectMask2D: clips everything drawn below its node to the node's rectangle (its axis-aligned
// bounds on the screen), as the viewport of a scroll view does.

#include "platform/scene/Component.h"

namespace df {

class RectMask2D : public Component {
 public:
  RectMask2D() { SetKind(ComponentKind::RectMask); }
};

}  // namespace df
