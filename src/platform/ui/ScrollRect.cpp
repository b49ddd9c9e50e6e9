/*
 * Moves a content rectangle behind a view by dragging, inertia, elastic return and scroll bars.
 * UpdateBounds measures both rectangles in the view's local space, and CalculateOffset turns them
 * into the correction that brings the content back to its ends; the rest builds on these two. Drag
 * events set the position directly, while SettleFrame, once per frame, carries on the motion after
 * release, estimates the velocity during a drag and reports changes. The scroll bars are linked
 * both ways: settling writes their size and value, and their change events set the normalized
 * position.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Scrollbar.h"

namespace df {

namespace {


/// Resistance of a content pulled _over units beyond its end in a view _viewSize long.
float RubberDelta(float _over, float _viewSize) {
  if (_viewSize <= 0.0f) return 0.0f;
  const float sign = _over < 0.0f ? -1.0f : 1.0f;
  // Grows ever more slowly and stays below the view size: 100 units over in a view of 500 give (1
  // - 1 / 1.11) × 500, about 49.5.
  return (1.0f - 1.0f / ((std::fabs(_over) * 0.55f / _viewSize) + 1.0f)) * _viewSize * sign;
}

/// Critically damped approach of _current to _target over about _smoothTime seconds.
float SmoothDamp(float _current, float _target, float& _velocity, float _smoothTime, float _dt) {
  const float smoothTime = std::max(0.0001f, _smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * _dt;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = _current - _target;
  const float temp = (_velocity + omega * change) * _dt;
  _velocity = (_velocity - omega * temp) * e;
  float output = _target + (change + temp) * e;
  // Both sides agree when the output has passed the target in the direction of travel; it is then
  // put on the target and stopped.
  if ((_target - _current > 0.0f) == (output > _target)) {  // overshot
    output = _target;
    _velocity = 0.0f;
  }
  return output;
}

// The smallest upright rectangle around the points; needs at least one, since the first seeds the
// limits.
Rect Bounds(const Vector2* _points, int _count) {
  float minX = _points[0].x, maxX = _points[0].x, minY = _points[0].y, maxY = _points[0].y;
  for (int i = 1; i < _count; ++i) {
    minX = std::min(minX, _points[i].x);
    maxX = std::max(maxX, _points[i].x);
    minY = std::min(minY, _points[i].y);
    maxY = std::max(maxY, _points[i].y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

// Parents come before children, and an inactive or destroyed node cuts off its whole subtree.
void Collect(Node* _n, std::vector<ScrollRect*>& _out) {
  if (_n->IsDestroyed() || !_n->ActiveSelf()) return;
  for (int i = 0; i < _n->ComponentCount(); ++i) {
    Component* c = _n->GetComponentAt(i);
    if (c->Kind() == ComponentKind::ScrollRect && c->IsEnabled() && !c->IsDestroyed()) {
      _out.push_back(static_cast<ScrollRect*>(c));
    }
  }
  for (int i = 0; i < _n->ChildCount(); ++i) Collect(_n->Child(i), _out);
}

}  // namespace

// --- bounds and positions -------------------------------------------------------------------------

void ScrollRect::UpdateBounds(Rect& _view, Rect& _content) const {
  Node* view = View();
  _view = view->GetRect();
  if (m_Content == nullptr) {
    _content = _view;
    return;
  }
  Vector3 corners[4];
  m_Content->GetWorldCorners(corners);
  // The corners go through world space into the view's own space, so a content that is scaled or
  // turned against the view is still compared in the view's units.
  const Matrix toView = view->WorldMatrix().Inverse();
  Vector2 local[4];
  for (int i = 0; i < 4; ++i) local[i] = toView.MultiplyPoint(corners[i]).XY();
  _content = Bounds(local, 4);
  // A content smaller than the view counts as large as the view, grown about its pivot, so
  // that it rests where its pivot says.
  const Vector2 pivot = m_Content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    // With a view of 400 and a content of 300 whose pivot is at the top (1), the lower edge drops
    // by 100 and the top edge stays where it is.
    const float excess = Axis(_view.Size(), axis) - Axis(_content.Size(), axis);
    if (excess <= 0.0f) continue;
    if (axis == 0) {
      _content.x -= excess * pivot.x;
      _content.width = _view.width;
    } else {
      _content.y -= excess * pivot.y;
      _content.height = _view.height;
    }
  }
}

// Returns the correction needed if the content were moved by _delta; zero means it would still
// cover the view. An axis that does not scroll gets none.
Vector2 ScrollRect::CalculateOffset(Vector2 _delta) const {
  Vector2 offset;
  if (m_MovementType == MovementType::Unrestricted) return offset;
  Rect view, content;
  UpdateBounds(view, content);
  const Vector2 min = content.Min() + _delta;
  const Vector2 max = content.Max() + _delta;
  if (m_Horizontal) {
    const float minOffset = view.x - min.x;
    const float maxOffset = view.Max().x - max.x;
    // A content moved 20 to the right of the view's left edge gives -20. UpdateBounds makes the
    // content at least as large as the view, so a gap can open on one side at a time and the order
    // of the tests does not matter.
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (m_Vertical) {
    const float minOffset = view.y - min.y;
    const float maxOffset = view.Max().y - max.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 _position) {
  if (m_Content == nullptr) return;
  const Vector2 current = m_Content->AnchoredPosition();
  // A locked axis keeps its present value, so drags and settling may compute both axes freely.
  if (!m_Horizontal) _position.x = current.x;
  if (!m_Vertical) _position.y = current.y;
  if (_position != current) m_Content->SetAnchoredPosition(_position);
}

float ScrollRect::NormalizedAxis(int _axis) const {
  Rect view, content;
  UpdateBounds(view, content);
  const float contentSize = Axis(content.Size(), _axis);
  const float viewSize = Axis(view.Size(), _axis);
  const float viewMin = Axis(view.Min(), _axis);
  const float contentMin = Axis(content.Min(), _axis);
  // A content that fits has nothing to scroll, and the division below would be by about zero, so
  // the answer is one end or the other.
  if (contentSize <= viewSize || Approximately(contentSize, viewSize)) return viewMin > contentMin ? 1.0f : 0.0f;
  // The hidden part lying before the view's lower or left edge: a content of 400 starting at -150
  // in a view of 100 from 0 gives 150 / 300 = 0.5. Vertically, 1 is therefore the top.
  return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedAxis(float _value, int _axis) {
  if (m_Content == nullptr) return;
  Rect view, content;
  UpdateBounds(view, content);
  const float hidden = Axis(content.Size(), _axis) - Axis(view.Size(), _axis);
  // NormalizedAxis solved for the content's edge: 0.5 of 300 hidden units puts it 150 before the
  // view's edge. The anchored position is then shifted by the difference.
  const float contentMinWanted = Axis(view.Min(), _axis) - _value * hidden;
  Vector2 position = m_Content->AnchoredPosition();
  const float wanted = Axis(position, _axis) + contentMinWanted - Axis(content.Min(), _axis);
  // The tolerance lets a scroll bar hand back the value it was just given without stopping the
  // inertia. A real jump clears the velocity, so the content stays where it was put.
  if (std::fabs(Axis(position, _axis) - wanted) > 0.01f) {
    AxisRef(position, _axis) = wanted;
    m_Content->SetAnchoredPosition(position);
    AxisRef(m_Velocity, _axis) = 0.0f;
  }
}

Vector2 ScrollRect::NormalizedPosition() const { return {NormalizedAxis(0), NormalizedAxis(1)}; }
float ScrollRect::HorizontalNormalizedPosition() const { return NormalizedAxis(0); }
float ScrollRect::VerticalNormalizedPosition() const { return NormalizedAxis(1); }

void ScrollRect::SetNormalizedPosition(Vector2 _value) {
  LinkScrollbars();
  SetNormalizedAxis(_value.x, 0);
  SetNormalizedAxis(_value.y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float _value) {
  LinkScrollbars();
  SetNormalizedAxis(_value, 0);
}

void ScrollRect::SetVerticalNormalizedPosition(float _value) {
  LinkScrollbars();
  SetNormalizedAxis(_value, 1);
}

// --- scroll bars ----------------------------------------------------------------------------------

void ScrollRect::LinkScrollbars() {
  // Remove before adding: a bar linked again must not move the content twice. (A destroyed
  // scroll view's subscriptions end by themselves.)
  const auto link = [](InstanceRef<Scrollbar>& _linked, Scrollbar* _wanted, auto _bind) {
    // Unchanged bars end here, so the frequent calls cost little and do not subscribe twice.
    if (_linked.Get() == _wanted) return;
    if (Scrollbar* old = _linked.Get()) old->onValueChanged.Remove(_bind);
    _linked.Set(_wanted);
    if (_wanted != nullptr) _wanted->onValueChanged.Add(_bind);
  };
  // The bar last linked is remembered apart from the public field, so assigning another bar takes
  // effect at the next call and the old one is unsubscribed.
  link(m_LinkedHorizontal, m_HorizontalScrollbar, Bind<&ScrollRect::SetHorizontalNormalizedPosition>(this));
  link(m_LinkedVertical, m_VerticalScrollbar, Bind<&ScrollRect::SetVerticalNormalizedPosition>(this));
}

void ScrollRect::UpdateScrollbars(Vector2 _offset) {
  if (m_Content == nullptr) return;
  Rect view, content;
  UpdateBounds(view, content);
  if (m_HorizontalScrollbar != nullptr) {
    // The handle shows the visible share, 200 of 800 being 0.25, and shrinks while the content is
    // pulled past its end: 40 units over give 160 / 800 = 0.2.
    m_HorizontalScrollbar->SetSize(content.width > 0.0f ? Clamp01((view.width - std::fabs(_offset.x)) / content.width) : 1.0f);
    m_HorizontalScrollbar->SetValue(HorizontalNormalizedPosition());
  }
  if (m_VerticalScrollbar != nullptr) {
    m_VerticalScrollbar->SetSize(content.height > 0.0f ? Clamp01((view.height - std::fabs(_offset.y)) / content.height) : 1.0f);
    m_VerticalScrollbar->SetValue(VerticalNormalizedPosition());
  }
}

void ScrollRect::OnEnable() { LinkScrollbars(); }

void ScrollRect::OnDisable() {
  // A drag cut short by disabling must not stay open, or SettleFrame would hold back elastic
  // return and inertia after enabling. Further drag events are ignored until a new drag begins.
  m_Dragging = false;
  m_Velocity = {};
}

// --- frame ----------------------------------------------------------------------------------------

void ScrollRect::SettleFrame() {
  LinkScrollbars();
  if (m_Content == nullptr) return;
  const float dt = Time::UnscaledDeltaTime();
  // With no trial move this is how far the content already lies past its ends.
  const Vector2 offset = CalculateOffset({});
  if (!m_Dragging && dt > 0.0f && (offset != Vector2{} || m_Velocity != Vector2{})) {
    Vector2 position = m_Content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& v = AxisRef(m_Velocity, axis);
      if (m_MovementType == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
        const float from = Axis(position, axis);
        // The target is the nearest end, and the remaining velocity carries into the return, so a
        // fast fling runs on a little before it comes back.
        AxisRef(position, axis) = SmoothDamp(from, from + Axis(offset, axis), v, m_Elasticity, dt);
        if (std::fabs(v) < 1.0f) v = 0.0f;
      } else if (m_Inertia) {
        // The rate is the share of velocity left after one second, whatever the frame rate: 0.25
        // over half a second leaves 0.5. Below 1 unit per second the content stops, since decay
        // alone would not reach zero.
        v *= std::pow(m_DecelerationRate, dt);
        if (std::fabs(v) < 1.0f) v = 0.0f;
        AxisRef(position, axis) += v * dt;
      } else {
        v = 0.0f;
      }
    }
    if (m_MovementType == MovementType::Clamped) {
      // Tests the move before it is made and takes back what passes the end.
      position += CalculateOffset(position - m_Content->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
  }
  if (m_Dragging && m_Inertia && dt > 0.0f) {
    // Must run before m_PrevPosition is renewed below. The blend smooths uneven pointer steps: a
    // frame of 0.02 s takes over 20% of the measured velocity, one of 0.1 s or longer all of it.
    const Vector2 measured = (m_Content->AnchoredPosition() - m_PrevPosition) / dt;
    m_Velocity = m_Velocity + (measured - m_Velocity) * std::min(1.0f, dt * 10.0f);
  }
  Rect view, content;
  UpdateBounds(view, content);
  // The first settle always reports, as there is nothing to compare with; later ones report when a
  // rectangle or the position has changed.
  if (!m_HasPrev || view != m_PrevView || content != m_PrevContent || m_Content->AnchoredPosition() != m_PrevPosition) {
    UpdateScrollbars(CalculateOffset({}));
    onValueChanged.Raise(NormalizedPosition());
    // Measured again after the event, because bars and listeners may have moved the content; their
    // own move then does not count as a change in the next frame.
    UpdateBounds(m_PrevView, m_PrevContent);
    m_PrevPosition = m_Content->AnchoredPosition();
    m_HasPrev = true;
  }
}

void ScrollRect::SettleScene() {
  Scene* scene = Scene::Current();
  if (scene == nullptr) return;
  // The list's room is kept from frame to frame (a settle inside this one gets a fresh list).
  static std::vector<ScrollRect*> s_Room;
  std::vector<ScrollRect*> views;
  views.swap(s_Room);
  views.clear();
  {
    Scene::WalkGuard guard(scene);
    for (int i = 0; i < scene->RootCount(); ++i) Collect(scene->Root(i), views);
  }
  for (ScrollRect* s : views) {
    // Listeners called by an earlier view may have destroyed this one since the list was made.
    if (!s->IsDestroyed()) s->SettleFrame();
  }
  s_Room.swap(views);
}

// --- dragging -------------------------------------------------------------------------------------

bool ScrollRect::TakesDrag() const { return m_Content != nullptr && (m_Horizontal || m_Vertical); }

// Gives 2 for a drag along an axis this view scrolls and 1 for one across it. A vertical view
// returns 1 for a delta of (5, 3) and 2 for (3, 5); equal parts count as horizontal.
int ScrollRect::DragInterest(Vector2 _delta) const {
  if (m_Horizontal && m_Vertical) return 2;
  const bool mostlyAcross = std::fabs(_delta.x) >= std::fabs(_delta.y);
  return (m_Horizontal == mostlyAcross) ? 2 : 1;
}

// A press stops a gliding content at once, even if no drag follows.
void ScrollRect::OnPotentialDrag(const PointerEventData& /*_e*/) { m_Velocity = {}; }

void ScrollRect::OnBeginDrag(const PointerEventData& _e) {
  if (m_Content == nullptr) return;
  LinkScrollbars();
  // From the press, not from where the drag was recognised: the content stays under the finger.
  if (!_e.ScreenToLocal(View(), _e.pressPosition, m_PointerStartLocal)) return;
  m_ContentStartPosition = m_Content->AnchoredPosition();
  m_Dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& _e) {
  if (!m_Dragging || m_Content == nullptr) return;
  Vector2 local;
  if (!_e.ScreenToLocal(View(), _e.position, local)) return;
  // Counted from the start of the drag and not from the last event, so neither rounding nor the
  // elastic resistance adds up over many events.
  Vector2 position = m_ContentStartPosition + (local - m_PointerStartLocal);
  const Vector2 offset = CalculateOffset(position - m_Content->AnchoredPosition());
  // This puts the content exactly at its end, which is the final place for Clamped; Unrestricted
  // has a zero offset and moves freely.
  position += offset;
  if (m_MovementType == MovementType::Elastic) {
    Rect view, content;
    UpdateBounds(view, content);
    // Lets part of the pull through again. Pulled 100 units too far in a view of 500, the offset
    // is -100 and RubberDelta about -49.5, so the content shows about 49.5 units past its end.
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height);
  }
  SetContentAnchoredPosition(position);
}

// The velocity measured during the drag is kept, and SettleFrame goes on from it.
void ScrollRect::OnEndDrag(const PointerEventData& /*_e*/) { m_Dragging = false; }

}  // namespace df
