#pragma once
// FuelMachineInfo: the price label of the seer's dispenser — a background that shows whether the
// player can afford a crystal ball, a coin icon and the price.

#include "platform/scene/Component.h"

namespace df {

class Image;
class Text;

class FuelMachineInfo : public Component {
 public:
  Image* m_BG = nullptr;
  Image* m_Icon = nullptr;
  Text* m_Info = nullptr;

  /// The price, as plain money.
  void SetInfo(int _info);
  /// Background, icon and label on or off.
  void ShowInfo(bool _show);
  /// Background: the affordable look (true) or the inactive one.
  void UpdateState(bool _active);
};

}  // namespace df
