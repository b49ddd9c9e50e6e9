#pragma once
// LoopScale: an element that grows and shrinks without end on scaled time, tinted red on the way
// up and white on the way down (a warning that calls for attention).

#include "platform/scene/Component.h"

namespace df {

class Image;

class LoopScale : public Component {
 public:
  bool m_IsScaling = false;
  float m_MaxScale = 1.2f;     ///< scale at the top of a cycle
  float m_timeScaling = 0.5f;  ///< seconds per half cycle
  Image* Container = nullptr;  ///< the tinted image

  void StartScaling();
  /// Back to scale 1 and white at once.
  void StopScaling();

 private:
  Routine ScaleNow();
};

}  // namespace df
