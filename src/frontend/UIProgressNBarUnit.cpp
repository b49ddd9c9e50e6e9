#include "frontend/UIProgressNBarUnit.h"

#include "vocabulary/StringFormatter.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"

namespace df {

void UIProgressNBarUnit::Setup(int _current, int _limit) {
  m_CurValue = _current;
  m_Limit = _limit;
  Refresh(m_CurValue >= m_Limit);
}

void UIProgressNBarUnit::SetupValue(int _value) {
  m_CurValue = _value;
  Refresh(m_CurValue >= m_Limit);
}

void UIProgressNBarUnit::Refresh(bool _completed) {
  if (m_Text != nullptr) {
    m_Text->m_Color = _completed ? m_CompleteColor : Color::White();
    m_Text->SetText(StringFormatter::CurrencyFormat(_completed ? m_Limit : m_CurValue));
  }
  // A limit of 0 or less is complete at once, so the division below never sees it.
  if (m_Bar != nullptr) m_Bar->SetFillAmount(_completed ? 1.0f : static_cast<float>(m_CurValue) / static_cast<float>(m_Limit));
}

}  // namespace df
