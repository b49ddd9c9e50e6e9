/*
 * Holds the current display and time bar as unowned pointers, each paired with a weak token that
 * is tested before the pointer is handed out.
 */
#include "core/StageHud.h"

#include "platform/scene/CallbackList.h"

namespace df {

void StageHud::Register(StageHud* _hud, const Trackable& _life) {
  s_Hud = _hud;
  s_Life = _life.LifeToken();
}

void StageHud::Unregister(const StageHud* _hud) {
  if (s_Hud != _hud) return;
  s_Hud = nullptr;
  s_Life.reset();
}

StageHud* StageHud::Registered() { return s_Life.expired() ? nullptr : s_Hud; }

void StageTimeBar::Register(StageTimeBar* _bar, const Trackable& _life) {
  s_Bar = _bar;
  s_Life = _life.LifeToken();
}

void StageTimeBar::Unregister(const StageTimeBar* _bar) {
  // A bar already replaced by a newer one leaves that registration alone.
  if (s_Bar != _bar) return;
  s_Bar = nullptr;
  s_Life.reset();
}

StageTimeBar* StageTimeBar::Registered() { return s_Life.expired() ? nullptr : s_Bar; }

}  // namespace df
