#pragma once
// StagePointers: the in-stage pointers that teach each action on the real element, the first
// time it is needed. A pointer is a gold ring on the element with a hand that touches it (or that
// carries a worshipper to a machine, for a drag), and one short line in the player's language. It
// waits for the action it asks for, is taught once that action is done (TeachingProgress), and
// never blocks another: nothing of it catches a tap.
//
// Where each lesson is given comes from the stage table, not from stage numbers: the first stage
// (in the table's order) with found souls to tap, with each machine, with a guillotine (its
// meter), with statues to raise, with the kinds to choose, with the boost, and with each plague.
// From that stage on, a lesson not yet taught shows whenever its element is there (a found soul,
// an idle worshipper and a working machine, blood in the meter, an affordable statue...), one
// lesson at a time, and only while the stage is in play and not paused. What will not wait comes
// first: the plague's prey, a found soul (it goes away), blood in the meter, the open contractor
// popup, a running boost; then the drags onto the vault, the guillotine and the truck, the
// statues and the kind icon. A plague that asks for nothing (the rain, the robots, nature's boon, the fog, the heat)
// shows its line for a few seconds and is taught.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "vocabulary/GameTypes.h"

namespace df {

class AudienceManager;
class Button;
class Minion;
class MinionButtonController;
class Monitor;
class Node;
class PlagueDarkness;
class Popup;
class SearchBoost;
class SearchMonitor;
class SeerContractor;
class Servant;
class ServantFear;
struct StageData;
class StageControl;
class StatuesManager;
class Text;
class UIPopup_ContractorPopup;

class StagePointers : public Component {
 public:
  /// The lessons. The value is the index of the lesson's line in the text table's "PointerLine" (a plague's line is its
  /// "PointerPlague" entry).
  enum class Lesson : int {
    Soul = 0,        ///< tap a found soul
    Vault = 1,       ///< drag a worshipper onto the vault
    Truck = 2,       ///< ... onto the truck
    Guillotine = 3,  ///< ... onto the guillotine
    Meter = 4,       ///< tap the sacrifice meter when blood waits in it
    Statue = 5,      ///< tap an affordable statue
    KindIcon = 6,    ///< tap a screen's kind icon (the contractor popup opens)
    KindSummon = 7,  ///< in the contractor popup: pick another kind and summon it
    Boost = 8,       ///< tap the boost
    Plague = 9,      ///< the stage's plague: its element and what to do
    MAX = 10,
  };

  // --- authored: the real elements ------------------------------------------------------------
  AudienceManager* m_Audience = nullptr;
  SeerContractor* m_Seer = nullptr;
  std::array<SearchMonitor*, 4> m_Screens{};
  std::array<Monitor*, 4> m_Monitors{};
  /// The machines and their drop zones by servant id (0 vault, 1 truck, 2 guillotine).
  std::array<Servant*, 3> m_Servants{};
  std::array<Node*, 3> m_Zones{};
  ServantFear* m_Fear = nullptr;
  /// The element the meter's lesson points at (the meter's skull).
  Node* m_Meter = nullptr;
  StatuesManager* m_Statues = nullptr;
  /// The statue buttons by servant id.
  std::array<Node*, 3> m_StatueButtons{};
  Popup* m_ContractorPopup = nullptr;
  UIPopup_ContractorPopup* m_ContractorUI = nullptr;
  /// The popup's kind buttons by MinionType, and its summon button.
  std::array<MinionButtonController*, kSummonableMinionTypes> m_KindButtons{};
  Button* m_SummonButton = nullptr;
  SearchBoost* m_Boost = nullptr;
  Button* m_BoostButton = nullptr;
  PlagueDarkness* m_Darkness = nullptr;
  /// Where the plagues without an element of their own point: the altar.
  Node* m_Altar = nullptr;

  // --- authored: the pointer ------------------------------------------------------------------
  /// The layer the pointer is drawn on (over the stage and its popups), and its parts: the ring
  /// on the element, the hand, and the line in its panel.
  Node* m_Layer = nullptr;
  Node* m_Ring = nullptr;
  Node* m_Hand = nullptr;
  Node* m_Panel = nullptr;
  Text* m_Line = nullptr;
  /// Seconds the line of a plague that asks for nothing stays before it is taught.
  float m_InfoSeconds = 5.0f;
  /// Seconds a drag's hand takes from the worshipper to the machine.
  float m_DragSeconds = 1.2f;
  /// The line's centre sits this far from the element: above it in the lower half of the screen,
  /// below it (and the hand) in the upper half.
  float m_LineOffset = 100.0f;

  // --- run-time -------------------------------------------------------------------------------
  /// The lessons the running stage may give (set at each stage's set-up from the stage table).
  std::vector<Lesson> m_StageLessons;
  /// The lesson shown now, MAX when none.
  Lesson m_Shown = Lesson::MAX;

  /// The word a lesson is remembered by (TeachingProgress): "soul", "vault", ... "plague3".
  static std::string Word(Lesson _lesson, PlagueType _plague);
  /// Whether _data needs _lesson (a plague lesson: whether it carries _plague).
  static bool Needs(const StageData& _data, Lesson _lesson, PlagueType _plague);
  /// The first stage of _table (world by world) that needs _lesson: (world, stage), or (-1, -1).
  static std::pair<int, int> FirstStageOf(const StageControl& _table, Lesson _lesson, PlagueType _plague = PlagueType::MAX);
  /// The lessons stage (_world, _stage) of _table gives when they are not yet taught: those it
  /// needs whose first stage is this one or an earlier one.
  static std::vector<Lesson> LessonsOf(const StageControl& _table, int _world, int _stage);
  /// Whether the plague asks the player for nothing (its lesson is a line for a few seconds).
  static bool InfoOnly(PlagueType _plague);
  /// The element the shown lesson points at (nullptr when none is shown).
  const Node* Target() const { return m_Shown == Lesson::MAX ? nullptr : m_Aim.at; }

 protected:
  void Start() override;
  void Update() override;

 private:
  /// Where a lesson points now: the element, and for a drag the machine it goes to.
  struct Aim {
    Node* at = nullptr;
    Node* to = nullptr;
  };
  void SetUpStage();
  Aim AimOf(Lesson _lesson) const;
  /// Whether the action of _lesson was done since the last frame (from the snapshots below).
  bool DoneNow(Lesson _lesson) const;
  void TakeSnapshot();
  void Show(Lesson _lesson, const Aim& _aim);
  void Place(const Aim& _aim);
  void HideAll();
  /// Centre of _node in the layer's own units (its lower-left corner is the origin).
  Vector2 InLayer(const Node* _node) const;
  bool Taught(Lesson _lesson) const;
  void Teach(Lesson _lesson);
  /// The node of an idle worshipper (of the kind _obstacle asks) that _servant takes, or nullptr.
  Node* IdleWorshipper(int _servant, bool _obstacle = false) const;
  bool MachineWorks(int _servant) const;

  uint8_t m_SetUpRun = 0;
  bool m_HasStage = false;
  PlagueType m_Plague = PlagueType::MAX;
  Aim m_Aim;
  float m_ShownSeconds = 0.0f;
  // What the last frame saw, for the actions a drag or a tap leaves behind.
  struct Snapshot {
    int occupied = 0;
    int pool = 0;
    int statueLevels = 0;
    int obstacles = 0;
    int selected = -1;
    bool popupOpen = false;
    std::array<int, 4> screens{};
    std::vector<MinionState> states;
    std::vector<bool> cursed;
  };
  /// The lines of this stage's lessons, in the player's language, by lesson.
  std::array<std::string, static_cast<size_t>(Lesson::MAX)> m_Lines;
  Snapshot m_Was;
  Snapshot m_Now;
  int m_Sacrifices = 0;
  int m_SacrificesSeen = 0;
  int m_BoostPresses = 0;
  int m_BoostPressesSeen = 0;
  int m_Summons = 0;
  int m_SummonsSeen = 0;
};

}  // namespace df
