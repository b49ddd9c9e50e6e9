#include "platform/base/Device.h"

namespace df {

void Device::Install(Handlers _handlers) {
  s_Handlers = std::move(_handlers);
  s_Awake = false;
}

void Device::Vibrate(const std::vector<int>& _pattern) {
  if (s_Handlers.vibrate && !_pattern.empty()) s_Handlers.vibrate(_pattern);
}

void Device::KeepAwake(bool _awake) {
  if (_awake == s_Awake) return;
  s_Awake = _awake;
  if (s_Handlers.keepAwake) s_Handlers.keepAwake(_awake);
}

}  // namespace df
