#pragma once
// What the event system tells the components that take the pointer (buttons, toggles, scroll
// views, scroll bars, pointer bindings). A component takes part by deriving from one or more of
// the handler interfaces below; the event system looks for handlers on the node the pointer hit
// and, when that node has none of the kind, on its nearest ancestor that has one. Handlers of
// disabled components are skipped.

#include "platform/base/Math.h"

namespace df {

class Camera;
class Graphic;
class Node;

/// One pointer event as the handlers see it. Positions are screen points (y up).
struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  /// Where the pointer went down.
  Vector2 pressPosition;
  /// Movement since the previous event of this pointer.
  Vector2 delta;
  /// The graphic under the pointer now, and the one it went down on (either may be null).
  Graphic* current = nullptr;
  Graphic* pressed = nullptr;
  /// The camera through which the press hit a world element; null for a screen-space canvas.
  Camera* pressCamera = nullptr;
  /// A drag runs on this pointer.
  bool dragging = false;

  /// _screen in _node's local coordinates, through the press camera for world elements;
  /// false when no conversion exists (no camera sees the node).
  bool ScreenToLocal(const Node* _node, Vector2 _screen, Vector2& _local) const;
};

/// Presses and clicks: a press on the element, its release anywhere, and a click (press and
/// release on the same element without a drag).
class IPointerPressHandler {
 public:
  virtual ~IPointerPressHandler() = default;
  /// False when this component does not take presses at the moment (a binding without any
  /// press entry); the search then goes on to the ancestors.
  virtual bool TakesPress() const { return true; }
  virtual void OnPointerDown(const PointerEventData& /*_e*/) {}
  virtual void OnPointerUp(const PointerEventData& /*_e*/) {}
  virtual void OnPointerClick(const PointerEventData& /*_e*/) {}
};

/// The pointer enters or leaves the element (the front-most hit or one of its ancestors).
class IPointerHoverHandler {
 public:
  virtual ~IPointerHoverHandler() = default;
  virtual bool TakesHover() const { return true; }
  virtual void OnPointerEnter(const PointerEventData& /*_e*/) {}
  virtual void OnPointerExit(const PointerEventData& /*_e*/) {}
};

/// Drags that began on the element.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  /// False when this component takes no drags at the moment (a scroll view that may not move).
  virtual bool TakesDrag() const { return true; }
  /// How much this handler wants a drag whose first movement is _delta (screen points):
  /// 1 takes it when no handler further up wants it more, 2 wants it.
  virtual int DragInterest(Vector2 /*_delta*/) const { return 2; }
  /// True: the drag begins with the press, without waiting for the movement threshold.
  virtual bool DragsAtOnce() const { return false; }
  /// The pointer went down on the element or below it: a drag may follow (every drag handler
  /// from the hit upwards hears it; a scroll view stops gliding).
  virtual void OnPotentialDrag(const PointerEventData& /*_e*/) {}
  virtual void OnBeginDrag(const PointerEventData& /*_e*/) {}
  virtual void OnDrag(const PointerEventData& /*_e*/) {}
  virtual void OnEndDrag(const PointerEventData& /*_e*/) {}
};

/// A drag is released over the element.
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual bool TakesDrop() const { return true; }
  virtual void OnDrop(const PointerEventData& /*_e*/) {}
};

}  // namespace df
