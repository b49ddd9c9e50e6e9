#include "platform/input/Input.h"

namespace df {

void Input::PushPointer(PointerEvent _e) { s_Pointers.push_back(_e); }
void Input::PushKey(Key _key, bool _down) { s_Keys.push_back({_key, _down}); }

void Input::PushWheel(float _notches) { s_WheelQueued += _notches; }

void Input::DropQueuedEvents() {
  s_Pointers.clear();
  s_Keys.clear();
  s_WheelQueued = 0.0f;
}

void Input::BeginFrame() {
  for (bool& p : s_PressedThisFrame) p = false;
  for (const KeyEvent& k : s_Keys) {
    const int i = static_cast<int>(k.key);
    if (i < 0 || i >= static_cast<int>(Key::Count)) continue;
    // A repeated down of a held key is no new press; a down and up within one frame still leaves
    // the press flag set.
    if (k.down && !s_Held[i]) s_PressedThisFrame[i] = true;
    s_Held[i] = k.down;
  }
  s_Keys.clear();
  s_Wheel = s_WheelQueued;
  s_WheelQueued = 0.0f;
  s_EndedMask = 0;
  s_TouchCount = __builtin_popcount(s_DownMask);
}

void Input::TakePointerEvents(std::vector<PointerEvent>& _out) {
  _out.assign(s_Pointers.begin(), s_Pointers.end());
  s_Pointers.clear();
}

void Input::Track(const PointerEvent& _e) {
  s_PointerPosition = _e.position;
  // Ids wrap modulo 32, so 33 shares bit 1 with finger 1.
  const uint32_t bit = 1u << (static_cast<unsigned>(_e.id) & 31u);
  if (_e.type == PointerEvent::Type::Down) {
    s_DownMask |= bit;
    s_EndedMask &= ~bit;
  }
  if (_e.type == PointerEvent::Type::Up && (s_DownMask & bit) != 0) {
    s_DownMask &= ~bit;
    s_EndedMask |= bit;
  }
  s_TouchCount = __builtin_popcount(s_DownMask | s_EndedMask);
}

bool Input::PointerHeld(int _id) {
  return (s_DownMask >> (static_cast<unsigned>(_id) & 31u)) & 1u;
}

bool Input::GetKeyDown(Key _key) {
  const int i = static_cast<int>(_key);
  return i >= 0 && i < static_cast<int>(Key::Count) && s_PressedThisFrame[i];
}

bool Input::GetKey(Key _key) {
  const int i = static_cast<int>(_key);
  return i >= 0 && i < static_cast<int>(Key::Count) && s_Held[i];
}

void Input::Reset() {
  s_Pointers.clear();
  s_Keys.clear();
  for (bool& h : s_Held) h = false;
  for (bool& p : s_PressedThisFrame) p = false;
  s_TouchCount = 0;
  s_DownMask = 0;
  s_EndedMask = 0;
  s_PointerPosition = {};
  s_WheelQueued = 0.0f;
  s_Wheel = 0.0f;
}

}  // namespace df
