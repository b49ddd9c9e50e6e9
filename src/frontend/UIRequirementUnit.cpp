/*
 * Keeps a count against a limit and turns each change into label text. SetRequirement picks the
 * icon and resets the count; AddValue, SetValue and SetMaxValue then change it and go through
 * RefreshProgressData, which writes the label. Completion is worked out by the caller and not
 * stored, so a count that falls below the limit again turns the label back to white.
 */
#include "frontend/UIRequirementUnit.h"

#include "audio/AudioManager.h"
#include "vocabulary/StringFormatter.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/render/Text.h"
#include "presentation/ImageAnim.h"
#include "presentation/UISpriteContainer.h"

namespace df {

void UIRequirementUnit::SetRequirement(RequirementType _type, int _limit) {
  const UISpriteContainer* pictures = UISpriteContainer::Instance();
  const auto index = static_cast<size_t>(_type);
  // The type is used as an index into the icon list. A type past its end leaves the icon as it
  // was, but the count and limit below are still set.
  if (m_Icon != nullptr && pictures != nullptr && index < pictures->m_RequirementIcons.size()) {
    m_Icon->m_Sprite = pictures->m_RequirementIcons[index];
    m_Icon->SetNativeSize();
  }
  m_CurValue = 0;
  m_Limit = _limit;
  RefreshProgressData(_limit <= 0);
}

void UIRequirementUnit::RefreshProgressData(bool _completed) {
  if (m_Text == nullptr) return;
  const std::string limit = StringFormatter::CurrencyFormat(m_Limit);
  if (_completed) {
    m_Text->m_Color = m_CompleteColor;
    m_Text->SetText(limit + "/" + limit);
  } else {
    m_Text->m_Color = Color::White();
    m_Text->SetText(StringFormatter::CurrencyFormat(m_CurValue) + "/" + limit);
  }
}

void UIRequirementUnit::DoJazzyFX() {
  if (m_BGAnim != nullptr) m_BGAnim->Play(1);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(SFXID::SOUL_COLLECTED, 1.0f);
}

void UIRequirementUnit::SetScale(float _scale) { GetNode()->SetLocalScale({_scale, _scale, _scale}); }

void UIRequirementUnit::AddValue(int _value) {
  m_CurValue += _value;
  RefreshProgressData(m_CurValue >= m_Limit);
}

void UIRequirementUnit::SetValue(int _value) {
  m_CurValue = _value;
  RefreshProgressData(m_CurValue >= m_Limit);
}

void UIRequirementUnit::SetMaxValue() {
  m_CurValue = m_Limit;
  RefreshProgressData(true);
}

}  // namespace df
