#pragma once
// AutoPlayer: a bot that plays the stage in play through the screen. Each frame it looks at what
// a player sees (the altar's worshippers, the machines with their prices and cooldowns, the seer
// machine and its search screens, the requirements, the money and faith, the clock) and, when
// its finger is free, chooses one gesture: a tap on a found soul, on the dispenser, on a machine
// to buy it, on a statue or on the sacrifice meter, or a drag of a worshipper onto a machine. The
// gesture goes into the input system one pointer event a frame, exactly as the device would
// deliver it, so it works the same in a window and headless. It never calls a game operation.
//
// Around the stage it goes through the game's screens as a player does: it turns the tutorial's
// pages with a tap on the dimmer, taps the briefing's start button, and (from the map on) taps
// the next stage's button on the map and, on the results, the next stage (or the map).

#include <deque>
#include <string>

#include "content/scene/GameScene.h"
#include "content/scene/StageScene.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"

namespace df {

class AutoPlayer : public Component {
 public:
  /// The stage scene it plays (set before the first frame).
  StageScene m_Stage;
  /// The game around the stage: its tutorial, briefing, results and map (set by Play; without it
  /// the bot only plays a stage already running).
  GameScene m_Game;
  bool m_HasGame = false;
  /// Frames a screen (tutorial page, briefing, results, map) is left to settle before its tap.
  int m_SettleFrames = 20;
  /// Stages whose results the bot has passed (from the map on).
  int StagesPassed() const { return m_StagesPassed; }
  /// True: the bot stays on the first results it reaches and taps nothing more (a picture of
  /// them, or a look at them in the window).
  bool m_StayOnResults = false;

  /// Plays _game: its stage, and the screens around it.
  void Play(const GameScene& _game) {
    m_Game = _game;
    m_Stage = _game.stage;
    m_HasGame = true;
  }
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
  /// Outside the play: the tutorial's page, the briefing's start, the results' next or map, the
  /// map's next stage. False when no screen wants a tap.
  bool DecideScreens();
  /// True once the screen _which has been seen for m_SettleFrames frames in a row.
  bool Settled(int _which);
  bool QueueTap(const Node* _node, const char* _what);
  bool QueueDrag(const Node* _from, const Node* _to, const char* _what);
  bool QueueDragPoints(Vector2 _from, Vector2 _to, const char* _what);

  std::deque<PointerEvent> m_Pending;
  int m_Rest = 0;
  int m_Gestures = 0;
  std::string m_LastGesture;
  std::string m_MapLabel;
  int m_Screen = -1;
  int m_ScreenFrames = 0;
  int m_StagesPassed = 0;
  bool m_ResultsSeen = false;
  static inline AutoPlayer* s_Instance = nullptr;
};

}  // namespace df
