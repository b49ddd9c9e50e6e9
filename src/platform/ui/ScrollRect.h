#pragma once
// ScrollRect: a scroll view. Its content (a rectangle, usually a child of the viewport) is
// dragged inside the viewport (its own node unless set) along the enabled axes.
//
// Movement beyond the content's ends: Unrestricted lets it go anywhere; Elastic lets it be
// pulled out with growing resistance and springs back (in about m_Elasticity seconds) after the
// release; Clamped stops it at the ends. With m_Inertia the content keeps gliding after a release
// and slows down by m_DecelerationRate per second; a press on the view stops it. The view settles
// once per frame at frame step 5 (after the layout, on real time, so it works while the game is
// paused), and then raises onValueChanged when the content moved.
//
// Normalized position: 0 shows the content's left / bottom end, 1 its right / top end (beyond
// them while pulled out). The linked scroll bars follow it (their handle shrinks while the content
// is pulled out), and setting a bar's value moves the content there (stopping its glide along
// that axis).

#include "platform/base/Math.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

class Scrollbar;

class ScrollRect : public Component, public IDragHandler {
 public:
  ScrollRect() { SetKind(ComponentKind::ScrollRect); }
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Node* m_Content = nullptr;
  /// The visible window; this node when unset.
  Node* m_Viewport = nullptr;
  bool m_Horizontal = true;
  bool m_Vertical = true;
  MovementType m_MovementType = MovementType::Elastic;
  float m_Elasticity = 0.1f;
  bool m_Inertia = true;
  float m_DecelerationRate = 0.135f;
  /// Linked bars (either may be null); linking happens on the next operation or frame.
  Scrollbar* m_HorizontalScrollbar = nullptr;
  Scrollbar* m_VerticalScrollbar = nullptr;
  /// Raised with the normalized position when the content moved during the frame.
  CallbackList<Vector2> onValueChanged;

  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 _value);
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float _value);
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float _value);
  /// Content speed in layout units per second.
  Vector2 Velocity() const { return m_Velocity; }
  void SetVelocity(Vector2 _v) { m_Velocity = _v; }
  void StopMovement() { m_Velocity = {}; }
  bool IsDragging() const { return m_Dragging; }

  /// Frame step 5: glide, spring back, follow the bars (called by the canvas update).
  void SettleFrame();
  /// Every enabled scroll view on an active node, in hierarchy order.
  static void SettleScene();

  bool TakesDrag() const override;
  int DragInterest(Vector2 _delta) const override;
  void OnPotentialDrag(const PointerEventData& _e) override;
  void OnBeginDrag(const PointerEventData& _e) override;
  void OnDrag(const PointerEventData& _e) override;
  void OnEndDrag(const PointerEventData& _e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Node* View() const { return m_Viewport != nullptr ? m_Viewport : GetNode(); }
  /// Viewport and content rectangles in the viewport's space.
  void UpdateBounds(Rect& _view, Rect& _content) const;
  /// How far the content would have to move to sit within its ends after moving by _delta.
  Vector2 CalculateOffset(Vector2 _delta) const;
  void SetContentAnchoredPosition(Vector2 _position);
  void SetNormalizedAxis(float _value, int _axis);
  float NormalizedAxis(int _axis) const;
  void UpdateScrollbars(Vector2 _offset);
  /// Subscribes to the bars assigned since the last call.
  void LinkScrollbars();

  Vector2 m_Velocity;
  bool m_Dragging = false;
  Vector2 m_PointerStartLocal;
  Vector2 m_ContentStartPosition;
  Vector2 m_PrevPosition;
  Rect m_PrevView;
  Rect m_PrevContent;
  bool m_HasPrev = false;
  InstanceRef<Scrollbar> m_LinkedHorizontal;
  InstanceRef<Scrollbar> m_LinkedVertical;
};

}  // namespace df
