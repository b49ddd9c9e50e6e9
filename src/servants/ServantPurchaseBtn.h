#pragma once
// ServantPurchaseBtn: the price tag of a machine that is not bought in this stage. It only
// displays; the press that buys the machine goes to the machine's drag zone.

#include <vector>

#include "platform/scene/Component.h"

namespace df {

class Image;
class Text;
struct Sprite;

class ServantPurchaseBtn : public Component {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// The tag's pictures; the first one is the background.
  std::vector<Image*> m_Images;
  Text* m_Text = nullptr;
  /// Background while the price is affordable, and while it is not.
  const Sprite* m_ActiveBG = nullptr;
  const Sprite* m_InactiveBG = nullptr;

  /// Shows or hides the tag; the label shows _info in decimal, or nothing for -1.
  void Show(bool _show, int _info);
  /// The background shows whether the price is affordable; nothing else changes.
  void SetInteractable(bool _interactable);
  /// The tag is shown (its background image is enabled).
  bool IsShown() const;
};

}  // namespace df
