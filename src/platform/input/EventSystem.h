#pragma once
// The event system: turns the pointer events of a frame into presses, clicks, drags, drops and
// hovering on the elements of the scene. The app runs it at frame step 2.
//
// The pointer finds its element through the ray-cast (Raycast.h).
//
// Delivery, per pointer, in the order the events arrived:
//   - a press goes to the nearest node, from the hit upwards, with a press handler (Button,
//     Toggle, Scrollbar, a PointerBinding with press entries);
//   - moving farther than kDragThreshold canvas units from the press begins a drag on the nearest
//     drag handler that wants it (a scroll view that cannot move in the drag's main direction
//     lets one further up take it); that move and every later one is a drag step; a drag cancels
//     the click. Within a move the drag goes first, then the hovering;
//   - a release sends the click when it is over the node that took the press and no drag began;
//     after a drag it sends the drop to the nearest drop handler under the pointer, then ends the
//     drag;
//   - hovering: the hit node and its ancestors are "entered"; leaving them sends exits. The
//     mouse (pointer 0) hovers without a press; a finger hovers from its press to its release.
//     Handlers on inactive nodes or disabled components hear nothing (not even an exit).
// Input::Track runs for each event before it is delivered, so handlers see its touch count and
// position.

#include <memory>
#include <vector>

#include "platform/base/Math.h"
#include "platform/input/Input.h"
#include "platform/input/PointerHandlers.h"
#include "platform/input/Raycast.h"

namespace df {

class Component;
class Graphic;
class Node;

class EventSystem {
 public:
  /// Movement, in canvas units, that turns a press into a drag.
  static constexpr float kDragThreshold = 8.0f;

  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  /// The app's event system, or null.
  static EventSystem* Current() { return s_Current; }

  /// Frame step 2: takes the queued pointer events and delivers them in order, then refreshes
  /// the hovering of pointers that did not move (elements may have moved under them).
  void Process();
  /// Delivers one event now (Process does this for each queued event).
  void Deliver(const PointerEvent& _e);
  /// Forgets every pointer (no exits or releases are sent).
  void Reset();

  /// A drag runs on this pointer.
  bool IsDragging(int _pointerId) const;
  /// This pointer is held down.
  bool IsPressed(int _pointerId) const;

  // --- ray-cast and conversions (usable from game code, bots and tests; see Raycaster) ---------
  static std::vector<RaycastHit> RaycastAll(Vector2 _screen) { return Raycaster::RaycastAll(_screen); }
  static RaycastHit Raycast(Vector2 _screen) { return Raycaster::Raycast(_screen); }
  static bool ScreenToWorld(const Node* _node, Vector2 _screen, const Camera* _camera, Vector3& _world) {
    return Raycaster::ScreenToWorld(_node, _screen, _camera, _world);
  }
  static bool ScreenPointOf(const Node* _node, Vector2& _screen) { return Raycaster::ScreenPointOf(_node, _screen); }
  static const Canvas* ScreenCanvasOf(const Node* _node) { return Raycaster::ScreenCanvasOf(_node); }

 private:
  struct PointerState;

  PointerState& StateOf(int _id);
  const PointerState* FindState(int _id) const;
  void Press(PointerState& _s, Vector2 _pos);
  void Move(PointerState& _s, Vector2 _pos);
  void Release(PointerState& _s, Vector2 _pos);
  void BeginDrag(PointerState& _s, Component* _handler);
  void UpdateHover(PointerState& _s, const RaycastHit& _hit);
  PointerEventData MakeData(const PointerState& _s, const RaycastHit& _hit) const;

  std::vector<std::unique_ptr<PointerState>> m_Pointers;
  static inline EventSystem* s_Current = nullptr;
};

}  // namespace df
