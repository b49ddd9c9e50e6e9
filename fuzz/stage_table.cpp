// The stage table (stages.json) from any text.
#include "FuzzCheck.h"
#include "content/data/StageTableLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
  df::fuzz::SlowWatch watch(_data, _size);
  using namespace df;
  std::vector<StageWorld> worlds;
  ContentErrors errors;
  const bool ok = StageTableLoader::Parse(fuzz::Text(_data, _size), "stages.json", worlds, errors);
  fuzz::CheckVerdict(ok, errors.Lines(), "stages.json");
  fuzz::Check(ok || worlds.empty(), "a refused table was written out");
  for (const StageWorld& world : worlds) {
    for (const StageData& stage : world.m_Stages) {
      fuzz::Check(stage.m_Requirements.size() <= StageTableLoader::kMaxRequirements, "too many requirements kept");
    }
  }
  return 0;
}
