#include "navigation/SnapControlHorizontal.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "navigation/NavigationArrows.h"
#include "navigation/ScrollBarEx.h"
#include "navigation/SnapPoint.h"
#include "navigation/UINavigation.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace df {

void SnapControlHorizontal::Start() {
  m_SnapPoints = GetNode()->GetAllInChildren<SnapPointHorizontal>(true);
  if (!m_SnapPoints.empty()) {
    m_SnapPointBot = m_SnapPoints.front()->GetNode();
    m_SnapPointTop = m_SnapPoints.back()->GetNode();
    if (m_BarToSnap != nullptr) {
      // remove first: a second start must not subscribe twice
      m_BarToSnap->onValueChanged.Remove(Bind<&SnapControlHorizontal::OnBarValueChange>(this));
      m_BarToSnap->onValueChanged.Add(Bind<&SnapControlHorizontal::OnBarValueChange>(this));
    }
  }
  m_CurSnapPoint = 0;
  m_PrevID = 0;
}

void SnapControlHorizontal::OnBarValueChange(float _value) {
  m_LastBarValue = m_CurBarValue;
  m_CurBarValue = _value;
  m_AutoSnapPermission = Input::AnyPointerHeld();
  OnBarValueChanged.Raise(_value);
}

void SnapControlHorizontal::Update() {
  if (m_IgnoreAutoSnap || !m_AutoSnap || m_SnapPoints.empty()) return;
  if (Input::AnyPointerHeld()) {
    m_AutoSnapPermission = true;
    return;
  }
  if (!m_AutoSnapPermission) return;
  m_AutoSnapPermission = false;
  if (std::fabs(m_CurBarValue - m_LastBarValue) > m_MinSlideDeltaToNext) {
    // A flick: on to the neighbour in the direction of the last step.
    int next = m_CurSnapPoint;
    if (m_LastBarValue > m_CurBarValue) {
      if (m_CurSnapPoint > 0) next = m_CurSnapPoint - 1;
    } else if (m_CurSnapPoint < PointCount() - 1) {
      next = m_CurSnapPoint + 1;
    }
    if (next != m_CurSnapPoint) OnBarChangedSnapPoint();
    AutoSnapTo(next);
  } else {
    AutoSnapTo(GetNearestSnapPoint(m_CurBarValue));
  }
}

float SnapControlHorizontal::BarValueOf(int _index) const {
  if (_index < 0 || _index >= PointCount()) return 0.0f;
  return m_SnapPoints[static_cast<size_t>(_index)]->GetBarValue(SnapCentreOf(m_SnapPointTop),
                                                                 SnapCentreOf(m_SnapPointBot));
}

int SnapControlHorizontal::GetNearestSnapPoint(float _current) {
  if (m_SnapPoints.empty()) return 0;
  const float v = BarValueOf(m_CurSnapPoint);
  if (_current < v) {
    if (m_CurSnapPoint == 0) return 0;
    if (std::fabs(_current - BarValueOf(m_CurSnapPoint - 1)) < std::fabs(v - _current)) {
      OnBarChangedSnapPoint();
      return m_CurSnapPoint - 1;
    }
    return m_CurSnapPoint;
  }
  if (m_CurSnapPoint == PointCount() - 1) return m_CurSnapPoint;
  if (std::fabs(BarValueOf(m_CurSnapPoint + 1) - _current) < std::fabs(_current - v)) {
    OnBarChangedSnapPoint();
    return m_CurSnapPoint + 1;
  }
  return m_CurSnapPoint;
}

void SnapControlHorizontal::OnBarChangedSnapPoint() {
  if (OnBarSnapped.Empty()) return;
  OnBarSnapped.Raise();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(SFXID::WORLD_SWIPE, 1.0f);
}

void SnapControlHorizontal::AutoSnapTo(int _index) {
  ++m_Key;
  if (!OnBarSnappedWithID.Empty() && _index != m_PrevID) {
    m_PrevID = _index;
    OnBarSnappedWithID.Raise(_index);
  }
  if (m_Arrows != nullptr && !m_Arrows->IsArrowButtonsDisabled()) m_Arrows->ToggleNavigationButtons(_index);
  StartRoutine(AutomaticGlide(_index, m_Key));
}

void SnapControlHorizontal::SnapTo(int _index) {
  m_IgnoreAutoSnap = true;
  if (m_Arrows != nullptr) m_Arrows->ToggleNavigationButtons(_index);
  StartRoutine(RequestedGlide(_index));
}

void SnapControlHorizontal::SetBar(float _start, float _goal, float _t) {
  if (m_BarToSnap == nullptr) return;
  m_BarToSnap->SetValue(_start + (_goal - _start) * Clamp01(m_SpeedCurve.Evaluate(_t)));
}

void SnapControlHorizontal::AlignColumns(int _ignore) {
  if (UINavigation* nav = UINavigation::Instance()) nav->AlignColumns(_ignore);
}

Routine SnapControlHorizontal::RequestedGlide(int _index) {
  const float goal = BarValueOf(_index);
  const float start = m_BarToSnap != nullptr ? m_BarToSnap->Value() : 0.0f;
  float t = 0.0f;
  SetBar(start, goal, t);
  co_await NextFrame{};
  for (;;) {
    t += Time::DeltaTime() * m_SnapSpeed;
    if (t >= 1.0f) break;
    SetBar(start, goal, t);
    co_await NextFrame{};
  }
  OnAutoSnapped.Raise();
  m_CurSnapPoint = _index;
  if (m_BarToSnap != nullptr) m_BarToSnap->SetValue(goal);
  m_IgnoreAutoSnap = false;
  AlignColumns(m_CurSnapPoint);
}

Routine SnapControlHorizontal::AutomaticGlide(int _index, uint8_t _key) {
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
      AlignColumns(m_CurSnapPoint);
      co_return;
    }
    if (t > 0.5f) m_CurSnapPoint = _index;
    if (_key != m_Key || Input::AnyPointerHeld()) {
      // Superseded or touched: the bar stays where it is.
      AlignColumns(m_CurSnapPoint);
      co_return;
    }
    SetBar(start, goal, t);
    co_await NextFrame{};
  }
}

}  // namespace df
