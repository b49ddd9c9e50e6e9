#pragma once
// StatueData: the authored table of one statue — its machine's price list and the bonuses each
// level gives. Read at run time, never written.

#include <cstdint>
#include <vector>

namespace df {

struct StatueData {
  /// Top level (3; the displays use Constants::MaxStatueLevel).
  int32_t m_MaxStatueLevel = 3;
  /// m_Costs[L]: the price of leaving level L (m_Costs[0] buys the machine).
  std::vector<int32_t> m_Costs;
  /// Value bonus at level L: m_ValueBonus[L - 1]; level 0 and below read m_ValueBonus[0].
  std::vector<int32_t> m_ValueBonus;
  /// Tick bonus at level L >= 1: m_TickBonus[L - 1].
  std::vector<int32_t> m_TickBonus;
};

}  // namespace df
