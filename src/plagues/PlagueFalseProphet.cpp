#include "plagues/PlagueFalseProphet.h"

#include <algorithm>
#include <cmath>

#include "audience/AudienceManager.h"
#include "core/StageManager.h"
#include "vocabulary/TickManager.h"
#include "plagues/FalseProphetFx.h"

namespace df {

void PlagueFalseProphet::OnDestroy() { TickManager::OnTick.Remove(Bind<&PlagueFalseProphet::OnTick>(this)); }

int32_t PlagueFalseProphet::ScaledInterval() const {
  const StageManager* rules = StageManager::Instance();
  const float elapsed = rules != nullptr ? rules->ElapsedTime() : 0.0f;
  // nearbyint rounds halves to the even neighbour under the default rounding mode: 2.5 gives 2.
  const double scaled = static_cast<double>(m_SpawnRatioCurve.Evaluate(elapsed)) * m_SpawnObstacleTicks;
  return static_cast<int32_t>(std::nearbyint(scaled));
}

void PlagueFalseProphet::ShowPlague(bool _show) {
  TickManager::OnTick.Remove(Bind<&PlagueFalseProphet::OnTick>(this));
  if (_show) {
    m_TickCount = ScaledInterval();  // the first interval is not raised to m_MinTicks
    TickManager::OnTick.Add(Bind<&PlagueFalseProphet::OnTick>(this));
  }
  if (m_FalseProphet != nullptr) m_FalseProphet->Play(_show);
}

void PlagueFalseProphet::OnTick() {
  const int32_t before = m_TickCount--;
  if (before >= 2) return;
  m_TickCount = std::max(m_MinTicks, ScaledInterval());
  // With every slot taken nothing is planted; the next interval has started anyway.
  if (AudienceManager* audience = AudienceManager::Instance()) audience->SpawnMinion(MinionType::Obstacle);
}

}  // namespace df
