/*
 * Shows the backdrop whose index equals the world id; an id outside the list hides them all.
 */
#include "frontend/WorldControl.h"

#include "frontend/WorldComponent.h"

namespace df {

void WorldControl::SetupWorld(int _world) {
  for (size_t i = 0; i < m_WorldComponents.size(); ++i) {
    if (m_WorldComponents[i] != nullptr) m_WorldComponents[i]->Show(static_cast<int>(i) == _world);
  }
}

}  // namespace df
