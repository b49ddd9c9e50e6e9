#include "platform/input/PointerBinding.h"

#include <algorithm>

#include "platform/base/Scratch.h"

namespace df {

void PointerBinding::Add(PointerEventKind _kind, std::function<void(int)> _op, int _argument, const Trackable* _owner) {
  m_Entries.push_back({_kind, Delegate<int>::Function(std::move(_op), _owner), _argument});
}

bool PointerBinding::Has(PointerEventKind _kind) const {
  return std::any_of(m_Entries.begin(), m_Entries.end(), [_kind](const PointerEntry& e) { return e.m_Kind == _kind; });
}

void PointerBinding::Fire(PointerEventKind _kind) {
  // A copy of the entries of that kind: an operation may edit the entries (or destroy this
  // element) while they run.
  Scratch<PointerEntry> entries;
  for (const PointerEntry& e : m_Entries) {
    if (e.m_Kind == _kind) entries->push_back(e);
  }
  for (const PointerEntry& e : *entries) {
    if (e.m_Operation.Valid() && e.m_Operation.Alive()) e.m_Operation(e.m_Argument);
  }
}

bool PointerBinding::TakesPress() const {
  // One entry is enough to take the whole press: with only a Tap entry, down and up arrive too,
  // and Fire finds nothing to call for them.
  return Has(PointerEventKind::Down) || Has(PointerEventKind::Up) || Has(PointerEventKind::Tap);
}
void PointerBinding::OnPointerDown(const PointerEventData& /*_e*/) { Fire(PointerEventKind::Down); }
void PointerBinding::OnPointerUp(const PointerEventData& /*_e*/) { Fire(PointerEventKind::Up); }
void PointerBinding::OnPointerClick(const PointerEventData& /*_e*/) { Fire(PointerEventKind::Tap); }

bool PointerBinding::TakesHover() const { return Has(PointerEventKind::Enter) || Has(PointerEventKind::Exit); }
void PointerBinding::OnPointerEnter(const PointerEventData& /*_e*/) { Fire(PointerEventKind::Enter); }
void PointerBinding::OnPointerExit(const PointerEventData& /*_e*/) { Fire(PointerEventKind::Exit); }

bool PointerBinding::TakesDrag() const {
  return Has(PointerEventKind::BeginDrag) || Has(PointerEventKind::Drag) || Has(PointerEventKind::EndDrag);
}
void PointerBinding::OnBeginDrag(const PointerEventData& /*_e*/) { Fire(PointerEventKind::BeginDrag); }
void PointerBinding::OnDrag(const PointerEventData& /*_e*/) { Fire(PointerEventKind::Drag); }
void PointerBinding::OnEndDrag(const PointerEventData& /*_e*/) { Fire(PointerEventKind::EndDrag); }

bool PointerBinding::TakesDrop() const { return Has(PointerEventKind::Drop); }
void PointerBinding::OnDrop(const PointerEventData& /*_e*/) { Fire(PointerEventKind::Drop); }

}  // namespace df
