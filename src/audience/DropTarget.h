#pragma once
// DropTarget: a machine the player can drop a carried minion on — the fortune vault (servant 0),
// the faith truck (1) or the fear servant (2). The drag input and the audience manager reach the
// machines only through this interface; each machine registers itself in Seam<DropTarget> under
// its servant id (ServantIds).
//
// A machine that receives a drop (OnClick) acts on the audience manager's selected minion,
// releases the selection itself, and sets DragNDropManager::m_SuccessfulDrop when it took the
// minion. A drop on an id with no machine registered is refused: the minion goes back to idle.

#include "platform/scene/Seam.h"
#include "vocabulary/GameTypes.h"

namespace df {

class DropTarget {
 public:
  virtual ~DropTarget() = default;

  /// One place per machine in Seam<DropTarget>, by ServantIds (the drop zones' argument).
  static constexpr int kSeamSlots = ServantIds::kCount;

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

  /// The level of servant _servantID; 0 when no machine is registered.
  static int LevelOf(int _servantID);
};

}  // namespace df
