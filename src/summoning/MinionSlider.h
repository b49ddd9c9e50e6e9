#pragma once
// MinionSlider and MinionButtonController: the strip of minion buttons of the contractor popup,
// one button per summonable kind (index = MinionType). Each opening rebuilds it from the stage's
// availability flags: up to five usable kinds are spread evenly over the window, six or more
// form a strip that scrolls.

#include <cstdint>
#include <vector>

#include "vocabulary/GameTypes.h"
#include "platform/scene/Component.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/base/Math.h"

namespace df {

class Button;
class HorizontalLayoutGroup;
class Image;
class LayoutElement;
class MinionButtonController;
class Node;
class ScrollRect;
class UIPopup_ContractorPopup;

class MinionSlider : public Component {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// Found in the scene on the first frame when unset.
  UIPopup_ContractorPopup* m_UIPopup = nullptr;
  /// The buttons, index = MinionType (at most ten).
  std::vector<MinionButtonController*> m_SliderItems;
  /// The strip; Initialize sets its size.
  Node* m_SliderRect = nullptr;
  /// The visible window of the strip.
  Node* m_SlotHolderRect = nullptr;
  HorizontalLayoutGroup* m_SliderLayout = nullptr;
  ScrollRect* m_SliderElement = nullptr;
  float m_SliderVerticalSize = 80.0f;
  /// Width of one button.
  float m_MinionSize = 70.0f;
  float m_Separation = 5.0f;

  // --- run-time ------------------------------------------------------------------------------
  /// Width of the window, read on the first frame.
  float m_MinSliderHorizontalSize = 0.0f;
  /// Usable kinds in this stage.
  float m_ActiveMinions = 0.0f;
  Vector2 m_SliderSize;
  RectOffset m_SliderPadding;

  /// Statuses from the stage's availability, then the strip's padding, spacing, size and scroll.
  void Initialize();
  /// Status of the button of _minionID (Locked for a kind without a button).
  ItemStatus GetStatus(int _minionID) const;
  /// Shows the button of _itemID selected and every other one not.
  void SelectItem(int _itemID);
  /// Focuses _itemID in the popup.
  void OnItemClick(int _itemID, ItemStatus _status);

 protected:
  void Start() override;
};

class MinionButtonController : public Component {
 public:
  // --- authored ------------------------------------------------------------------------------
  /// The kind of this button.
  MinionType m_ItemID = MinionType::Generic;

  // --- found or set on the first frame -------------------------------------------------------
  /// The button's first child.
  Image* m_ButtonBG = nullptr;
  /// The button's second child.
  Image* m_IconImage = nullptr;
  Button* m_Button = nullptr;
  MinionSlider* m_SliderControl = nullptr;
  LayoutElement* m_LayoutElement = nullptr;
  Vector2 m_UnselectedSize{70.0f, 78.0f};
  Vector2 m_SelectedSize{72.0f, 80.0f};
  ItemStatus m_Status = ItemStatus::MAX;
  Vector2 m_OffscreenPosition{-100.0f, -40.0f};

  /// Usable: pressable, in the layout, shown. Anything else: out of the layout, off screen, hidden.
  void SetStatus(ItemStatus _status);
  /// The selected or the usable background, at its size.
  void ToggleSelection(bool _selected);
  ItemStatus GetStatus() const { return m_Status; }
  /// Its press: the popup focuses this kind.
  void OnClick();

 protected:
  void Start() override;

 private:
  void FindReferences();
};

}  // namespace df
