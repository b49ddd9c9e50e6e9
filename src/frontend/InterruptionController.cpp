/*
 * Polls the back key every frame and raises OnBackKeyPressed on a press.
 */
#include "frontend/InterruptionController.h"

#include "platform/input/Input.h"

namespace df {

void InterruptionController::Update() {
  if (Input::BackKeyDown()) OnBackKeyPressed.Raise();
}

}  // namespace df
