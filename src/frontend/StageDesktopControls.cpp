/*
 * Checks once per frame whether the window lost the focus or a pause key went down, and passes
 * either on to the game manager as a pause.
 */
#include "frontend/StageDesktopControls.h"

#include "core/GameManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "presentation/Popup.h"

namespace df {

bool StageDesktopControls::StageRunsUncovered() {
  const GameManager* game = GameManager::Instance();
  // A time scale of zero counts as already stopped.
  if (game == nullptr || !game->OnGame() || Time::Scale() <= 0.0f) return false;
  for (const Popup* p : Scene::FindAll<Popup>()) {
    if (p->m_CurrentlyOpen) return false;
  }
  return true;
}

void StageDesktopControls::Update() {
  const bool focus = Screen::HasFocus();
  // True just in the frame the focus goes, so a stage resumed without focus is not paused again.
  const bool lost = m_HadFocus && !focus;
  m_HadFocus = focus;
  const bool key = Input::GetKeyDown(Key::P) || Input::GetKeyDown(Key::Space);
  // StageRunsUncovered is false without a game manager, which is why the pointer needs no check
  // here.
  if ((lost || key) && StageRunsUncovered()) GameManager::Instance()->PauseGame();
}

}  // namespace df
