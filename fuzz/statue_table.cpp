// The statue tables (statues.json) from any text.
#include "FuzzCheck.h"
#include "content/data/StatueTableLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
  df::fuzz::SlowWatch watch(_data, _size);
  using namespace df;
  StatueTables tables{};
  ContentErrors errors;
  const bool ok = StatueTableLoader::Parse(fuzz::Text(_data, _size), "statues.json", tables, errors);
  fuzz::CheckVerdict(ok, errors.Lines(), "statues.json");
  for (const StatueData& statue : tables) {
    fuzz::Check(ok || statue.m_Costs.empty(), "refused tables were written out");
    if (ok) {
      fuzz::Check(statue.m_MaxStatueLevel >= 0 && statue.m_Costs.size() == static_cast<size_t>(statue.m_MaxStatueLevel) &&
                      statue.m_ValueBonus.size() == statue.m_Costs.size() &&
                      statue.m_TickBonus.size() == statue.m_Costs.size(),
                  "a statue kept without one entry per level");
    }
  }
  return 0;
}
