/*
 * Keeps the toggle and the window's full-screen state in step: a press sets the window, and each
 * frame the toggle is corrected to match the window. Corrections use SetIsOnWithoutNotify, so they
 * do not come back as presses.
 */
#include "frontend/FullScreenToggle.h"

#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Toggle.h"

namespace df {

void FullScreenToggle::Start() {
  if (m_Toggle == nullptr) m_Toggle = GetNode()->Get<Toggle>();
  if (m_Toggle == nullptr) return;
  m_Toggle->SetIsOnWithoutNotify(Screen::IsFullScreen());
  // Removing first keeps the handler single if it was already bound.
  m_Toggle->onValueChanged.Remove(Bind<&FullScreenToggle::HandleToggled>(this));
  m_Toggle->onValueChanged.Add(Bind<&FullScreenToggle::HandleToggled>(this));
}

void FullScreenToggle::Update() {
  // F11 switches behind the options' back: the switch shows the window as it is.
  if (m_Toggle != nullptr && m_Toggle->IsOn() != Screen::IsFullScreen()) {
    m_Toggle->SetIsOnWithoutNotify(Screen::IsFullScreen());
  }
}

void FullScreenToggle::OnDestroy() {
  if (m_Toggle != nullptr) m_Toggle->onValueChanged.Remove(Bind<&FullScreenToggle::HandleToggled>(this));
}

void FullScreenToggle::HandleToggled(bool _on) { Screen::SetFullScreen(_on); }

}  // namespace df
