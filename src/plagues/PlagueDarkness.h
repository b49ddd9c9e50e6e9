#pragma once
// PlagueDarkness: a darkness that hunts the altar. It picks a random targetable minion, appears
// at it and comes one step closer each tick; on the m_TicksToKill-th tick it swallows whatever
// stands in that slot, unless the prey was picked up (or left after paying) first, which drives
// it back. After a kill or a retreat it rests, then hunts again. State and counter carry over
// from one stage to the next.

#include <cstdint>

#include "plagues/Plague.h"

namespace df {

class DarknessFx;
class ParticleEmitter;

class PlagueDarkness : public Plague {
 public:
  enum class PlagueState : int32_t { Chasing = 0, Killing = 1, Idle = 2, Hide = 3, Execute = 4 };

  /// Not driven by the rules (the scene may run it as ambience).
  ParticleEmitter* m_Particles = nullptr;
  DarknessFx* m_FX = nullptr;
  /// Slot index of the prey, -1 none.
  int32_t m_MinionTarget = -1;
  int32_t m_TickCount = 0;
  int32_t m_TicksToChase = 3;
  int32_t m_TicksToKill = 4;
  int32_t m_RetreatTicks = 2;
  PlagueState m_State = PlagueState::Idle;

  void ShowPlague(bool _show) override;
  /// Drives the darkness back when _untargetableIdx is its prey.
  void HideIfTarget(int _untargetableIdx);
  /// Game tick while shown.
  void OnTick();
  /// Only the transitions of the hunt happen; any other request is ignored.
  void TransitionTo(PlagueState _to);

 protected:
  void OnDestroy() override;
};

}  // namespace df
