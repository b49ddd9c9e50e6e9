#pragma once
// UIRequirementUnit: one requirement row of the head-up display (and of the briefing): the
// requirement's icon and its progress as "current/target", in the complete colour once the
// target is reached. The value is not capped: a row above its target keeps counting and reads
// "target/target".

#include <cstdint>

#include "vocabulary/GameTypes.h"
#include "frontend/UIDataUnit.h"

namespace df {

class ImageAnim;

class UIRequirementUnit : public UIDataUnit {
 public:
  // --- authored ----------------------------------------------------------------------------
  /// Flashes the row's background (animation 1); may be absent.
  ImageAnim* m_BGAnim = nullptr;

  // --- run-time ----------------------------------------------------------------------------
  int32_t m_CurValue = 0;
  int32_t m_Limit = 0;

  /// The icon of _type from the picture container (at its natural size), progress 0 of _limit;
  /// a limit of 0 or less reads complete at once.
  void SetRequirement(RequirementType _type, int _limit);
  /// Complete: the target twice in the complete colour; otherwise "current/target" in white.
  void RefreshProgressData(bool _completed);
  /// Background flash (animation 1) and the soul-collected sound.
  void DoJazzyFX();
  /// The row's uniform local scale.
  void SetScale(float _scale);
  void AddValue(int _value);
  void SetValue(int _value);
  /// Progress = target.
  void SetMaxValue();
};

}  // namespace df
