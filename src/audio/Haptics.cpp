#include "audio/Haptics.h"

#include <vector>

#include "audio/AudioManager.h"
#include "platform/base/Device.h"
#include "platform/base/PrefStore.h"

namespace df {

namespace {
constexpr const char* kKey = "Vibration";
}

bool Haptics::Enabled() { return Prefs::GetInt(kKey, 1) != 0; }

void Haptics::SetEnabled(bool _on) { Prefs::SetInt(kKey, _on ? 1 : 0); }

void Haptics::Play(HapticID _id) {
  if (!Device::CanVibrate() || !Enabled()) return;
  const AudioManager* audio = AudioManager::Instance();
  if (audio != nullptr && audio->IsSFXMuted()) return;
  // Milliseconds on, off, on: a knock for the blade, a flourish for a win, a double tap "no".
  switch (_id) {
    case HapticID::Chop: Device::Vibrate({40}); break;
    case HapticID::Win: Device::Vibrate({60, 50, 60, 50, 140}); break;
    case HapticID::Refused: Device::Vibrate({25, 40, 25}); break;
  }
}

}  // namespace df
