/*
 * Drives one slot's icon, outline and button from two inputs: the minion kind and the usable
 * state. SetMinionType stores the kind, which TransitionTo later reads to choose the picture, so
 * the kind should be set before the monitor becomes interactable. A press goes to the seer with
 * the slot's index.
 */
#include "summoning/Monitor.h"

#include "platform/ui/Button.h"
#include "platform/render/Image.h"
#include "platform/scene/Scene.h"
#include "presentation/ImageAnim.h"
#include "presentation/ImagePulse.h"
#include "presentation/UISpriteContainer.h"
#include "summoning/SeerContractor.h"

namespace df {

void Monitor::Start() {
  m_State = MonitorState::MAX;
  if (m_SeerContractor == nullptr) m_SeerContractor = Scene::Find<SeerContractor>();
  if (m_MonitorBtn != nullptr) {
    m_MonitorBtn->onClick.Remove(Bind<&Monitor::OnClick>(this));
    m_MonitorBtn->onClick.Add(Bind<&Monitor::OnClick>(this));
  }
}

void Monitor::SetMinionType(MinionType _type, bool _triggerPulse) {
  m_MinionType = _type;
  // Entries 0 and 1 are not kinds, hence the offset: kind 3 plays entry 5.
  if (m_MinionIcon != nullptr) m_MinionIcon->Play(static_cast<int>(_type) + 2);
  if (_triggerPulse && m_Pulse != nullptr) m_Pulse->EmmitPulse(1);
}

void Monitor::TransitionTo(MonitorState _toState) {
  if (_toState == m_State) return;
  if (_toState == MonitorState::Interactable) {
    if (m_MinionIcon != nullptr) {
      const UISpriteContainer* pictures = UISpriteContainer::Instance();
      const auto i = static_cast<size_t>(m_MinionType);
      // Prefers the animation's own renderer, then an Image on the same node.
      Image* icon = m_MinionIcon->m_Renderer != nullptr ? m_MinionIcon->m_Renderer : m_MinionIcon->Get<Image>();
      if (icon != nullptr && pictures != nullptr && i < pictures->m_Souls.size() && pictures->m_Souls[i] != nullptr) {
        // The soul picture is in place before the switching-on animation starts.
        icon->m_Sprite = pictures->m_Souls[i];
      }
      m_MinionIcon->PlayStack(1, static_cast<int>(m_MinionType) + 2);
    }
    SetButton(true);
    if (m_Outline != nullptr) m_Outline->Play(1);
  } else if (_toState == MonitorState::NonInteractable) {
    if (m_MinionIcon != nullptr) m_MinionIcon->Play(0);
    SetButton(false);
    if (m_Outline != nullptr) m_Outline->Play(0);
  }
  // Any other state is recorded without changing the display.
  m_State = _toState;
}

void Monitor::SetButton(bool _on) {
  if (m_MonitorBtn == nullptr) return;
  m_MonitorBtn->m_Interactable = _on;
  // The picture's raycast flag follows the button's, so both agree on whether the monitor takes
  // presses.
  if (Image* target = m_MonitorBtn->Get<Image>()) target->m_RaycastTarget = _on;
}

void Monitor::OnClick() {
  if (m_SeerContractor != nullptr) m_SeerContractor->SlotClicked(m_ID);
  if (m_Pulse != nullptr) m_Pulse->EmmitPulse(1);
}

}  // namespace df
