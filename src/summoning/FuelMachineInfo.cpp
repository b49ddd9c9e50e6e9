/*
 * Writes the price text, switches the label's parts together and swaps its background; an unset
 * part is skipped.
 */
#include "summoning/FuelMachineInfo.h"

#include "vocabulary/StringFormatter.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "presentation/UISpriteContainer.h"

namespace df {

void FuelMachineInfo::SetInfo(int _info) {
  if (m_Info != nullptr) m_Info->SetText(StringFormatter::CurrencyFormat(_info));
}

void FuelMachineInfo::ShowInfo(bool _show) {
  if (m_BG != nullptr) m_BG->SetEnabled(_show);
  if (m_Icon != nullptr) m_Icon->SetEnabled(_show);
  if (m_Info != nullptr) m_Info->SetEnabled(_show);
}

void FuelMachineInfo::UpdateState(bool _active) {
  const UISpriteContainer* pictures = UISpriteContainer::Instance();
  // Entry 0 is the affordable picture, entry 1 the inactive one; a shorter list keeps the old
  // background.
  const size_t i = _active ? 0 : 1;
  if (m_BG != nullptr && pictures != nullptr && i < pictures->m_DispenserBG.size()) {
    m_BG->m_Sprite = pictures->m_DispenserBG[i];
  }
}

}  // namespace df
