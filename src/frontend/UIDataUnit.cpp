#include "frontend/UIDataUnit.h"

#include "vocabulary/StringFormatter.h"
#include "platform/render/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/render/Text.h"

namespace df {

void UIDataUnit::Start() { FindLayoutElement(); }

LayoutElement* UIDataUnit::FindLayoutElement() {
  // Looked up once: a unit shown or hidden before its first frame must already leave its layout.
  if (!m_LayoutLookedUp) {
    m_LayoutLookedUp = true;
    if (m_LayoutElement == nullptr) m_LayoutElement = Get<LayoutElement>();
  }
  return m_LayoutElement;
}

void UIDataUnit::SetData(int _value) {
  if (m_Text != nullptr) m_Text->SetText(StringFormatter::CurrencyFormat(_value));
}

void UIDataUnit::Show(bool _show) {
  m_Visible = _show;
  if (m_Icon != nullptr) m_Icon->SetEnabled(_show);
  if (m_Text != nullptr) m_Text->SetEnabled(_show);
  if (m_Background != nullptr) m_Background->SetEnabled(_show);
  if (LayoutElement* layout = FindLayoutElement()) layout->m_IgnoreLayout = !_show;
}

}  // namespace df
