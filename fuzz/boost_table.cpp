// The boost layouts (boosts.json) from any text.
#include <cmath>

#include "FuzzCheck.h"
#include "content/data/BoostTableLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
  df::fuzz::SlowWatch watch(_data, _size);
  using namespace df;
  std::vector<BoostData> layouts;
  ContentErrors errors;
  const bool ok = BoostTableLoader::Parse(fuzz::Text(_data, _size), "boosts.json", layouts, errors);
  fuzz::CheckVerdict(ok, errors.Lines(), "boosts.json");
  fuzz::Check(ok || layouts.empty(), "a refused table was written out");
  for (const BoostData& layout : layouts) {
    fuzz::Check(layout.m_HalfWidth > 0.0f && std::isfinite(layout.m_HalfWidth) && layout.m_MoveSpeed > 0.0f &&
                    std::isfinite(layout.m_MoveSpeed) && std::fabs(layout.m_InitialPoiterPos) <= layout.m_HalfWidth,
                "a layout kept with a bar or pointer out of shape");
    fuzz::Check(std::isfinite(layout.m_MinDuration) && layout.m_MinDuration >= 0.0f,
                "a layout kept whose shortest game is not a finite time");
    for (const BoostData::LayerInfo& layer : layout.m_LayerInfo) {
      fuzz::Check(layer.m_TargetTolerance > 0.0f && layer.m_InitialTargetPos - layer.m_TargetTolerance >= -layout.m_HalfWidth &&
                      layer.m_InitialTargetPos + layer.m_TargetTolerance <= layout.m_HalfWidth,
                  "a zone kept that does not lie whole on the bar");
    }
  }
  return 0;
}
