/*
 * Turns pointer drags into a value and the value into the handle's anchors. A press stores the
 * pointer's distance from the handle's centre in m_Offset, which later drag steps subtract, so the
 * press has to come first. Drags and value setters meet in Set, which redraws the handle and
 * notifies.
 */
#include "platform/ui/Scrollbar.h"

#include <cmath>

#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"

namespace df {


float Scrollbar::Value() const {
  // With 5 steps a raw 0.3 gives round(1.2) / 4 = 0.25; m_Value keeps the raw number.
  if (m_NumberOfSteps > 1) {
    const float steps = static_cast<float>(m_NumberOfSteps - 1);
    return std::round(m_Value * steps) / steps;
  }
  return m_Value;
}

void Scrollbar::SetValue(float _value) { Set(_value, true); }
void Scrollbar::SetValueWithoutNotify(float _value) { Set(_value, false); }

void Scrollbar::Set(float _value, bool _notify) {
  const float before = Value();
  m_Value = _value;
  // Compares stepped values: a change within one step is stored but neither redraws nor notifies.
  if (Value() == before) return;
  UpdateVisuals();
  if (_notify) onValueChanged.Raise(Value());
}

void Scrollbar::SetSize(float _size) {
  const float size = Clamp01(_size);
  if (size == m_Size) return;
  m_Size = size;
  UpdateVisuals();
}

bool Scrollbar::IsInteractable() const {
  return m_Interactable && IsActiveAndEnabled() && CanvasGroup::GroupInteractable(GetNode());
}

int Scrollbar::AxisIndex() const {
  return (m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft) ? 0 : 1;
}

Node* Scrollbar::Container() const {
  if (m_HandleRect != nullptr && m_HandleRect->Parent() != nullptr && m_HandleRect->Parent()->HasRect()) {
    return m_HandleRect->Parent();
  }
  return GetNode();
}

void Scrollbar::UpdateVisuals() {
  if (m_HandleRect == nullptr) return;
  const int axis = AxisIndex();
  Vector2 min{0.0f, 0.0f};
  Vector2 max{1.0f, 1.0f};
  // Clamped for drawing only, as Value() may lie outside 0..1. Value 0.25 with size 0.2 gives 0.25
  // * 0.8 = 0.2: the handle spans 0.2 to 0.4, or 0.6 to 0.8 when reversed.
  const float movement = Clamp01(Value()) * (1.0f - m_Size);
  const float lo = ReverseValue() ? 1.0f - movement - m_Size : movement;
  (axis == 0 ? min.x : min.y) = lo;
  (axis == 0 ? max.x : max.y) = lo + m_Size;
  m_HandleRect->SetAnchors(min, max);
}

void Scrollbar::OnPointerDown(const PointerEventData& _e) {
  // Stays zero when the press misses the handle, so the first drag step centres the handle on the
  // pointer.
  m_Offset = {};
  if (!IsInteractable() || m_HandleRect == nullptr) return;
  Node* container = Container();
  Vector2 cursor;
  if (!_e.ScreenToLocal(container, _e.position, cursor)) return;
  // The handle in the sliding area's space.
  Vector3 corners[4];
  m_HandleRect->GetWorldCorners(corners);
  const Matrix toContainer = container->WorldMatrix().Inverse();
  const Vector2 a = toContainer.MultiplyPoint(corners[0]).XY();
  const Vector2 b = toContainer.MultiplyPoint(corners[2]).XY();
  const Rect handle{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  if (handle.Contains(cursor)) m_Offset = cursor - handle.Center();
}

void Scrollbar::OnBeginDrag(const PointerEventData& _e) {
  if (!IsInteractable()) return;
  m_Dragging = true;
  UpdateDrag(_e);
}

void Scrollbar::OnDrag(const PointerEventData& _e) {
  if (m_Dragging && IsInteractable()) UpdateDrag(_e);
}

void Scrollbar::OnEndDrag(const PointerEventData& /*_e*/) { m_Dragging = false; }

void Scrollbar::UpdateDrag(const PointerEventData& _e) {
  if (m_HandleRect == nullptr) return;
  Node* container = Container();
  Vector2 cursor;
  if (!_e.ScreenToLocal(container, _e.position, cursor)) return;
  const int axis = AxisIndex();
  const Rect area = container->GetRect();
  const float length = Axis(area.Size(), axis);
  const float remaining = length * (1.0f - m_Size);
  // A handle that fills the area cannot move, and the division below would be by zero.
  if (remaining <= 0.0f) return;
  const float centre = Axis(cursor - m_Offset - area.Min(), axis);
  // With length 100, size 0.2 and centre 50, the corner is at 40 of 80 remaining, giving 0.5.
  const float corner = centre - length * m_Size * 0.5f;
  const float v = Clamp01(corner / remaining);
  SetValue(ReverseValue() ? 1.0f - v : v);
}

}  // namespace df
