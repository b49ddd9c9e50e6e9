/*
 * Advances the scaled and real clocks together; a negative step counts as zero, but the frame is
 * still numbered.
 */
#include "platform/scene/Time.h"

namespace df {

void Time::BeginFrame(double _unscaledStep) {
  if (_unscaledStep < 0.0) _unscaledStep = 0.0;
  ++s_FrameCount;
  s_UnscaledDeltaTime = _unscaledStep;
  s_DeltaTime = _unscaledStep * s_Scale;
  s_UnscaledNow += s_UnscaledDeltaTime;
  s_Now += s_DeltaTime;
}

void Time::Reset() {
  s_DeltaTime = 0.0;
  s_UnscaledDeltaTime = 0.0;
  s_Now = 0.0;
  s_UnscaledNow = 0.0;
  s_Scale = 1.0;
  s_FrameCount = 0;
}

}  // namespace df
