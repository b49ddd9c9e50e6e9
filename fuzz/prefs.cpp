// The preference file (prefs.json) from any text.
#include "FuzzCheck.h"
#include "platform/base/PrefStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
  df::fuzz::SlowWatch watch(_data, _size);
  using namespace df;
  PrefStore::Values values;
  std::string problem;
  const bool ok = PrefStore::Parse(fuzz::Text(_data, _size), values, problem);
  fuzz::Check(ok == problem.empty(), ok ? "accepted with a problem" : "refused without a reason");
  fuzz::Check(ok || values.empty(), "a refused file was written out");
  return 0;
}
