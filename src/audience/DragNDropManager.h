#pragma once
// DragNDropManager: the player works the altar by touch. A tap on a minion slot breaks a
// petrified minion's stone; a drag picks a minion up and carries it, shown as its soul under the
// finger, to one of the three machines. While the finger is over a machine a small info unit
// shows what the drop would bring there. Releasing over a machine asks it to act on the minion
// (DropTarget::OnClick); releasing anywhere else puts the minion back.
//
// With the tap-to-carry option (AccessibilityOptions::TapToCarry) a tap does what a drag does:
// a tap on an idle minion picks it up (the same soul cursor, and the info over every machine that
// has some), a tap on a machine drops it there (TapZone), and a tap anywhere else puts it back.
// A tap on a petrified minion still only breaks its stone. Drags keep working meanwhile.
//
// It has no input handling of its own: the slots and the three machine areas carry pointer
// bindings that call the entry points with the slot index or the servant id (0 fortune vault,
// 1 faith truck, 2 fear servant).

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

class Camera;
class DragInfoUnit;
class Image;
class ParticleEmitter;

class DragNDropManager : public Component {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// Converts the pointer's screen position to a world position; unset, the cursor sits on a
  /// screen canvas and takes the pointer's canvas position.
  Camera* m_Cam = nullptr;
  /// The soul picture that follows the finger; hidden when no drag runs.
  Image* m_MinionCursor = nullptr;
  /// Trail of the cursor.
  ParticleEmitter* m_CursorParticles = nullptr;
  /// The info shown over the fortune vault, the fear servant and the faith truck.
  DragInfoUnit* m_FortuneInfo = nullptr;
  DragInfoUnit* m_FearInfo = nullptr;
  DragInfoUnit* m_FaithPtsInfo = nullptr;
  /// World depth at which the cursor is placed.
  float m_CursorDepth = 10.0f;
  /// The mark shown where a drop was refused, at the same moment as the refusal's sound (the
  /// refusal is seen as well as heard); hidden otherwise.
  Image* m_RefusedMark = nullptr;
  /// How long the refused mark shows, in scaled seconds.
  float m_RefusedShowTime = 0.7f;

  // --- run-time ------------------------------------------------------------------------------
  /// Slot index of the minion being dragged.
  int32_t m_CurMinion = 0;
  bool m_OnDrag = false;
  /// The matching info unit may be shown during this drag.
  bool m_FortuneInfoAvailable = false;
  bool m_FaithInfoAvailable = false;
  bool m_FearInfoAvailable = false;
  /// Set by a machine that accepted the drop.
  bool m_SuccessfulDrop = false;
  /// The running carry was started by a tap (tap to carry): it lasts until the next tap.
  bool m_TapCarry = false;
  /// Frame of the tap that started the carry (its own release must not end it).
  uint64_t m_CarryFrame = UINT64_MAX;

  static DragNDropManager* Instance() { return s_Instance.Get(); }

  /// A drag is running.
  bool OnDrag() const { return m_OnDrag; }
  void SetOnDrag(bool _onDrag) { m_OnDrag = _onDrag; }

  // --- entry points of the pointer bindings ----------------------------------------------------
  /// A tap on slot _minionID: breaks stone; with tap to carry, also picks an idle minion up (or
  /// puts the carried one back).
  void OnClick(int _minionID);
  /// A tap on machine _servantID: with a tap carry running, the minion is dropped there (as
  /// EndDrag); otherwise nothing.
  void TapZone(int _servantID);
  /// The start of a drag on slot _minionID: picks an available minion up.
  void InitDrag(int _minionID);
  /// The pointer came over machine _servantID during a drag: its outline and, if available, its
  /// info unit. Ids other than 0..2 do nothing.
  void PointerEnter(int _servantID);
  /// The pointer left machine _servantID during a drag.
  void PointerExit(int _servantID);
  /// The drag was released over machine _servantID: the machine acts, or refuses.
  void EndDrag(int _servantID);

 protected:
  void Awake() override;
  void OnDestroy() override;
  /// While a drag runs: the cursor follows the touch; with no touch left the drag is cancelled.
  /// While a tap carry runs: the cursor follows the pointer; a release this frame that no slot or
  /// machine took (a tap elsewhere) puts the minion back.
  void Update() override;

 private:
  /// Asks the audience what the drop would bring on each machine.
  void FillMinionInfo(int _minionID);
  DragInfoUnit* InfoOf(int _servantID) const;
  bool InfoAvailable(int _servantID) const;
  void ShowAllInfo(bool _show);
  /// The cursor and its trail go away, the info units hide and the drag loop stops.
  void ClearDrag();
  /// The cursor goes to the world position of the pointer, at m_CursorDepth.
  void PlaceCursor();
  void PlayDragEnd();
  /// The carry ends without a drop: the minion goes back to idle.
  void PutBack();
  /// The refused mark shows where the cursor was.
  void ShowRefused();
  /// Scaled time until which the refused mark shows.
  double m_RefusedUntil = -1.0;
  static inline InstanceRef<DragNDropManager> s_Instance;
};

}  // namespace df
