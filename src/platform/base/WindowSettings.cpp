#include "platform/base/WindowSettings.h"

#include "platform/base/Log.h"
#include "platform/base/PrefStore.h"

namespace df {

namespace {

/// The stored integer of _key within [_min, _max], else _default (with a warning when a value is
/// stored but unusable).
int ReadInt(const PrefStore& _store, const char* _key, int _min, int _max, int _default, const char* _what) {
  if (!_store.HasKey(_key)) return _default;
  // A string under the key reads as the default both ways; an integer reads as itself.
  const int a = _store.GetInt(_key, _min - 1);
  const int b = _store.GetInt(_key, _max + 1);
  const bool isInt = a == b;
  if (isInt && a >= _min && a <= _max) return a;
  const std::string stored = isInt ? std::to_string(a) : "\"" + _store.GetString(_key) + "\"";
  Log::Warning("Preferences " + _store.File().string() + ": \"" + _key + "\" is " + stored + ", not " + _what + " (" +
               std::to_string(_min) + ".." + std::to_string(_max) + "); using " + std::to_string(_default));
  return _default;
}

}  // namespace

WindowSettings WindowSettings::Load(const PrefStore& _store, const WindowSettings& _defaults) {
  WindowSettings s = _defaults;
  s.width = ReadInt(_store, kWidthKey, kMinSize, kMaxSize, _defaults.width, "a window width");
  s.height = ReadInt(_store, kHeightKey, kMinSize, kMaxSize, _defaults.height, "a window height");
  s.fullScreen = ReadInt(_store, kFullScreenKey, 0, 1, _defaults.fullScreen ? 1 : 0, "a full-screen choice") == 1;
  return s;
}

void WindowSettings::SaveSize(PrefStore& _store, int _width, int _height) {
  if (_width < kMinSize || _width > kMaxSize || _height < kMinSize || _height > kMaxSize) return;
  if (!_store.HasKey(kWidthKey) || _store.GetInt(kWidthKey, -1) != _width) _store.SetInt(kWidthKey, _width);
  if (!_store.HasKey(kHeightKey) || _store.GetInt(kHeightKey, -1) != _height) _store.SetInt(kHeightKey, _height);
}

void WindowSettings::SaveFullScreen(PrefStore& _store, bool _fullScreen) {
  const int v = _fullScreen ? 1 : 0;
  if (!_store.HasKey(kFullScreenKey) || _store.GetInt(kFullScreenKey, -1) != v) _store.SetInt(kFullScreenKey, v);
}

}  // namespace df
