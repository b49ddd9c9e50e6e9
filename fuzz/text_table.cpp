// The text table (texts.json) from any text.
#include <set>

#include "FuzzCheck.h"
#include "content/data/TextTableLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
  df::fuzz::SlowWatch watch(_data, _size);
  using namespace df;
  std::vector<TextUnit> units;
  ContentErrors errors;
  const bool ok = TextTableLoader::Parse(fuzz::Text(_data, _size), "texts.json", units, errors);
  fuzz::CheckVerdict(ok, errors.Lines(), "texts.json");
  fuzz::Check(ok || units.empty(), "a refused table was written out");
  std::set<std::string> keys;
  for (const TextUnit& unit : units) {
    fuzz::Check(!unit.m_Key.empty() && keys.insert(unit.m_Key).second, "an empty or repeated key kept");
    fuzz::Check(!unit.m_Content_ENG.empty() && unit.m_Content_SPA.size() == unit.m_Content_ENG.size() &&
                    unit.m_Content_FRE.size() == unit.m_Content_ENG.size(),
                "a unit whose languages differ in length kept");
  }
  return 0;
}
