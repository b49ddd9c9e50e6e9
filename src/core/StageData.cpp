#include "core/StageData.h"

#include <algorithm>

#include "core/Seams.h"

namespace df {

void StageData::Requirement::SetCurValue(int32_t _value) {
  m_CurValue = std::clamp(_value, 0, std::max(m_Value, 0));
  m_Completed = m_CurValue == m_Value;
}

void StageData::Requirement::AddValue(int32_t _value) {
  if (m_Completed) {
    // The whole amount is waste, recorded by the fear servant against its pending sacrifice
    // slot; the requirement itself does not change.
    if (StageServant* fear = Seam<StageServant>::Get(ServantIds::kFear)) fear->AddDeltaWaste(_value);
    return;
  }
  // Summed in 64 bits: a large sacrifice must not wrap round below the target.
  const int64_t sum = static_cast<int64_t>(m_CurValue) + _value;
  m_CurValue = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::max(m_Value, 0)));
  m_Completed = sum >= m_Value;
}

}  // namespace df
