#pragma once
// PointerBinding: authored pointer gestures on an element that call game operations with an
// authored integer argument — a tap on a minion slot calls OnClick(slot), the start of a drag
// on it InitDrag(slot), the pointer entering a servant's area PointerEnter(servant), a drag
// released over it EndDrag(servant).
//
//   auto* b = node->AddComponent<PointerBinding>();
//   b->Add(PointerEventKind::Tap, Bind<&DragNDropManager::OnClick>(manager), 3);
//   b->Add(PointerEventKind::Drop, [](int _id) { ... }, 2, owner);
//
// Gestures (see EventSystem):
//   Down, Up    the pointer goes down on the element / is released after going down on it
//   Tap         down and up on the element with no drag in between
//   BeginDrag   the pointer, held since it went down on the element, moved beyond the drag
//               threshold; then Drag on every move and EndDrag at the release
//   Enter, Exit the pointer comes over the element (or a child) / leaves it, also while dragging
//   Drop        a drag (begun anywhere) is released over the element
// The element needs a raycast-target graphic on its node or below. A binding takes the press
// only when it has Down, Up or Tap entries, drags only with BeginDrag, Drag or EndDrag entries,
// and so on, so that a handler further up still receives what it does not bind.

#include <functional>
#include <vector>

#include "platform/input/PointerHandlers.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"

namespace df {

enum class PointerEventKind { Down, Up, Tap, BeginDrag, Drag, EndDrag, Enter, Exit, Drop, MAX };

/// One authored entry: which gesture calls which operation with which argument.
struct PointerEntry {
  PointerEventKind m_Kind = PointerEventKind::Tap;
  Delegate<int> m_Operation;
  int m_Argument = 0;
};

class PointerBinding : public Component,
                       public IPointerPressHandler,
                       public IPointerHoverHandler,
                       public IDragHandler,
                       public IDropHandler {
 public:
  std::vector<PointerEntry> m_Entries;

  /// Binds a member function: `Add(PointerEventKind::Tap, Bind<&T::OnClick>(this), 2)`.
  template <auto Method, class T>
  void Add(PointerEventKind _kind, MemberBinding<Method, T> _op, int _argument) {
    m_Entries.push_back({_kind, static_cast<Delegate<int>>(_op), _argument});
  }
  /// Binds a callable; with an owner the entry goes quiet once the owner is destroyed.
  void Add(PointerEventKind _kind, std::function<void(int)> _op, int _argument, const Trackable* _owner = nullptr);
  /// Any entry of this kind.
  bool Has(PointerEventKind _kind) const;
  /// Calls every entry of this kind with its argument, in authoring order.
  void Fire(PointerEventKind _kind);

  bool TakesPress() const override;
  void OnPointerDown(const PointerEventData& _e) override;
  void OnPointerUp(const PointerEventData& _e) override;
  void OnPointerClick(const PointerEventData& _e) override;
  bool TakesHover() const override;
  void OnPointerEnter(const PointerEventData& _e) override;
  void OnPointerExit(const PointerEventData& _e) override;
  bool TakesDrag() const override;
  void OnBeginDrag(const PointerEventData& _e) override;
  void OnDrag(const PointerEventData& _e) override;
  void OnEndDrag(const PointerEventData& _e) override;
  bool TakesDrop() const override;
  void OnDrop(const PointerEventData& _e) override;
};

}  // namespace df
