#include "records/BoostData.h"

#include <algorithm>
#include <cmath>

namespace df {

void BoostData::FixValues() {
  for (LayerInfo& layer : m_LayerInfo) {
    const float lo = -m_HalfWidth + layer.m_TargetTolerance;
    const float hi = m_HalfWidth - layer.m_TargetTolerance;
    // A zone wider than the bar has no room: it is centred instead of clamped both ways.
    layer.m_InitialTargetPos = lo <= hi ? std::clamp(layer.m_InitialTargetPos, lo, hi) : 0.0f;
  }
}

void BoostData::CalcDuration() {
  m_MinDuration = 0.0f;
  float a = m_InitialPoiterPos;
  for (const LayerInfo& layer : m_LayerInfo) {
    const float lo = layer.m_InitialTargetPos - layer.m_TargetTolerance;
    const float hi = layer.m_InitialTargetPos + layer.m_TargetTolerance;
    float distance = 0.0f;
    if (lo <= a && a <= hi) {
      distance = 0.0f;
    } else if (a <= lo) {
      distance = lo - a;
      a = lo;
    } else {
      // Behind the pointer: to the right end and back.
      distance = std::fabs(m_HalfWidth - a) + std::fabs(m_HalfWidth - hi);
      a = hi;
    }
    if (m_MoveSpeed > 0.0f) m_MinDuration += distance / m_MoveSpeed;
  }
}

}  // namespace df
