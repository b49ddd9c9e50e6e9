#pragma once
// AutoPlayer: a player that plays the stage in play through the screen. Each frame it looks at
// what a player sees (the altar's worshippers, the machines with their prices and cooldowns, the
// seer machine with its screens, boost and contractor popup, the requirements, the money and
// faith, the clock) and, when its finger is free, chooses one gesture: a tap on a found soul, the
// dispenser, a slot monitor and the popup's kinds, the boost button, a machine to buy, a statue or
// the sacrifice meter, or a drag of a worshipper onto a machine. The gesture goes into the input
// system one pointer event a frame, exactly as the device would deliver it, so it works the same
// in a window and headless. It never calls a game operation.
//
// Three players share the finger:
// - idle passes the tutorial and taps Start, then does nothing;
// - expert plays the stage from its requirements: rounds bought, kinds chosen for the blood the
//   stage asks, souls tapped, worshippers prayed up and sent to the vault or the guillotine, the
//   boost, the statues;
// - human makes the expert's decisions at a person's pace (seeded): one action at a time, a
//   reaction of 0.5 to 0.9 s before each, drops up to 20 px off the target's centre, one boost tap
//   in three outside its zone, and nothing in the first 1.5 s after a screen or popup opens.
//
// Around the stage it goes through the game's screens as a player does: it turns the tutorial's
// pages with a tap on the dimmer, taps the briefing's start button, and (from the map on) taps the
// next stage's button on the map and, on the results, the next stage (or the map).

#include <deque>
#include <optional>
#include <string>

#include "content/scene/GameScene.h"
#include "content/scene/StageScene.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"

namespace df {

class Minion;

/// Who plays.
enum class PlayerKind { Idle, Expert, Human };
/// What the player never uses (to measure what a machine or the statues are worth to a stage).
enum class LeftAlone { Nothing, Vault, Truck, Guillotine, Statues };

/// "idle", "expert", "human"; false for any other word.
bool ParsePlayerKind(const std::string& _word, PlayerKind& _kind);
/// "vault", "truck", "guillotine", "statues", or empty for nothing; false for any other word.
bool ParseLeftAlone(const std::string& _word, LeftAlone& _what);
const char* PlayerName(PlayerKind _kind);

/// Where the money of a stage came from, as the player saw it change.
struct MoneyBook {
  int start = 0;   ///< the stage's starting money
  int vault = 0;   ///< the vault's per-tick income
  int coins = 0;   ///< what the worshippers paid at the vault
  int spent = 0;   ///< rounds, kinds, machines, statues, robots' fees
  int rounds = 0;  ///< search rounds bought
  int statues = 0; ///< statue upgrades bought
  int lastActionTick = -1;  ///< the stage tick of the last gesture in play
};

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
  /// Who plays, and what it leaves alone; _seed seeds a human's pace (its own numbers, so the
  /// game's random sequence is the same for every player).
  void SetPlayer(PlayerKind _kind, LeftAlone _leave, uint64_t _seed);
  PlayerKind Kind() const { return m_Kind; }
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
  /// The money of the stage in play (or of the last one), by where it came from.
  const MoneyBook& Book() const { return m_Book; }
  /// "player expert start 20 vault 80 coins 0 spent 0 rounds 0 statues 0 last-action 12
  /// round-price 100": the book of the stage, and the price of a search round.
  std::string BookLine() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  /// One gesture: a tap on a point, or a drag between two (a drop on a machine when _drop).
  struct Gesture {
    bool drag = false;
    Vector2 from;
    Vector2 to;
    std::string what;
    bool drop = false;
    /// The boost's button: the human's miss roll applies.
    bool boost = false;
    /// Spends money when it lands (a round, a statue): counted in the book.
    int round = 0;
    int statue = 0;
    /// A tap that a person repeats at once on the same target (breaking stone): the reaction
    /// comes before the first of them only.
    const void* repeat = nullptr;
  };

  /// In play: the next gesture, or none. _aiming is set when the player is busy with the boost's
  /// bar without a tap yet (a human keeps its eyes on it).
  std::optional<Gesture> Decide(bool& _aiming);
  std::optional<Gesture> DecidePopup();
  std::optional<Gesture> DecideBoost(bool& _aiming);
  std::optional<Gesture> DecideWorshipper(const Minion& _m);
  std::optional<Gesture> DecideMachines();
  std::optional<Gesture> DecideKinds();
  std::optional<Gesture> DecideRound();
  std::optional<Gesture> DecideStatues();
  /// What a round of the seer's four kinds brings through the vault, prayed up to _cap as far as
  /// the faith points held and coming meanwhile allow.
  int RoundCoins(int _cap) const;
  /// Outside the play: the tutorial's page, the briefing's start, the results' next or map, the
  /// map's next stage. False when no screen wants a tap.
  bool DecideScreens();
  /// True once the screen _which has been seen for long enough (a human waits 1.5 s and reacts).
  bool Settled(int _which);
  /// The frames a screen or popup is left before the first tap on it.
  int SettleFramesFor() const;

  std::optional<Gesture> Tap(const Node* _node, const char* _what) const;
  std::optional<Gesture> Drag(const Node* _from, const Node* _to, const char* _what) const;
  std::optional<Gesture> DropOn(const Minion& _m, int _servant, const char* _what) const;
  bool QueueTap(const Node* _node, const char* _what);
  bool QueueDragPoints(Vector2 _from, Vector2 _to, const char* _what);
  void Commit(const Gesture& _g);
  void PlayStage();
  void WatchMoney();
  bool Uses(LeftAlone _what) const { return m_Leave != _what; }

  std::deque<PointerEvent> m_Pending;
  int m_Rest = 0;
  int m_Gestures = 0;
  std::string m_LastGesture;
  std::string m_MapLabel;
  int m_Screen = -1;
  int m_ScreenFrames = 0;
  int m_StagesPassed = 0;
  bool m_ResultsSeen = false;

  PlayerKind m_Kind = PlayerKind::Expert;
  LeftAlone m_Leave = LeftAlone::Nothing;
  RandomGenerator m_Random;
  /// Seconds before the player may act again: after a screen or popup opens (a human), and the
  /// reaction before an action.
  float m_Quiet = 0.0f;
  bool m_Reacting = false;
  float m_Reaction = 0.0f;
  bool m_WasInPlay = false;
  bool m_PopupWasOpen = false;
  /// The target of the last repeated tap.
  const void* m_LastRepeat = nullptr;
  /// The next boost tap of a human goes outside the zone.
  bool m_MissBoost = false;
  /// The slot being given a new kind through the contractor popup, and that kind.
  int m_KindSlot = -1;
  int m_KindWanted = -1;

  MoneyBook m_Book;
  int m_LastMoney = 0;
  int m_BookedIncome = 0;
  const void* m_WatchedGame = nullptr;
  static inline AutoPlayer* s_Instance = nullptr;
};

}  // namespace df
