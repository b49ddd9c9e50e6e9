// The minion table (minions.json) from any text.
#include "FuzzCheck.h"
#include "content/data/MinionTableLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
  df::fuzz::SlowWatch watch(_data, _size);
  using namespace df;
  std::vector<MinionData> table;
  ContentErrors errors;
  const bool ok = MinionTableLoader::Parse(fuzz::Text(_data, _size), "minions.json", table, errors);
  fuzz::CheckVerdict(ok, errors.Lines(), "minions.json");
  fuzz::Check(ok || table.empty(), "a refused table was written out");
  for (const MinionData& minion : table) {
    fuzz::Check(minion.m_PrayTime.size() <= MinionTableLoader::kMaxFaithLevels &&
                    minion.m_GoldPerLvl.size() == minion.m_PrayTime.size() + 1,
                "a kind kept with its faith levels out of shape");
  }
  return 0;
}
