/*
 * Turns a marker's world position into a bar value from 0 to 1 and moves a scroll bar to such a
 * value over several frames. The marker's centre is measured against the two end points, along x
 * or y depending on the class. A glide reads the bar only once, at construction; after that
 * Advance moves the progress, and Apply or Arrive writes the bar.
 */
#include "navigation/SnapPoint.h"

#include <cstdlib>

#include "navigation/UINavigation.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Scrollbar.h"

namespace df {

namespace {

float Between(float _v, float _bottom, float _top) {
  if (_top == _bottom) return 0.0f;
  // With _bottom 200 and _top 600, a centre at 300 gives 100 / 400 = 0.25.
  return Clamp01((_v - _bottom) / (_top - _bottom));
}

}  // namespace

Vector3 SnapCentreOf(const Node* _node) {
  if (!_node->HasRect()) return _node->Position();
  Vector3 corners[4];
  _node->GetWorldCorners(corners);
  // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre.
  return (corners[0] + corners[2]) * 0.5f;
}

float SnapPoint::GetBarValue(Vector3 /*_top*/, Vector3 /*_bottom*/) const { return 0.0f; }

float SnapPointHorizontal::GetBarValue(Vector3 _top, Vector3 _bottom) const {
  return Between(SnapCentreOf(GetNode()).x, _bottom.x, _top.x);
}

float SnapPointVertical::GetBarValue(Vector3 _top, Vector3 _bottom) const {
  return Between(SnapCentreOf(GetNode()).y, _bottom.y, _top.y);
}

int NumberAfterUnderscore(const std::string& _name) {
  const size_t at = _name.find('_');
  if (at == std::string::npos) return 0;
  // atoi stops at the first character that is not a digit and gives 0 when no number follows.
  return std::atoi(_name.c_str() + at + 1);
}

void SnapPointVertical::Setup() {
  if (const UIColumn* column = GetNode()->GetInParent<UIColumn>()) {
    m_Column = NumberAfterUnderscore(column->GetNode()->Name());
  }
}

bool SnapPointVertical::ValidateTag() const {
  for (const SnapPointVertical* other : Scene::FindAll<SnapPointVertical>(true)) {
    if (other != this && other->m_Tag == m_Tag) return false;
  }
  return true;
}

SnapGlide::SnapGlide(Scrollbar* _bar, const AnimationCurve& _curve, float _goal)
    : m_Bar(_bar), m_Curve(&_curve), m_Start(_bar != nullptr ? _bar->Value() : 0.0f), m_Goal(_goal) {}

bool SnapGlide::Advance(float _speed) {
  m_T += Time::DeltaTime() * _speed;
  return m_T >= 1.0f;
}

void SnapGlide::Apply() const {
  // From 1 to a goal of 0.25, a curve value of 0.5 gives 1 - 0.75 * 0.5 = 0.625.
  if (m_Bar != nullptr) m_Bar->SetValue(m_Start + (m_Goal - m_Start) * Clamp01(m_Curve->Evaluate(m_T)));
}

void SnapGlide::Arrive() const {
  if (m_Bar != nullptr) m_Bar->SetValue(m_Goal);
}

}  // namespace df
