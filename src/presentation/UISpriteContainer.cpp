/*
 * Registers the container for shared access through Instance.
 */
#include "presentation/UISpriteContainer.h"

#include "platform/scene/Scene.h"

namespace df {

UISpriteContainer* UISpriteContainer::Instance() {
  if (UISpriteContainer* stored = s_Instance.Get()) return stored;
  return Scene::Find<UISpriteContainer>(true);
}

void UISpriteContainer::Awake() { s_Instance.Set(this); }

void UISpriteContainer::OnDestroy() {
  // Clears only its own registration, so destroying another container leaves the current one in
  // place.
  if (s_Instance.Get() == this) s_Instance.Set(nullptr);
}

}  // namespace df
