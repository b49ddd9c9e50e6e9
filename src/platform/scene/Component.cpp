/*
 * Switches a component on and off, and passes its routines and delayed calls to the current
 * scheduler with the component itself as owner, so that they can be stopped by owner later. With
 * no current scheduler these requests do nothing and IsInvoking answers false.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scene.h"

namespace df {

const std::string& Component::Name() const {
  static const std::string kNone;
  return m_Node != nullptr ? m_Node->Name() : kNone;
}

void Component::SetEnabled(bool _enabled) {
  if (m_Enabled == _enabled) return;
  m_Enabled = _enabled;
  if (Scene* scene = Scene::Current()) scene->TreeChanged();
  if (m_Node == nullptr || m_PendingDestroy || !m_Node->ActiveInHierarchy()) return;
  // A hook of an earlier component can arrive here before Node::Activate reaches this one, so
  // Awake may still be due. Both flags are set before their hooks, which keeps a nested call from
  // repeating them.
  if (_enabled && !m_EnableState) {
    if (!m_Awoken) {
      m_Awoken = true;
      Awake();
    }
    m_EnableState = true;
    OnEnable();
  } else if (!_enabled && m_EnableState) {
    m_EnableState = false;
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const {
  return m_Enabled && !m_PendingDestroy && m_Node != nullptr && m_Node->ActiveInHierarchy();
}

Routine Component::StartRoutine(Routine _routine) {
  if (Scheduler* s = Scheduler::Current()) s->Adopt(_routine, this);
  return _routine;
}

void Component::StopAllRoutines() {
  if (Scheduler* s = Scheduler::Current()) s->StopRoutines(this);
}

void Component::Invoke(std::function<void()> _fn, float _seconds) {
  if (Scheduler* s = Scheduler::Current()) s->Invoke(this, std::move(_fn), _seconds);
}

void Component::CancelInvoke() {
  if (Scheduler* s = Scheduler::Current()) s->CancelInvokes(this);
}

bool Component::IsInvoking() const {
  const Scheduler* s = Scheduler::Current();
  return s != nullptr && s->InvokeCount(this) > 0;
}

}  // namespace df
