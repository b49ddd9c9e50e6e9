/*
 * Glides a column's bar to a chosen snap point. FindKey turns a tag into an index, SnapTo starts
 * the glide, and m_Key ties each running glide to the request that began it.
 */
#include "navigation/SnapControlVertical.h"

#include "navigation/ScrollBarEx.h"
#include "navigation/SnapPoint.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"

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
  // The points come top first, so the last one is the bottom.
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
  return SnapBarValueOf(m_SnapPoints, _index, m_SnapPointTop, m_SnapPointBot);
}

void SnapControlVertical::SnapTo(int _index) {
  // A request may come before the first frame (a snap asked for as the map opens).
  if (m_SnapPointTop == nullptr) FindEnds();
  // An older glide compares its own copy with this and ends.
  ++m_Key;
  StartRoutine(Glide(_index, m_Key));
}

Routine SnapControlVertical::Glide(int _index, uint8_t _key) {
  SnapGlide glide(m_BarToSnap, m_SpeedCurve, BarValueOf(_index));
  glide.Apply();
  co_await NextFrame{};
  while (!glide.Advance(m_SnapSpeed)) {
    // Comes before the stop test, so an interrupted glide past halfway already counts as having
    // reached _index.
    if (glide.Progress() > 0.5f) m_CurSnapPoint = _index;
    if (_key != m_Key || Input::AnyPointerHeld()) co_return;
    glide.Apply();
    co_await NextFrame{};
  }
  m_CurSnapPoint = _index;
  glide.Arrive();
}

}  // namespace df
