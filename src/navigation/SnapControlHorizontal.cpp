#include "navigation/SnapControlHorizontal.h"

#include <cmath>

#include "audio/AudioManager.h"
#include "navigation/NavigationArrows.h"
#include "navigation/ScrollBarEx.h"
#include "navigation/SnapPoint.h"
#include "navigation/UINavigation.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"

namespace df {

void SnapControlHorizontal::Start() {
  m_SnapPoints = GetNode()->GetAllInChildren<SnapPointHorizontal>(true);
  if (!m_SnapPoints.empty()) {
    // The first point is the bottom end of the bar's range here, the reverse of the vertical
    // control.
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
  // Values that arrive with no pointer held, as during a glide, withdraw the permission, so the
  // bar's own movement does not start another snap.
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
  // Used up at once, so one release starts one snap.
  m_AutoSnapPermission = false;
  // With the default 0.01, a last step from 0.30 to 0.32 is a flick to the next world, while 0.300
  // to 0.305 goes to the nearest one.
  if (std::fabs(m_CurBarValue - m_LastBarValue) > m_MinSlideDeltaToNext) {
    // A flick: on to the neighbour in the direction of the last step.
    int next = m_CurSnapPoint;
    if (m_LastBarValue > m_CurBarValue) {
      if (m_CurSnapPoint > 0) next = m_CurSnapPoint - 1;
    } else if (m_CurSnapPoint < PointCount() - 1) {
      next = m_CurSnapPoint + 1;
    }
    // At either end next stays the current world: no change is announced, but the bar still glides
    // back.
    if (next != m_CurSnapPoint) OnBarChangedSnapPoint();
    AutoSnapTo(next);
  } else {
    AutoSnapTo(GetNearestSnapPoint(m_CurBarValue));
  }
}

float SnapControlHorizontal::BarValueOf(int _index) const {
  return SnapBarValueOf(m_SnapPoints, _index, m_SnapPointTop, m_SnapPointBot);
}

// Not a pure query: choosing a neighbour also raises OnBarSnapped. It relies on bar values rising
// with the index. With points at 0, 0.5 and 1 and world 1 current, 0.2 gives world 0 and 0.25 is a
// tie that stays.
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
  // Without listeners the swipe sound is skipped too.
  if (OnBarSnapped.Empty()) return;
  OnBarSnapped.Raise();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(SFXID::WORLD_SWIPE, 1.0f);
}

void SnapControlHorizontal::AutoSnapTo(int _index) {
  // Makes any automatic glide still running see a foreign key and stop, so two do not pull the
  // bar.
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
  m_RequestedTarget = _index;
  if (m_Arrows != nullptr) m_Arrows->ToggleNavigationButtons(_index);
  StartRoutine(RequestedGlide(_index, ++m_RequestKey));
}

int SnapControlHorizontal::HeadingTo() {
  if (m_RequestedTarget >= 0) return m_RequestedTarget;
  return m_BarToSnap != nullptr ? GetNearestSnapPoint(m_BarToSnap->Value()) : m_CurSnapPoint;
}

void SnapControlHorizontal::AlignColumns(int _ignore) {
  if (UINavigation* nav = UINavigation::Instance()) nav->AlignColumns(_ignore);
}

Routine SnapControlHorizontal::RequestedGlide(int _index, uint8_t _key) {
  SnapGlide glide(m_BarToSnap, m_SpeedCurve, BarValueOf(_index));
  glide.Apply();
  co_await NextFrame{};
  while (!glide.Advance(m_SnapSpeed)) {
    // A newer request glides on from here: two glides must not pull the bar both ways.
    if (_key != m_RequestKey) co_return;
    glide.Apply();
    co_await NextFrame{};
  }
  if (_key != m_RequestKey) co_return;
  m_RequestedTarget = -1;
  OnAutoSnapped.Raise();
  m_CurSnapPoint = _index;
  glide.Arrive();
  m_IgnoreAutoSnap = false;
  AlignColumns(m_CurSnapPoint);
}

Routine SnapControlHorizontal::AutomaticGlide(int _index, uint8_t _key) {
  SnapGlide glide(m_BarToSnap, m_SpeedCurve, BarValueOf(_index));
  glide.Apply();
  co_await NextFrame{};
  while (!glide.Advance(m_SnapSpeed)) {
    // Tested before the stop below, so a glide touched past halfway leaves the new world current,
    // and one touched earlier keeps the old.
    if (glide.Progress() > 0.5f) m_CurSnapPoint = _index;
    if (_key != m_Key || Input::AnyPointerHeld()) {
      // Superseded or touched: the bar stays where it is.
      AlignColumns(m_CurSnapPoint);
      co_return;
    }
    glide.Apply();
    co_await NextFrame{};
  }
  m_CurSnapPoint = _index;
  glide.Arrive();
  AlignColumns(m_CurSnapPoint);
}

}  // namespace df
