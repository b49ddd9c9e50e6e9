#pragma once
// CoverParent: keeps a full-screen picture (the intro's and the first run's backdrop) covering its
// parent at any screen shape. The picture keeps its own proportions and grows until both sides
// reach the parent's edges; what overflows is cut off at the screen's edges. Without it a tall
// phone showed a dark band above the picture and the scene behind it below.

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class CoverParent : public Component {
 public:
  /// The picture's own size in layout units (its proportions).
  Vector2 m_NativeSize{0.0f, 0.0f};

  /// Sizes the node for its parent's present size.
  void Fit();

 protected:
  void Start() override { Fit(); }
  void Update() override { Fit(); }
};

}  // namespace df
