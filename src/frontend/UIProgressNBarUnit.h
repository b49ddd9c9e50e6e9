#pragma once
// UIProgressNBarUnit: a display unit with a progress bar: the current value and a bar filled to
// current / limit, or the limit, a full bar and the complete colour once the limit is reached.

#include <cstdint>

#include "frontend/UIDataUnit.h"

namespace df {

class UIProgressNBarUnit : public UIDataUnit {
 public:
  /// A filled image whose fill amount shows the progress.
  Image* m_Bar = nullptr;
  int32_t m_CurValue = 0;
  int32_t m_Limit = 0;

  void Setup(int _current, int _limit);
  void SetupValue(int _value);

 private:
  void Refresh(bool _completed);
};

}  // namespace df
