/*
 * Applies an on/off value to a target node, by activation or by position; the value is recorded
 * without a target too.
 */
#include "presentation/ToggleGO.h"

#include "platform/scene/Node.h"

namespace df {

void ToggleGOEnabler::SetToggle(bool _value) {
  m_IsOn = _value;
  if (m_TargetGO != nullptr) m_TargetGO->SetActive(_value);
}

void ToggleGOPosition::SetToggle(bool _value) {
  m_IsOn = _value;
  if (m_TargetGO != nullptr) m_TargetGO->SetAnchoredPosition(_value ? m_PosOn : m_PosOff);
}

}  // namespace df
