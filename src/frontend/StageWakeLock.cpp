#include "frontend/StageWakeLock.h"

#include "core/GameManager.h"
#include "platform/base/Device.h"
#include "platform/scene/Time.h"

namespace df {

void StageWakeLock::Update() {
  const GameManager* game = GameManager::Instance();
  Device::KeepAwake(game != nullptr && game->OnGame() && Time::Scale() > 0.0f);
}

void StageWakeLock::OnDestroy() { Device::KeepAwake(false); }

}  // namespace df
