#include "platform/input/EventSystem.h"

#include <algorithm>

#include "platform/base/Scratch.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

namespace {

using ComponentRef = InstanceRef<Component>;

ComponentRef RefTo(Component* _c) {
  ComponentRef r;
  r.Set(_c);
  return r;
}

/// A handler that may still be called: alive, enabled, on an active node.
Component* Live(const ComponentRef& _r) {
  Component* c = _r.Get();
  return (c != nullptr && c->IsActiveAndEnabled()) ? c : nullptr;
}

/// Appends the handlers on _n that take the event to _out.
template <class Interface, class Accept>
void HandlersOn(const Node* _n, Accept&& _accept, std::vector<ComponentRef>& _out) {
  for (int i = 0; i < _n->ComponentCount(); ++i) {
    Component* c = _n->GetComponentAt(i);
    auto* h = dynamic_cast<Interface*>(c);
    if (h != nullptr && c->IsActiveAndEnabled() && _accept(*h)) _out.push_back(RefTo(c));
  }
}

/// The handlers of the nearest node, from _from upwards, that has any, into _out.
template <class Interface, class Accept>
void NearestHandlers(const Node* _from, Accept&& _accept, std::vector<ComponentRef>& _out) {
  _out.clear();
  for (const Node* n = _from; n != nullptr && _out.empty(); n = n->Parent()) HandlersOn<Interface>(n, _accept, _out);
}

const Node* NodeOf(const RaycastHit& _hit) { return _hit.graphic != nullptr ? _hit.graphic->GetNode() : nullptr; }

// The lists passed here hold handlers of a single node, so the first one still alive identifies
// it. Null when the list is empty or all its components are gone.
const Node* NodeOfHandlers(const std::vector<ComponentRef>& _refs) {
  for (const ComponentRef& r : _refs) {
    if (Component* c = r.Get()) return c->GetNode();
  }
  return nullptr;
}

bool Contains(const std::vector<ComponentRef>& _refs, const Component* _c) {
  return std::any_of(_refs.begin(), _refs.end(), [_c](const ComponentRef& r) { return r.Get() == _c; });
}

}  // namespace

// --- pointer state ----------------------------------------------------------------------------------

struct EventSystem::PointerState {
  int id = 0;
  bool down = false;
  bool known = false;        ///< an event of this pointer has been seen (hover of the mouse)
  // Cleared at the start of Process and set by Deliver; a pointer without it has its hovering
  // refreshed at the end of the frame.
  bool eventThisFrame = false;
  bool dragging = false;
  bool eligibleForClick = false;
  Vector2 position;
  Vector2 pressPosition;
  Vector2 lastDelta;
  InstanceRef<Graphic> pressGraphic;
  InstanceRef<Camera> pressCamera;
  InstanceRef<Graphic> currentGraphic;
  std::vector<ComponentRef> pressHandlers;  ///< on the node that took the press
  std::vector<ComponentRef> dragCandidates;  ///< from the press hit upwards, nearest first
  ComponentRef dragHandler;
  std::vector<ComponentRef> hovered;  ///< deepest first
};

EventSystem::EventSystem() { s_Current = this; }

EventSystem::~EventSystem() {
  // A system created later may have taken over s_Current; destroying the older one must not clear
  // it.
  if (s_Current == this) s_Current = nullptr;
}

void EventSystem::Reset() {
  // The states stay allocated: a handler may call this while its own pointer is being delivered.
  for (auto& s : m_Pointers) {
    // The id has to survive the wipe, since StateOf and FindState look states up by it.
    const int id = s->id;
    *s = PointerState{};
    s->id = id;
  }
}

// Creates the state on first use. Each state is allocated on its own, so a reference to it stays
// valid when the vector grows because another pointer appears.
EventSystem::PointerState& EventSystem::StateOf(int _id) {
  for (auto& s : m_Pointers) {
    if (s->id == _id) return *s;
  }
  m_Pointers.push_back(std::make_unique<PointerState>());
  m_Pointers.back()->id = _id;
  return *m_Pointers.back();
}

// Unlike StateOf this never adds a state, so asking about an unknown pointer answers null, which
// IsDragging and IsPressed report as false.
const EventSystem::PointerState* EventSystem::FindState(int _id) const {
  for (const auto& s : m_Pointers) {
    if (s->id == _id) return s.get();
  }
  return nullptr;
}

bool EventSystem::IsDragging(int _pointerId) const {
  const PointerState* s = FindState(_pointerId);
  return s != nullptr && s->down && s->dragging;
}

bool EventSystem::IsPressed(int _pointerId) const {
  const PointerState* s = FindState(_pointerId);
  return s != nullptr && s->down;
}

void EventSystem::Process() {
  for (auto& s : m_Pointers) s->eventThisFrame = false;
  Scratch<PointerEvent> events;
  Input::TakePointerEvents(*events);
  for (const PointerEvent& e : *events) Deliver(e);
  // Pointers that stayed still: what lies under them may have changed.
  for (size_t i = 0; i < m_Pointers.size(); ++i) {
    PointerState& s = *m_Pointers[i];
    if (s.eventThisFrame || !s.known) continue;
    if (s.down || s.id == 0) UpdateHover(s, Raycast(s.position));
  }
}

void EventSystem::Deliver(const PointerEvent& _e) {
  Input::Track(_e);
  PointerState& s = StateOf(_e.id);
  s.eventThisFrame = true;
  s.known = true;
  switch (_e.type) {
    case PointerEvent::Type::Down:
      // Without this, Press would overwrite the handler lists and the earlier press would never
      // get its OnPointerUp or OnEndDrag.
      if (s.down) Release(s, s.position);  // a release the backend lost
      Press(s, _e.position);
      break;
    case PointerEvent::Type::Move:
      Move(s, _e.position);
      break;
    case PointerEvent::Type::Up:
      if (s.down) Release(s, _e.position);
      break;
  }
}

PointerEventData EventSystem::MakeData(const PointerState& _s, const RaycastHit& _hit) const {
  PointerEventData d;
  d.pointerId = _s.id;
  d.position = _s.position;
  d.pressPosition = _s.pressPosition;
  d.delta = _s.lastDelta;
  d.current = _hit.graphic;
  // References are resolved at this moment, so a pressed graphic that has since been destroyed
  // shows up as null.
  d.pressed = _s.pressGraphic.Get();
  d.pressCamera = _s.pressCamera.Get();
  d.dragging = _s.dragging;
  return d;
}

void EventSystem::Press(PointerState& _s, Vector2 _pos) {
  _s.down = true;
  _s.dragging = false;
  _s.eligibleForClick = true;
  _s.lastDelta = _pos - _s.position;
  _s.position = _pos;
  _s.pressPosition = _pos;
  _s.dragHandler = {};
  const RaycastHit hit = Raycast(_pos);
  UpdateHover(_s, hit);
  _s.pressGraphic.Set(hit.graphic);
  _s.pressCamera.Set(hit.camera);

  const Node* node = NodeOf(hit);
  NearestHandlers<IPointerPressHandler>(node, [](const IPointerPressHandler& h) { return h.TakesPress(); },
                                        _s.pressHandlers);
  _s.dragCandidates.clear();
  for (const Node* n = node; n != nullptr; n = n->Parent()) {
    HandlersOn<IDragHandler>(n, [](const IDragHandler& h) { return h.TakesDrag(); }, _s.dragCandidates);
  }

  const PointerEventData data = MakeData(_s, hit);
  {
    // Copies: a handler may press or release again, which refills the pointer's lists.
    Scratch<ComponentRef> handlers;
    handlers->assign(_s.pressHandlers.begin(), _s.pressHandlers.end());
    for (const ComponentRef& r : *handlers) {
      if (Component* c = Live(r)) dynamic_cast<IPointerPressHandler*>(c)->OnPointerDown(data);
    }
  }
  if (!_s.down) return;  // a handler may have reset the system
  {
    Scratch<ComponentRef> candidates;
    candidates->assign(_s.dragCandidates.begin(), _s.dragCandidates.end());
    for (const ComponentRef& r : *candidates) {
      if (Component* c = Live(r)) dynamic_cast<IDragHandler*>(c)->OnPotentialDrag(data);
    }
  }
  if (!_s.down) return;
  for (const ComponentRef& r : _s.dragCandidates) {
    Component* c = Live(r);
    if (c == nullptr) continue;
    if (dynamic_cast<IDragHandler*>(c)->DragsAtOnce()) BeginDrag(_s, c);
    break;  // only the nearest handler may drag at once
  }
}

void EventSystem::Move(PointerState& _s, Vector2 _pos) {
  _s.lastDelta = _pos - _s.position;
  _s.position = _pos;
  const RaycastHit hit = Raycast(_pos);
  if (!_s.down) {
    // A finger that is not down has no hover; only the mouse does.
    if (_s.id == 0) UpdateHover(_s, hit);
    return;
  }
  _s.currentGraphic.Set(hit.graphic);

  // The drag begins before the hovering is updated, so that an element entered by the very move
  // that starts the drag already sees it running.
  if (!_s.dragging) {
    const Vector2 moved = _pos - _s.pressPosition;
    const float scale = std::max(Screen::CanvasScale(), 1e-6f);
    // The distance is measured from the press, not from the last move, and converted to canvas
    // units. At a canvas scale of 2, 15 screen units make 7.5 and start nothing, while 16 make 8
    // and do. The lower bound on scale avoids dividing by zero.
    if (moved.Length() / scale >= kDragThreshold) {
      Component* best = nullptr;
      int bestInterest = 0;
      for (const ComponentRef& r : _s.dragCandidates) {
        Component* c = Live(r);
        if (c == nullptr || !dynamic_cast<IDragHandler*>(c)->TakesDrag()) continue;
        const int interest = dynamic_cast<IDragHandler*>(c)->DragInterest(moved);
        // An interest of 0 declines. The strict comparison lets the nearer candidate win a tie,
        // and 2 or more ends the search: answers 1 then 1 pick the first, 1 then 2 the second.
        if (interest > bestInterest) {
          best = c;
          bestInterest = interest;
          if (interest >= 2) break;
        }
      }
      // If no candidate wants the drag, the click stays possible and the next move past the
      // threshold asks again.
      if (best != nullptr) BeginDrag(_s, best);
    }
  }
  if (_s.dragging) {
    if (Component* c = Live(_s.dragHandler)) dynamic_cast<IDragHandler*>(c)->OnDrag(MakeData(_s, hit));
  }
  UpdateHover(_s, hit);
}

void EventSystem::BeginDrag(PointerState& _s, Component* _handler) {
  _s.dragging = true;
  _s.eligibleForClick = false;
  _s.dragHandler = RefTo(_handler);
  const RaycastHit current{_s.currentGraphic.Get(), nullptr};
  // A drag taken by another element releases the pressed one now (a button inside a scroll
  // view lets go as the view starts to scroll).
  if (NodeOfHandlers(_s.pressHandlers) != _handler->GetNode()) {
    const PointerEventData data = MakeData(_s, current);
    Scratch<ComponentRef> pressed;
    pressed->assign(_s.pressHandlers.begin(), _s.pressHandlers.end());
    _s.pressHandlers.clear();
    for (const ComponentRef& r : *pressed) {
      if (Component* c = Live(r)) dynamic_cast<IPointerPressHandler*>(c)->OnPointerUp(data);
    }
  }
  const PointerEventData data = MakeData(_s, current);
  if (Component* c = Live(_s.dragHandler)) dynamic_cast<IDragHandler*>(c)->OnBeginDrag(data);
}

void EventSystem::Release(PointerState& _s, Vector2 _pos) {
  _s.lastDelta = _pos - _s.position;
  _s.position = _pos;
  const RaycastHit hit = Raycast(_pos);
  _s.currentGraphic.Set(hit.graphic);
  const PointerEventData data = MakeData(_s, hit);

  Scratch<ComponentRef> pressed;
  pressed->assign(_s.pressHandlers.begin(), _s.pressHandlers.end());
  _s.pressHandlers.clear();
  const bool wasDragging = _s.dragging;
  const bool clickable = _s.eligibleForClick;
  const ComponentRef dragHandler = _s.dragHandler;
  _s.down = false;
  _s.dragging = false;
  _s.eligibleForClick = false;
  _s.dragHandler = {};
  _s.dragCandidates.clear();

  for (const ComponentRef& r : *pressed) {
    if (Component* c = Live(r)) dynamic_cast<IPointerPressHandler*>(c)->OnPointerUp(data);
  }
  if (clickable) {
    Scratch<ComponentRef> under;
    NearestHandlers<IPointerPressHandler>(NodeOf(hit), [](const IPointerPressHandler& h) { return h.TakesPress(); },
                                          *under);
    const Node* pressNode = NodeOfHandlers(*pressed);
    if (pressNode != nullptr && pressNode == NodeOfHandlers(*under)) {
      for (const ComponentRef& r : *pressed) {
        if (Component* c = Live(r)) dynamic_cast<IPointerPressHandler*>(c)->OnPointerClick(data);
      }
    }
  }
  if (wasDragging) {
    PointerEventData dropData = data;
    dropData.dragging = true;
    Scratch<ComponentRef> drops;
    NearestHandlers<IDropHandler>(NodeOf(hit), [](const IDropHandler& h) { return h.TakesDrop(); }, *drops);
    for (const ComponentRef& r : *drops) {
      if (Component* c = Live(r)) dynamic_cast<IDropHandler*>(c)->OnDrop(dropData);
    }
    if (Component* c = Live(dragHandler)) dynamic_cast<IDragHandler*>(c)->OnEndDrag(dropData);
  }
  _s.pressGraphic.Set(nullptr);
  _s.pressCamera.Set(nullptr);
  // A finger leaves the screen; the mouse stays where it is.
  UpdateHover(_s, _s.id == 0 ? Raycast(_pos) : RaycastHit{});
}

void EventSystem::UpdateHover(PointerState& _s, const RaycastHit& _hit) {
  Scratch<ComponentRef> now;
  for (const Node* n = NodeOf(_hit); n != nullptr; n = n->Parent()) {
    HandlersOn<IPointerHoverHandler>(n, [](const IPointerHoverHandler& h) { return h.TakesHover(); }, *now);
  }
  Scratch<ComponentRef> before;
  before->assign(_s.hovered.begin(), _s.hovered.end());
  _s.hovered.assign(now->begin(), now->end());
  const PointerEventData data = MakeData(_s, _hit);
  for (const ComponentRef& r : *before) {
    Component* c = r.Get();
    if (c == nullptr || Contains(*now, c)) continue;
    if (Live(r) != nullptr) dynamic_cast<IPointerHoverHandler*>(c)->OnPointerExit(data);
  }
  for (const ComponentRef& r : *now) {
    Component* c = r.Get();
    if (c == nullptr || Contains(*before, c)) continue;
    if (Live(r) != nullptr) dynamic_cast<IPointerHoverHandler*>(c)->OnPointerEnter(data);
  }
}

// Goes from screen to world with the camera of the press, then into the node's space through its
// inverse world matrix. When the screen point has no world position the answer is false and _local
// is left alone.
bool PointerEventData::ScreenToLocal(const Node* _node, Vector2 _screen, Vector2& _local) const {
  Vector3 world;
  if (!EventSystem::ScreenToWorld(_node, _screen, pressCamera, world)) return false;
  _local = _node->WorldMatrix().Inverse().MultiplyPoint(world).XY();
  return true;
}

}  // namespace df
