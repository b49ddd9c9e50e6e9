#pragma once
// CoinUI: a counter of the head-up display — an icon, the amount held and, beside it, the income
// per tick ("( +3 )"). Used for the stage money and the faith points.

#include "platform/scene/Component.h"

namespace df {

class Image;
class Text;

class CoinUI : public Component {
 public:
  Image* m_CoinIcon = nullptr;
  Image* m_Background = nullptr;
  /// The amount.
  Text* m_CoinStackTxt = nullptr;
  /// The income label; may be absent.
  Text* m_CoinRatioTxt = nullptr;

  /// The amount, digits only.
  void SetCoinValue(int _value);
  /// The income label reads "( +r )"; a negative rate empties it.
  void SetCoinRatio(int _ratio);
  /// Shows or hides the income label.
  void ShowRatio(bool _show);
  /// Shows or hides icon, amount and background (not the income label).
  void Show(bool _show);
};

}  // namespace df
