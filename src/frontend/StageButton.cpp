#include "frontend/StageButton.h"

#include "audio/AudioManager.h"
#include "frontend/MainUIController.h"
#include "frontend/NumberControl.h"
#include "frontend/SelectionIcon.h"
#include "navigation/UINavigation.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "presentation/ImagePulse.h"
#include "presentation/UISpriteContainer.h"

namespace df {

namespace {

// Looks at direct children only, in order, and stops at the first one with the name. If that child
// has no T the result is whatever Get gives for it; a later child of the same name is not tried.
template <class T>
T* InChild(const Node* _node, const char* _name) {
  for (int i = 0; i < _node->ChildCount(); ++i) {
    if (_node->Child(i)->Name() == _name) return _node->Child(i)->Get<T>();
  }
  return nullptr;
}

}  // namespace

void StageButton::FillReferences() {
  m_MedalIcon = InChild<Image>(GetNode(), "Medal_Icon");
  m_Number = InChild<NumberControl>(GetNode(), "Digits");
  m_BtnComp = GetNode()->Get<UIButton_Stage>();
  m_Pulse = InChild<ImagePulse>(GetNode(), "Pulse");
  m_LockIcon = InChild<Image>(GetNode(), "Lock");
  for (int i = 0; i < GetNode()->ChildCount(); ++i) {
    if (GetNode()->Child(i)->Name() == "WhyLocked") m_LockedTap = GetNode()->Child(i);
  }
}

void StageButton::Init(int _stage, int _world) {
  m_StageID = _stage;
  m_WorldID = _world;
  if (m_Number != nullptr) m_Number->SetNumber(_stage + 1);
}

void StageButton::SetInteractable(bool _interactable) {
  if (Button* button = GetNode()->Get<Button>()) button->m_Interactable = _interactable;
}

bool StageButton::IsInteractable() const {
  const Button* button = GetNode()->Get<Button>();
  return button != nullptr && button->IsInteractable();
}

void StageButton::Setup(StageBtnState _state, StageBtnMedal _medal) {
  switch (_state) {
    case StageBtnState::Current:
      if (m_MedalIcon != nullptr) m_MedalIcon->SetEnabled(false);
      if (m_Number != nullptr) m_Number->Show(true);
      SetInteractable(true);
      if (m_SelectedIcon != nullptr) {
        m_SelectedIcon->Show(MarkerPosition());
      }
      break;
    case StageBtnState::Unlocked:
      if (m_MedalIcon != nullptr) m_MedalIcon->SetEnabled(true);
      SetupMedal(_medal);
      if (m_Number != nullptr) m_Number->Show(true);
      SetInteractable(true);
      // Only when the marker shows this button: a stage won beyond a gap must not take the
      // marker off the gap, which is the world's next stage.
      if (m_SelectedIcon != nullptr && m_SelectedIcon->IsShownAt(MarkerPosition())) m_SelectedIcon->Hide();
      break;
    case StageBtnState::Locked:
      if (m_MedalIcon != nullptr) m_MedalIcon->SetEnabled(false);
      if (m_Number != nullptr) m_Number->Show(false);
      SetInteractable(false);
      break;
    default:
      return;
  }
  if (m_LockIcon != nullptr) m_LockIcon->SetEnabled(_state == StageBtnState::Locked);
  if (m_LockedTap != nullptr) m_LockedTap->SetActive(_state == StageBtnState::Locked);
}

void StageButton::OnLockedTap() {
  if (MainUIController* map = MainUIController::Instance()) map->ShowWhyLocked(*this);
}

// Setup uses this point both to place the marker and to recognise it later, so the two must agree.
// A button at (10, 20) with the offset 4 has its marker at (10, 24).
Vector2 StageButton::MarkerPosition() const {
  return GetNode()->AnchoredPosition() + Vector2{0.0f, m_SelectIconYOffset};
}

void StageButton::SetupMedal(StageBtnMedal _medal) {
  const UISpriteContainer* sprites = UISpriteContainer::Instance();
  const int medal = static_cast<int>(_medal);
  if (m_MedalIcon == nullptr || sprites == nullptr || medal < 0 ||
      medal >= static_cast<int>(sprites->m_MiniMedals.size())) {
    return;
  }
  m_MedalIcon->m_Sprite = sprites->m_MiniMedals[static_cast<size_t>(medal)];
}

void StageButton::OnClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->StopMusic();
  if (MainUIController* map = MainUIController::Instance()) map->StartGame(m_StageID, m_WorldID);
  if (m_Pulse != nullptr) m_Pulse->EmmitPulse(1);
}

void UIButton_Stage::Interact() {
  if (StageButton* stage = GetNode()->Get<StageButton>()) stage->OnClick();
}

}  // namespace df
