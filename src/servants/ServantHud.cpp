/*
 * Keeps the display pointer beside a weak life token, whose expiry makes Registered() return
 * nullptr even if Unregister never ran.
 */
#include "servants/ServantHud.h"

#include "platform/scene/CallbackList.h"

namespace df {

void ServantHud::Register(ServantHud* _hud, const Trackable& _life) {
  s_Hud = _hud;
  s_Life = _life.LifeToken();
}

void ServantHud::Unregister(const ServantHud* _hud) {
  if (s_Hud != _hud) return;
  s_Hud = nullptr;
  s_Life.reset();
}

ServantHud* ServantHud::Registered() { return s_Life.expired() ? nullptr : s_Hud; }

}  // namespace df
