#include "plagues/StageFXManager.h"

#include <algorithm>
#include <string>

#include "plagues/LightningBolt.h"
#include "platform/base/Log.h"
#include "presentation/ImageAnim.h"

namespace df {

void StageFXManager::GenerateBolts(int _amount) {
  const int count = static_cast<int>(m_Bolts.size());
  if (_amount == 0 || _amount >= count) Log::Error("ERROR: Amount of bolts not supported: " + std::to_string(_amount));
  if (_amount == -1) _amount = count;
  // Never more bolts than there are; a negative amount other than −1 fires none.
  const int fired = std::clamp(_amount, 0, count);
  for (int i = 0; i < fired; ++i) {
    if (m_Bolts[static_cast<size_t>(i)] != nullptr) m_Bolts[static_cast<size_t>(i)]->GenerateBolt();
  }
  if (m_LightningAnim != nullptr) m_LightningAnim->Play(0);
}

}  // namespace df
