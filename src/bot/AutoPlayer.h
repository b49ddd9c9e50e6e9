#pragma once
// AutoPlayer: a bot that plays the stage in play through the screen. Each frame it looks at what
// a player sees (the altar's worshippers, the machines with their prices and cooldowns, the seer
// machine and its search screens, the requirements, the money and faith, the clock) and, when
// its finger is free, chooses one gesture: a tap on a found soul, on the dispenser, on a machine
// to buy it, on a statue or on the sacrifice meter, or a drag of a worshipper onto a machine. The
// gesture goes into the input system one pointer event a frame, exactly as the device would
// deliver it, so it works the same in a window and headless. It never calls a game operation.

#include <deque>
#include <string>

#include "content/scene/StageScene.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"

namespace df {

class AutoPlayer : public Component {
 public:
  /// The stage scene it plays (set before the first frame).
  StageScene m_Stage;
  /// Frames the finger rests after a gesture, so that the scene has taken it in.
  int m_RestFrames = 3;
  /// Pointer moves of a drag.
  int m_DragMoves = 6;

  /// The bot of the scene, or nullptr.
  static AutoPlayer* Instance() { return s_Instance; }

  /// Gestures given so far (taps and drags).
  int Gestures() const { return m_Gestures; }
  /// The last gesture, as words (for a log line).
  const std::string& LastGesture() const { return m_LastGesture; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  /// Chooses the next gesture and queues its pointer events; false when there is nothing to do.
  bool Decide();
  bool QueueTap(const Node* _node, const char* _what);
  bool QueueDrag(const Node* _from, const Node* _to, const char* _what);

  std::deque<PointerEvent> m_Pending;
  int m_Rest = 0;
  int m_Gestures = 0;
  std::string m_LastGesture;
  static inline AutoPlayer* s_Instance = nullptr;
};

}  // namespace df
