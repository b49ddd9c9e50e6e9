#pragma once
// DropTarget: a machine the player can drop a carried minion on — the fortune vault (servant 0),
// the faith truck (1) or the fear servant (2). The drag input and the audience manager reach the
// machines only through this interface; each machine registers itself under its servant id.
//
// A machine that receives a drop (OnClick) acts on the audience manager's selected minion,
// releases the selection itself, and sets DragNDropManager::m_SuccessfulDrop when it took the
// minion. A drop on an id with no machine registered is refused: the minion goes back to idle.

#include <memory>

namespace df {

class Trackable;

class DropTarget {
 public:
  virtual ~DropTarget() = default;

  /// Servant ids used by the pointer bindings of the drop zones.
  static constexpr int kFortune = 0;
  static constexpr int kFaith = 1;
  static constexpr int kFear = 2;
  static constexpr int kCount = 3;

  /// A carried minion was released over the machine (the argument is not used by the drop).
  virtual void OnClick(int _optionalID) = 0;
  /// A drag came over the machine's area (its outline).
  virtual void OnPointerEnter() = 0;
  /// A drag left the machine's area.
  virtual void OnPointerExit() = 0;
  /// The machine's level: 0 not bought in this stage, 1 to 3 bought.
  virtual int Level() const = 0;
  /// A minion finished its prayer one faith level higher (only the faith truck listens).
  virtual void OnMinionUpgrade() {}

  /// Registers _servant as servant _servantID (0..2); it is forgotten once _life is destroyed.
  /// Ids outside 0..2 are ignored.
  static void Register(int _servantID, DropTarget* _servant, const Trackable& _life);
  /// Forgets _servant if it is registered under _servantID.
  static void Unregister(int _servantID, const DropTarget* _servant);
  /// The machine registered under _servantID, or nullptr (none, destroyed, or a bad id).
  static DropTarget* Servant(int _servantID);
  /// The level of servant _servantID; 0 when no machine is registered.
  static int LevelOf(int _servantID);

 private:
  static inline DropTarget* s_Servants[kCount] = {};
  static inline std::weak_ptr<const void> s_Lives[kCount];
};

}  // namespace df
