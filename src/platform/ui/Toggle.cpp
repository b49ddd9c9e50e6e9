#include "platform/ui/Toggle.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ToggleGroup.h"

namespace df {

bool Toggle::IsInteractable() const {
  return m_Interactable && IsActiveAndEnabled() && CanvasGroup::GroupInteractable(GetNode());
}

void Toggle::SetGroup(ToggleGroup* _group) {
  if (ToggleGroup* old = m_Group.Get()) old->Unregister(this);
  m_Group.Set(_group);
  if (_group == nullptr || !IsActiveAndEnabled()) return;
  _group->Register(this);
  if (m_IsOn && _group->IsActiveAndEnabled()) _group->NotifyToggleOn(this);
}

void Toggle::Set(bool _on, bool _notify) {
  if (m_IsOn == _on) return;
  ToggleGroup* group = m_Group.Get();
  const bool grouped = group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled();
  // The one that is on stays on unless the group lets it go.
  if (grouped && !_on && !group->m_AllowSwitchOff && !group->m_ForcingOff) return;
  m_IsOn = _on;
  if (grouped && m_IsOn) group->NotifyToggleOn(this, _notify);
  ShowGraphic();
  if (_notify) onValueChanged.Raise(m_IsOn);
}

void Toggle::ShowGraphic() {
  if (m_Graphic != nullptr) m_Graphic->SetEnabled(m_IsOn);
}

void Toggle::OnPointerClick(const PointerEventData& /*_e*/) {
  if (IsInteractable()) SetIsOn(!m_IsOn);
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = m_Group.Get()) {
    g->Register(this);
    // Back in its group while on: it is the one that is on.
    if (m_IsOn && g->IsActiveAndEnabled()) g->NotifyToggleOn(this);
  }
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = m_Group.Get()) g->Unregister(this);
}

}  // namespace df
