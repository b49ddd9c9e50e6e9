#pragma once
// Raw input as the backends report it: pointer presses, moves and releases in screen points
// (y up), and keys. At frame step 2 the app turns the queued events into this frame's state
// (keys pressed this frame, touch count, pointer position) and hands the pointer events to the
// event system, which ray-casts and delivers them to the scene.

#include <cstdint>
#include <vector>

#include "platform/base/Math.h"

namespace df {

enum class Key : int { Escape, Space, Return, Left, Right, Up, Down, L, M, N, P, S, F11, Other, Count };

struct PointerEvent {
  enum class Type : uint8_t { Down, Move, Up };
  Type type = Type::Down;
  int id = 0;         ///< 0 for the mouse; a finger number for touches
  Vector2 position;   ///< screen point
};

class Input {
 public:
  struct KeyEvent {
    Key key;
    bool down;
  };

  // --- backends -----------------------------------------------------------------------------
  static void PushPointer(PointerEvent _e);
  static void PushKey(Key _key, bool _down);
  /// A turn of the mouse wheel: positive away from the player (scroll up), in notches.
  static void PushWheel(float _notches);

  // --- the app, at frame step 2 -------------------------------------------------------------
  /// Applies the queued key events to this frame's state and forgets the touches that ended
  /// during the last frame.
  static void BeginFrame();
  /// The pointer events queued since the last frame, oldest first, into _out; the queue is
  /// emptied (and keeps its room for the next frame's).
  static void TakePointerEvents(std::vector<PointerEvent>& _out);
  /// Updates touch count and pointer position from one event (the event system calls it as it
  /// delivers each event, so handlers see the state of their own event).
  static void Track(const PointerEvent& _e);

  // --- the app's frame tap (recording and replaying input), before frame step 2 ------------
  /// The pointer and key events queued for this frame, oldest first.
  static const std::vector<PointerEvent>& QueuedPointerEvents() { return s_Pointers; }
  static const std::vector<KeyEvent>& QueuedKeyEvents() { return s_Keys; }
  /// The wheel's notches queued for this frame.
  static float QueuedWheel() { return s_WheelQueued; }
  /// Forgets the queued events, the wheel's too (a replay drops the live input); the held state
  /// stays.
  static void DropQueuedEvents();

  // --- the game -----------------------------------------------------------------------------
  /// The key went down during this frame.
  static bool GetKeyDown(Key _key);
  /// The key is held.
  static bool GetKey(Key _key);
  /// The device back key (Escape on the desktop) went down during this frame.
  static bool BackKeyDown() { return GetKeyDown(Key::Escape); }
  /// Pointers on the screen this frame: those held down, and those released during this frame
  /// (a touch that ends still counts in its last frame, as on the phones, so the release handlers
  /// and the updates of that frame still see it).
  static int TouchCount() { return s_TouchCount; }
  /// The pointer with this id (0: the mouse) is held down now.
  static bool PointerHeld(int _id = 0);
  /// Some pointer (the mouse button or a finger) is held down now; unlike TouchCount, a touch
  /// released during this frame no longer counts.
  static bool AnyPointerHeld() { return s_DownMask != 0; }
  /// Notches the mouse wheel turned during this frame (positive: up).
  static float WheelDelta() { return s_Wheel; }
  /// Last known pointer position in screen points.
  static Vector2 PointerPosition() { return s_PointerPosition; }

  /// Forgets every queued event and all state (a new app).
  static void Reset();

 private:
  static inline std::vector<PointerEvent> s_Pointers;
  static inline std::vector<KeyEvent> s_Keys;
  static inline bool s_Held[static_cast<int>(Key::Count)] = {};
  static inline bool s_PressedThisFrame[static_cast<int>(Key::Count)] = {};
  static inline int s_TouchCount = 0;
  static inline uint32_t s_DownMask = 0;
  static inline uint32_t s_EndedMask = 0;  ///< released during this frame
  static inline Vector2 s_PointerPosition;
  static inline float s_WheelQueued = 0.0f;
  static inline float s_Wheel = 0.0f;
};

}  // namespace df
