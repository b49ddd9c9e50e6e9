/*
 * Keeps weak-style references to the member toggles and switches the others off when one goes on.
 * Toggle::Set calls NotifyToggleOn, which calls Set(false) on the rest while m_ForcingOff lifts
 * their refusal to go off.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace df {

void ToggleGroup::Register(Toggle* _toggle) {
  for (const auto& t : m_Toggles) {
    if (t.Get() == _toggle) return;
  }
  InstanceRef<Toggle> ref;
  ref.Set(_toggle);
  m_Toggles.push_back(ref);
}

void ToggleGroup::Unregister(Toggle* _toggle) {
  std::erase_if(m_Toggles, [_toggle](const InstanceRef<Toggle>& t) { return t.Get() == nullptr || t.Get() == _toggle; });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (const auto& t : m_Toggles) {
    if (Toggle* toggle = t.Get()) out.push_back(toggle);
  }
  return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Toggles()) {
    if (t->IsOn()) out.push_back(t);
  }
  return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::NotifyToggleOn(Toggle* _toggle, bool _notify) {
  // Callbacks raised in the loop may re-enter the group; restoring the earlier value keeps a
  // nested call from clearing the flag for the outer one.
  const bool forcing = m_ForcingOff;
  m_ForcingOff = true;
  // Toggles() returns a copy, so callbacks may change m_Toggles during the walk.
  for (Toggle* t : Toggles()) {
    if (t != _toggle) t->Set(false, _notify);
  }
  m_ForcingOff = forcing;
}

void ToggleGroup::SetAllTogglesOff(bool _notify) {
  const bool forcing = m_ForcingOff;
  m_ForcingOff = true;
  for (Toggle* t : Toggles()) t->Set(false, _notify);
  m_ForcingOff = forcing;
}

void ToggleGroup::EnsureValidState() {
  const std::vector<Toggle*> members = Toggles();
  if (!m_AllowSwitchOff && !members.empty() && !AnyTogglesOn()) members.front()->SetIsOn(true);
  const std::vector<Toggle*> on = ActiveToggles();
  // Applies with m_AllowSwitchOff too; the earliest joined one stays on.
  if (on.size() > 1) NotifyToggleOn(on.front());
}

}  // namespace df
