/*
 * Runs the hunt as a state machine driven by game ticks. OnTick counts and decides when a state is
 * over, while TransitionTo checks the requested move, plays its effect and performs the kill. All
 * states share m_TickCount, so OnTick zeroes it whenever it ends a state.
 */
#include "plagues/PlagueDarkness.h"

#include "audience/AudienceManager.h"
#include "vocabulary/TickManager.h"
#include "plagues/DarknessFx.h"

namespace df {

using Anim = DarknessFx::DarknessAnim;

void PlagueDarkness::OnDestroy() { TickManager::OnTick.Remove(Bind<&PlagueDarkness::OnTick>(this)); }

void PlagueDarkness::ShowPlague(bool _show) {
  // Removing first prevents a double subscription when shown twice; when hiding, it freezes the
  // counter until the next show.
  TickManager::OnTick.Remove(Bind<&PlagueDarkness::OnTick>(this));
  if (_show) {
    // A show skips the idle wait, while a hunt in any other state continues where it stopped.
    if (m_State == PlagueState::Idle) m_State = PlagueState::Chasing;
    TickManager::OnTick.Add(Bind<&PlagueDarkness::OnTick>(this));
  } else {
    TransitionTo(PlagueState::Hide);
  }
}

void PlagueDarkness::HideIfTarget(int _untargetableIdx) {
  // m_MinionTarget keeps its slot after a retreat, but a repeated request is ignored by
  // TransitionTo.
  if (_untargetableIdx == m_MinionTarget) TransitionTo(PlagueState::Hide);
}

void PlagueDarkness::OnTick() {
  const int32_t c = ++m_TickCount;
  switch (m_State) {
    case PlagueState::Chasing: {
      AudienceManager* audience = AudienceManager::Instance();
      m_MinionTarget = audience != nullptr ? audience->GetTargetableMinion() : -1;
      if (m_MinionTarget >= 0) {
        // This must precede the transition, which passes the counter to the effect as step 0.
        m_TickCount = 0;
        TransitionTo(PlagueState::Killing);
      }
      break;
    }
    case PlagueState::Killing:
      // With m_TicksToKill at 4, ticks 1 to 3 show steps 1 to 3 and tick 4 kills.
      if (c < m_TicksToKill) {
        if (m_FX != nullptr) m_FX->Play(Anim::Appear, c);  // one step closer
      } else {
        m_TickCount = 0;
        TransitionTo(PlagueState::Execute);
      }
      break;
    case PlagueState::Idle:
      if (c >= m_TicksToChase) {
        m_TickCount = 0;
        m_State = PlagueState::Chasing;
      }
      break;
    case PlagueState::Hide:
    case PlagueState::Execute:
      // With m_RetreatTicks at 2, a kill starts from 0 and rests two ticks; a retreat at count 1
      // rests only one.
      if (c >= m_RetreatTicks) {
        m_TickCount = 0;
        m_State = PlagueState::Idle;
      }
      break;
  }
}

void PlagueDarkness::TransitionTo(PlagueState _to) {
  using S = PlagueState;
  const S from = m_State;
  // The counter is not reset on the way to Hide: the longer it closed in, the shorter its rest.
  if (from == S::Chasing && _to == S::Killing) {
    if (m_FX != nullptr) {
      // The effect reads its target while playing Appear, so it is set first.
      m_FX->m_Target = m_MinionTarget;
      m_FX->Play(Anim::Appear, m_TickCount);
    }
  } else if (from == S::Killing && _to == S::Hide) {
    if (m_FX != nullptr) m_FX->Play(Anim::Retreat, -1);
  } else if (from == S::Killing && _to == S::Execute) {
    if (m_FX != nullptr) m_FX->Play(Anim::Kill, -1);
    if (AudienceManager* audience = AudienceManager::Instance()) audience->KillAMinion(m_MinionTarget);
    m_MinionTarget = -1;
  } else if (from == S::Execute && _to == S::Hide) {
    if (m_FX != nullptr) m_FX->Play(Anim::Hide, -1);
  } else if (!((from == S::Chasing && _to == S::Hide) || (from == S::Idle && _to == S::Chasing) ||
               (from == S::Hide && _to == S::Idle) || (from == S::Execute && _to == S::Idle))) {
    return;
  }
  m_State = _to;
}

}  // namespace df
