#include "navigation/SnapControlVertical.h"

#include "navigation/ScrollBarEx.h"
#include "navigation/SnapPoint.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace df {

void SnapControlVertical::Start() {
  if (m_SnapPoints.empty()) {
    SetEnabled(false);
    return;
  }
  FindEnds();
  m_CurSnapPoint = 0;
}

void SnapControlVertical::FindEnds() {
  if (m_SnapPoints.empty()) return;
  m_SnapPointBot = m_SnapPoints.back()->GetNode();
  m_SnapPointTop = m_SnapPoints.front()->GetNode();
}

int SnapControlVertical::FindKey(const std::string& _tag) const {
  for (size_t i = 0; i < m_SnapPoints.size(); ++i) {
    if (m_SnapPoints[i]->m_Tag == _tag) return static_cast<int>(i);
  }
  return -1;
}

float SnapControlVertical::BarValueOf(int _index) const {
  if (_index < 0 || _index >= static_cast<int>(m_SnapPoints.size()) || m_SnapPointTop == nullptr) return 0.0f;
  return m_SnapPoints[static_cast<size_t>(_index)]->GetBarValue(SnapCentreOf(m_SnapPointTop),
                                                                 SnapCentreOf(m_SnapPointBot));
}

void SnapControlVertical::SnapTo(int _index) {
  // A request may come before the first frame (a snap asked for as the map opens).
  if (m_SnapPointTop == nullptr) FindEnds();
  ++m_Key;
  StartRoutine(Glide(_index, m_Key));
}

void SnapControlVertical::SetBar(float _start, float _goal, float _t) {
  if (m_BarToSnap != nullptr) m_BarToSnap->SetValue(_start + (_goal - _start) * Clamp01(m_SpeedCurve.Evaluate(_t)));
}

Routine SnapControlVertical::Glide(int _index, uint8_t _key) {
  const float goal = BarValueOf(_index);
  const float start = m_BarToSnap != nullptr ? m_BarToSnap->Value() : 0.0f;
  float t = 0.0f;
  SetBar(start, goal, t);
  co_await NextFrame{};
  for (;;) {
    t += Time::DeltaTime() * m_SnapSpeed;
    if (t >= 1.0f) {
      m_CurSnapPoint = _index;
      if (m_BarToSnap != nullptr) m_BarToSnap->SetValue(goal);
      co_return;
    }
    if (t > 0.5f) m_CurSnapPoint = _index;
    if (_key != m_Key || Input::AnyPointerHeld()) co_return;
    SetBar(start, goal, t);
    co_await NextFrame{};
  }
}

}  // namespace df
