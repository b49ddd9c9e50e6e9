#include "audience/DragNDropManager.h"

#include "audience/AudienceManager.h"
#include "audience/DragInfoUnit.h"
#include "audience/DropTarget.h"
#include "audio/AudioManager.h"
#include "audio/Haptics.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "presentation/UISpriteContainer.h"
#include "text/AccessibilityOptions.h"

namespace df {

namespace {

/// Entry _kind of a picture table by minion kind; a robot hides behind entry 0.
const Sprite* KindPicture(const UISpriteContainer::Sprites& _table, int _kind) {
  const int idx = _kind == static_cast<int>(MinionType::Terminator) ? 0 : _kind;
  return idx >= 0 && static_cast<size_t>(idx) < _table.size() ? _table[static_cast<size_t>(idx)] : nullptr;
}

}  // namespace

void DragNDropManager::Awake() {
  s_Instance.Set(this);
  if (m_MinionCursor != nullptr) m_MinionCursor->SetEnabled(false);
  if (m_RefusedMark != nullptr) m_RefusedMark->SetEnabled(false);
}

void DragNDropManager::OnDestroy() {
  if (s_Instance.Get() == this) s_Instance.Set(nullptr);
}

void DragNDropManager::OnClick(int _minionID) {
  AudienceManager* audience = AudienceManager::Instance();
  if (audience == nullptr) return;
  if (AccessibilityOptions::TapToCarry() && m_CarryFrame != Time::FrameCount()) {
    if (m_OnDrag && m_TapCarry) {
      // A tap on a slot is a tap away from the machines: the carried minion goes back.
      PutBack();
    } else if (!m_OnDrag && !audience->NotAvailable(_minionID)) {
      InitDrag(_minionID);
      if (m_OnDrag) {
        m_TapCarry = true;
        m_CarryFrame = Time::FrameCount();
        // No finger hovers a machine while a tap carry waits: every machine shows its info.
        for (int id = 0; id < ServantIds::kCount; ++id) {
          if (DragInfoUnit* info = InfoOf(id); info != nullptr && InfoAvailable(id)) info->Show(true);
        }
      }
      return;
    }
  }
  audience->SelectMinion(_minionID, false);
}

void DragNDropManager::TapZone(int _servantID) {
  if (!m_OnDrag || !m_TapCarry || m_CarryFrame == Time::FrameCount()) return;
  const AudienceManager* audience = AudienceManager::Instance();
  if (audience != nullptr && audience->MinionSelected() != m_CurMinion) {
    // The machine's own press already acted on the minion (a machine for sale takes the tap).
    ClearDrag();
    m_OnDrag = false;
    return;
  }
  EndDrag(_servantID);
}

void DragNDropManager::PutBack() {
  if (AudienceManager* audience = AudienceManager::Instance(); audience != nullptr && audience->MinionSelected() == m_CurMinion) {
    audience->ReleaseMinionSelection(true);
  }
  ClearDrag();
  PlayDragEnd();
  m_OnDrag = false;
}

void DragNDropManager::InitDrag(int _minionID) {
  AudienceManager* audience = AudienceManager::Instance();
  if (m_OnDrag || audience == nullptr || audience->NotAvailable(_minionID)) return;
  FillMinionInfo(_minionID);
  ShowAllInfo(false);
  m_CurMinion = _minionID;
  if (m_MinionCursor != nullptr) {
    if (const UISpriteContainer* pictures = UISpriteContainer::Instance()) {
      m_MinionCursor->m_Sprite = KindPicture(pictures->m_Souls, audience->RetrieveMinionID(_minionID));
    }
    m_MinionCursor->SetNativeSize();
    m_MinionCursor->SetEnabled(true);
    PlaceCursor();
  }
  if (m_CursorParticles != nullptr) {
    m_CursorParticles->Clear(true);
    m_CursorParticles->Play(true);
  }
  audience->SelectMinion(_minionID, true);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayLoopSFX(LoopSFXID::MINION_DRAG_LOOP);
  m_OnDrag = true;
}

void DragNDropManager::FillMinionInfo(int _minionID) {
  const AudienceManager* audience = AudienceManager::Instance();
  const UISpriteContainer* pictures = UISpriteContainer::Instance();
  const int kind = audience->RetrieveMinionID(_minionID);

  m_FortuneInfoAvailable = audience->ShouldDisplayMoney();
  if (m_FortuneInfoAvailable && m_FortuneInfo != nullptr) m_FortuneInfo->SetData(audience->GetMoneyToGive(_minionID));

  // Set afresh on every drag, for every kind: an obstacle shows its own picture (its blood is
  // waste, counted for no requirement), never the icon left by the previous drag.
  m_FearInfoAvailable = audience->ShouldDisplayBlood();
  if (m_FearInfoAvailable && m_FearInfo != nullptr) {
    m_FearInfo->SetData(audience->GetBloodToGive(_minionID));
    if (pictures != nullptr) m_FearInfo->SetIcon(KindPicture(pictures->m_MiniMinions, kind));
  }

  m_FaithInfoAvailable = audience->ShouldDisplayFaithPts(_minionID);
  if (m_FaithInfoAvailable && m_FaithPtsInfo != nullptr) m_FaithPtsInfo->SetData(-audience->GetFaithPtsCost(_minionID));
}

DragInfoUnit* DragNDropManager::InfoOf(int _servantID) const {
  switch (_servantID) {
    case ServantIds::kFortune:
      return m_FortuneInfo;
    case ServantIds::kFaith:
      return m_FaithPtsInfo;
    case ServantIds::kFear:
      return m_FearInfo;
    default:
      return nullptr;
  }
}

bool DragNDropManager::InfoAvailable(int _servantID) const {
  switch (_servantID) {
    case ServantIds::kFortune:
      return m_FortuneInfoAvailable;
    case ServantIds::kFaith:
      return m_FaithInfoAvailable;
    case ServantIds::kFear:
      return m_FearInfoAvailable;
    default:
      return false;
  }
}

void DragNDropManager::ShowAllInfo(bool _show) {
  for (DragInfoUnit* info : {m_FortuneInfo, m_FaithPtsInfo, m_FearInfo}) {
    if (info != nullptr) info->Show(_show);
  }
}

void DragNDropManager::PointerEnter(int _servantID) {
  if (!m_OnDrag || _servantID < 0 || _servantID >= ServantIds::kCount) return;
  if (DropTarget* servant = Seam<DropTarget>::Get(_servantID)) servant->OnPointerEnter();
  if (DragInfoUnit* info = InfoOf(_servantID); info != nullptr && InfoAvailable(_servantID)) info->Show(true);
}

void DragNDropManager::PointerExit(int _servantID) {
  if (!m_OnDrag || _servantID < 0 || _servantID >= ServantIds::kCount) return;
  if (DropTarget* servant = Seam<DropTarget>::Get(_servantID)) servant->OnPointerExit();
  if (m_TapCarry) return;  // a tap carry keeps every machine's info up
  if (DragInfoUnit* info = InfoOf(_servantID)) info->Show(false);
}

void DragNDropManager::EndDrag(int _servantID) {
  if (!m_OnDrag) return;
  m_SuccessfulDrop = false;
  AudienceManager* audience = AudienceManager::Instance();
  const bool stillCarried = audience != nullptr && audience->MinionSelected() == m_CurMinion;
  DropTarget* servant = Seam<DropTarget>::Get(_servantID);
  if (stillCarried && servant != nullptr) servant->OnClick(0);
  // A zone with no machine refuses, and so does a machine that neither took the minion nor let
  // it go: the minion goes back to idle instead of staying in the hand.
  if (!m_SuccessfulDrop && audience != nullptr && audience->MinionSelected() == m_CurMinion) {
    audience->ReleaseMinionSelection(true);
  }
  ClearDrag();
  if (!m_SuccessfulDrop) {
    PlayDragEnd();
    ShowRefused();
    Haptics::Play(HapticID::Refused);
  }
  m_OnDrag = false;
}

void DragNDropManager::ShowRefused() {
  if (m_RefusedMark == nullptr) return;
  PlaceCursor();  // the hidden cursor goes to the pointer, where the drop was refused
  if (m_MinionCursor != nullptr) m_RefusedMark->GetNode()->SetPosition(m_MinionCursor->GetNode()->Position());
  m_RefusedMark->SetEnabled(true);
  m_RefusedUntil = Time::Now() + m_RefusedShowTime;
}

void DragNDropManager::Update() {
  if (m_RefusedMark != nullptr && m_RefusedMark->IsEnabled() && Time::Now() >= m_RefusedUntil) m_RefusedMark->SetEnabled(false);
  if (!m_OnDrag) return;
  AudienceManager* audience = AudienceManager::Instance();
  // The carried minion left the hand without a drop (it died, or the stage ended): the drag ends.
  if (audience == nullptr || audience->MinionSelected() != m_CurMinion) {
    ClearDrag();
    PlayDragEnd();
    m_OnDrag = false;
    return;
  }
  if (m_TapCarry) {
    PlaceCursor();
    // Released this frame, and neither a machine nor a slot took the tap: a tap elsewhere.
    const bool released = Input::TouchCount() > 0 && !Input::AnyPointerHeld();
    if (released && m_CarryFrame != Time::FrameCount()) PutBack();
    return;
  }
  if (Input::TouchCount() > 0) {
    PlaceCursor();
    return;
  }
  // The finger came up outside every machine: the minion goes back.
  PutBack();
}

void DragNDropManager::PlaceCursor() {
  if (m_MinionCursor == nullptr) return;
  const Vector2 screen = Input::PointerPosition();
  // Without a camera the cursor lives on a screen canvas, whose units are the reference canvas's.
  const Vector2 canvas = Screen::ScreenToCanvas(screen);
  Vector3 world = m_Cam != nullptr ? m_Cam->ScreenToWorldPoint(Vector3{screen.x, screen.y, 0.0f})
                                   : Vector3{canvas.x, canvas.y, 0.0f};
  world.z = m_CursorDepth;
  m_MinionCursor->GetNode()->SetPosition(world);
}

void DragNDropManager::ClearDrag() {
  m_TapCarry = false;
  if (m_MinionCursor != nullptr) m_MinionCursor->SetEnabled(false);
  if (m_CursorParticles != nullptr) m_CursorParticles->Stop(true);
  ShowAllInfo(false);
  if (AudioManager* audio = AudioManager::Instance()) audio->StopLoopSFX(LoopSFXID::MINION_DRAG_LOOP);
}

void DragNDropManager::PlayDragEnd() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(SFXID::MINION_DRAG_END, 1.0f);
}

}  // namespace df
