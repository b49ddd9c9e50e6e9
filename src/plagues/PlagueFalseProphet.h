#pragma once
// PlagueFalseProphet: while its plague runs, the false prophet stands on the stage and plants a
// fake worshipper (an obstacle) in a free altar slot on a schedule that tightens as the stage
// runs out: the interval is m_SpawnObstacleTicks scaled by m_SpawnRatioCurve at the stage's
// elapsed fraction, never below m_MinTicks after the first.

#include <cstdint>

#include "plagues/Plague.h"
#include "platform/base/AnimationCurve.h"

namespace df {

class FalseProphetFx;

class PlagueFalseProphet : public Plague {
 public:
  /// Ticks to the next obstacle.
  int32_t m_TickCount = 0;
  /// Base interval in ticks.
  int32_t m_SpawnObstacleTicks = 5;
  /// Shortest interval after the first.
  int32_t m_MinTicks = 1;
  /// Interval factor by the stage's elapsed fraction (0 at the start, 1 at the time limit).
  AnimationCurve m_SpawnRatioCurve = AnimationCurve::Constant(1.0f);
  FalseProphetFx* m_FalseProphet = nullptr;

  void ShowPlague(bool _show) override;
  /// Game tick while shown.
  void OnTick();

 protected:
  void OnDestroy() override;

 private:
  /// round(curve(elapsed) × m_SpawnObstacleTicks), halves to the even neighbour.
  int32_t ScaledInterval() const;
};

}  // namespace df
