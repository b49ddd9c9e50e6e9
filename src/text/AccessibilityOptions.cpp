/*
 * Keeps the choices in static fields; each setter updates memory, then the store, and raises
 * OnChange last, so listeners already read the new value. Load checks the stored numbers through
 * ReadChoice. Load, Reset and SetTextSize pass the factor on to the renderer, but Load and Reset
 * raise no OnChange.
 */
#include "text/AccessibilityOptions.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/base/PrefStore.h"
#include "platform/render/Renderer.h"

namespace df {

namespace {

/// The stored value of _key when it is one of 0 .. _count − 1; otherwise the default, stored back
/// after one warning so that the bad value is reported once.
int ReadChoice(const char* _key, int _count, int _default) {
  // A missing key gives the default without storing it. With a count of 3, stored values 0 to 2
  // pass and 3 is refused.
  if (!Prefs::HasKey(_key)) return _default;
  const int value = Prefs::GetInt(_key, _default);
  if (value >= 0 && value < _count) return value;
  Log::Warning(std::string("prefs.json: ") + _key + ": " + std::to_string(value) + " is not one of 0.." +
               std::to_string(_count - 1) + "; using " + std::to_string(_default));
  Prefs::SetInt(_key, _default);
  return _default;
}

}  // namespace

void AccessibilityOptions::Load() {
  s_TapToCarry = ReadChoice(kTapToCarryKey, 2, 0) == 1;
  s_TextSize = static_cast<TextSize>(ReadChoice(kTextScaleKey, static_cast<int>(TextSize::MAX), 0));
  s_ReduceFlashing = ReadChoice(kReduceFlashingKey, 2, 0) == 1;
  Renderer::SetTextScale(TextScale());
}

void AccessibilityOptions::Reset() {
  s_TapToCarry = false;
  s_TextSize = TextSize::Normal;
  s_ReduceFlashing = false;
  Renderer::SetTextScale(1.0f);
}

void AccessibilityOptions::SetTapToCarry(bool _on) {
  s_TapToCarry = _on;
  Prefs::SetInt(kTapToCarryKey, _on ? 1 : 0);
  OnChange.Raise();
}

float AccessibilityOptions::ScaleOf(TextSize _size) {
  switch (_size) {
    case TextSize::Larger:
      return 1.25f;
    case TextSize::Largest:
      return 1.5f;
    default:
      return 1.0f;
  }
}

void AccessibilityOptions::SetTextSize(TextSize _size) {
  // A cast can bring in any number. Without this check ScaleOf would answer 1 for it while the bad
  // number went into the store.
  if (static_cast<int>(_size) < 0 || _size >= TextSize::MAX) return;
  s_TextSize = _size;
  Prefs::SetInt(kTextScaleKey, static_cast<int>(_size));
  Renderer::SetTextScale(TextScale());
  OnChange.Raise();
}

void AccessibilityOptions::SetReduceFlashing(bool _on) {
  s_ReduceFlashing = _on;
  Prefs::SetInt(kReduceFlashingKey, _on ? 1 : 0);
  OnChange.Raise();
}

}  // namespace df
