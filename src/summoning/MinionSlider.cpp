/*
 * Lays out a strip of minion buttons from the stage's availability flags and passes presses on to
 * the contractor popup. MinionSlider::Initialize gives each button its status, counts the usable
 * ones and derives padding, spacing, width and scroll mode from that count. A button's OnClick
 * reaches the popup through the slider's m_UIPopup, while SelectItem swaps the button backgrounds.
 * Missing references are looked up again on use, so the calls do not depend on Start having run.
 */
#include "summoning/MinionSlider.h"

#include <cmath>

#include "core/StageManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/render/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ScrollRect.h"
#include "presentation/UISpriteContainer.h"
#include "summoning/UIPopup_ContractorPopup.h"

namespace df {

// --- MinionSlider --------------------------------------------------------------------------------

void MinionSlider::Start() {
  if (m_UIPopup == nullptr) m_UIPopup = Scene::Find<UIPopup_ContractorPopup>();
  if (m_SlotHolderRect != nullptr) m_MinSliderHorizontalSize = m_SlotHolderRect->Size().x;
}

void MinionSlider::Initialize() {
  // The popup may be filled before this component's first frame.
  if (m_MinSliderHorizontalSize <= 0.0f && m_SlotHolderRect != nullptr) m_MinSliderHorizontalSize = m_SlotHolderRect->Size().x;
  const StageManager* rules = StageManager::Instance();
  int n = 0;
  for (size_t i = 0; i < m_SliderItems.size(); ++i) {
    MinionButtonController* item = m_SliderItems[i];
    if (item == nullptr) continue;
    // No stage manager, or a flag list shorter than the buttons, leaves the button locked.
    const bool available = rules != nullptr && i < rules->m_StageData.m_AvailableMinionsInStage.size() &&
                           rules->m_StageData.m_AvailableMinionsInStage[i];
    item->SetStatus(available ? ItemStatus::Usable : ItemStatus::Locked);
    if (available) ++n;
  }
  m_ActiveMinions = static_cast<float>(n);
  m_SliderSize.y = m_SliderVerticalSize;
  // Starts from the layout's own padding, so the sides not changed below survive the write-back.
  if (m_SliderLayout != nullptr) m_SliderPadding = m_SliderLayout->m_Padding;
  ScrollRect::MovementType movement = ScrollRect::MovementType::Clamped;
  if (n > 5) {
    m_SliderPadding.left = 0;
    if (m_SliderLayout != nullptr) m_SliderLayout->m_Spacing = m_Separation;
    // Six buttons of 70 with a separation of 5 need 6 * 70 + 5 * 5 = 445.
    m_SliderSize.x = static_cast<float>(n) * m_MinionSize + static_cast<float>(n - 1) * m_Separation;
    movement = ScrollRect::MovementType::Elastic;
  } else {
    // n buttons leave n + 1 gaps, counting both ends, so the divisor is at least 1 even with no
    // usable kind. A window of 400 with three buttons of 70 gives (400 - 210) / 4 = 47.5, cut to
    // 47. Spacing reuses the whole number so that it equals the left padding.
    const int gap = static_cast<int>((m_MinSliderHorizontalSize - static_cast<float>(n) * m_MinionSize) /
                                     static_cast<float>(n + 1));
    m_SliderPadding.left = gap;
    if (m_SliderLayout != nullptr) m_SliderLayout->m_Spacing = static_cast<float>(gap);
    // The strip is exactly as wide as the window, which leaves nothing to scroll.
    m_SliderSize.x = m_MinSliderHorizontalSize;
  }
  if (m_SliderElement != nullptr) m_SliderElement->m_MovementType = movement;
  if (m_SliderLayout != nullptr) m_SliderLayout->m_Padding = m_SliderPadding;
  if (m_SliderRect != nullptr) m_SliderRect->SetSizeDelta(m_SliderSize);
}

ItemStatus MinionSlider::GetStatus(int _minionID) const {
  if (_minionID < 0 || static_cast<size_t>(_minionID) >= m_SliderItems.size() ||
      m_SliderItems[static_cast<size_t>(_minionID)] == nullptr) {
    return ItemStatus::Locked;
  }
  return m_SliderItems[static_cast<size_t>(_minionID)]->GetStatus();
}

// An _itemID that matches no button, such as -1, deselects them all.
void MinionSlider::SelectItem(int _itemID) {
  for (size_t i = 0; i < m_SliderItems.size(); ++i) {
    if (m_SliderItems[i] != nullptr) m_SliderItems[i]->ToggleSelection(static_cast<int>(i) == _itemID);
  }
}

void MinionSlider::OnItemClick(int _itemID, ItemStatus /*_status*/) {
  if (m_UIPopup == nullptr) m_UIPopup = Scene::Find<UIPopup_ContractorPopup>();
  if (m_UIPopup != nullptr) m_UIPopup->SetupFocusedMinion(_itemID);
}

// --- MinionButtonController ------------------------------------------------------------------------

void MinionButtonController::Start() { FindReferences(); }

// Fills only the fields that are still null, so preset references win and repeated calls cost
// little. The child order matters: background first, icon second.
void MinionButtonController::FindReferences() {
  Node* node = GetNode();
  if (m_ButtonBG == nullptr && node->ChildCount() > 0) m_ButtonBG = node->Child(0)->Get<Image>();
  if (m_IconImage == nullptr && node->ChildCount() > 1) m_IconImage = node->Child(1)->Get<Image>();
  if (m_Button == nullptr) {
    m_Button = Get<Button>();
    if (m_Button != nullptr) {
      // Joined on the call that finds the button; removing first keeps one press from firing
      // twice.
      m_Button->onClick.Remove(Bind<&MinionButtonController::OnClick>(this));
      m_Button->onClick.Add(Bind<&MinionButtonController::OnClick>(this));
    }
  }
  if (m_SliderControl == nullptr) m_SliderControl = Scene::Find<MinionSlider>();
  if (m_LayoutElement == nullptr) m_LayoutElement = Get<LayoutElement>();
}

void MinionButtonController::SetStatus(ItemStatus _status) {
  // The slider can set a status before this button's own Start has run.
  FindReferences();
  m_Status = _status;
  const bool usable = _status == ItemStatus::Usable;
  if (m_Button != nullptr) m_Button->m_Interactable = usable;
  // A button that is not usable takes no place in the row, which matches the slider's gap sum
  // counting usable buttons alone. With the layout no longer placing it, it is moved off screen by
  // hand.
  if (m_LayoutElement != nullptr) m_LayoutElement->m_IgnoreLayout = !usable;
  if (!usable) GetNode()->SetAnchoredPosition(m_OffscreenPosition);
  if (m_ButtonBG != nullptr) m_ButtonBG->SetEnabled(usable);
  if (m_IconImage != nullptr) m_IconImage->SetEnabled(usable);
}

void MinionButtonController::ToggleSelection(bool _selected) {
  FindReferences();
  if (m_ButtonBG == nullptr) return;
  // Without the picture container the sprite stays, but the size below still shows the selection.
  if (const UISpriteContainer* pictures = UISpriteContainer::Instance()) {
    m_ButtonBG->m_Sprite = _selected ? pictures->m_SelectedBG : pictures->m_UsableBG;
  }
  m_ButtonBG->GetNode()->SetSizeDelta(_selected ? m_SelectedSize : m_UnselectedSize);
}

void MinionButtonController::OnClick() {
  FindReferences();
  if (m_SliderControl == nullptr) return;
  // Stores the popup in the slider, so the search is shared by all its buttons.
  if (m_SliderControl->m_UIPopup == nullptr) m_SliderControl->m_UIPopup = Scene::Find<UIPopup_ContractorPopup>();
  if (m_SliderControl->m_UIPopup != nullptr) m_SliderControl->m_UIPopup->SetupFocusedMinion(static_cast<int>(m_ItemID));
}

}  // namespace df
