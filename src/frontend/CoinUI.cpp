/*
 * Fills and toggles the parts of one counter, skipping absent ones; the income label is switched
 * apart from the rest.
 */
#include "frontend/CoinUI.h"

#include <string>

#include "vocabulary/StringFormatter.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"

namespace df {

void CoinUI::SetCoinValue(int _value) {
  if (m_CoinStackTxt != nullptr) m_CoinStackTxt->SetText(StringFormatter::CurrencyFormat(_value));
}

void CoinUI::SetCoinRatio(int _ratio) {
  if (m_CoinRatioTxt == nullptr) return;
  // A rate of 0 still reads "( +0 )"; hiding the label at that point is up to the caller, through
  // ShowRatio.
  m_CoinRatioTxt->SetText(_ratio < 0 ? std::string() : "( +" + std::to_string(_ratio) + " )");
}

void CoinUI::ShowRatio(bool _show) {
  if (m_CoinRatioTxt != nullptr) m_CoinRatioTxt->SetEnabled(_show);
}

void CoinUI::Show(bool _show) {
  if (m_CoinIcon != nullptr) m_CoinIcon->SetEnabled(_show);
  if (m_CoinStackTxt != nullptr) m_CoinStackTxt->SetEnabled(_show);
  if (m_Background != nullptr) m_Background->SetEnabled(_show);
}

}  // namespace df
