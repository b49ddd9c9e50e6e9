#pragma once
// MinionData: the authored record of one minion kind — how long the seer searches for it, what
// its prayers cost, what it pays and what it costs to summon. Read at run time, never written.

#include <cstdint>
#include <vector>

#include "vocabulary/GameTypes.h"

namespace df {

struct MinionData {
  /// The kind this record describes.
  MinionType m_MinionType = MinionType::Generic;
  /// Ticks the seer machine searches for this kind.
  int32_t m_SearchTime = 0;
  /// Despite its name, the faith-point cost of one prayer by current faith level: entry i raises
  /// the level from i to i + 1. Its length is the highest faith level the kind can reach.
  std::vector<int32_t> m_PrayTime;
  /// Coins the minion pays by faith level; one entry more than m_PrayTime.
  std::vector<int32_t> m_GoldPerLvl;
  /// Money to summon the kind.
  int32_t m_SummonCost = 0;
};

}  // namespace df
