#include "servants/SacrificeMeter.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "presentation/ImageAnim.h"
#include "servants/ServantFear.h"
#include "vocabulary/StageRun.h"

namespace df {

void SacrificeMeter::Start() {
  if (m_Target == nullptr) m_Target = Scene::Find<ServantFear>();
  if (m_CanvasGroup == nullptr) m_CanvasGroup = GetInChildren<CanvasGroup>(true);
  if (m_Target == nullptr) return;
  // remove first: the meter joins each list once
  Unsubscribe();
  m_Target->OnUIVisibility().Add(Bind<&SacrificeMeter::HandleUIVisibility>(this));
  m_Target->OnFearCapacityChange().Add(Bind<&SacrificeMeter::HandleFearCapacityChange>(this));
  m_Target->OnSlotStatusChange().Add(Bind<&SacrificeMeter::HandleSlotStatusChange>(this));
  m_Target->OnSlotBroken().Add(Bind<&SacrificeMeter::HandleBrokenSlot>(this));
  m_Target->OnSacrificeInteractionChange().Add(Bind<&SacrificeMeter::HandleSacrificeInteractionChange>(this));
  m_Target->OnSacrificeProcess().Add(Bind<&SacrificeMeter::HandleSacrificeProcess>(this));
  // A stage set up before this first frame has already announced its capacity.
  ChangeSize(m_Target->Capacity());
}

void SacrificeMeter::OnDestroy() { Unsubscribe(); }

// Mirrors the Add calls in Start with the same bindings. A handler added there needs its Remove
// here, or the target would keep a binding to a destroyed meter.
void SacrificeMeter::Unsubscribe() {
  if (m_Target == nullptr) return;
  m_Target->OnUIVisibility().Remove(Bind<&SacrificeMeter::HandleUIVisibility>(this));
  m_Target->OnFearCapacityChange().Remove(Bind<&SacrificeMeter::HandleFearCapacityChange>(this));
  m_Target->OnSlotStatusChange().Remove(Bind<&SacrificeMeter::HandleSlotStatusChange>(this));
  m_Target->OnSlotBroken().Remove(Bind<&SacrificeMeter::HandleBrokenSlot>(this));
  m_Target->OnSacrificeInteractionChange().Remove(Bind<&SacrificeMeter::HandleSacrificeInteractionChange>(this));
  m_Target->OnSacrificeProcess().Remove(Bind<&SacrificeMeter::HandleSacrificeProcess>(this));
}

void SacrificeMeter::PlaceMarker(float _y) {
  if (m_MarkerRectT != nullptr) m_MarkerRectT->SetAnchoredPosition({0.0f, _y});
}

void SacrificeMeter::HandleUIVisibility(bool _visible, bool _instant) {
  if (_visible) PlaceMarker(m_MarkerOffsetY + GetHeight());
  SetVisible(_visible, _instant);
}

void SacrificeMeter::SetVisible(bool _visible, bool _instant) {
  m_IsVisible = _visible;
  if (_instant) {
    if (m_CanvasGroup != nullptr) m_CanvasGroup->m_Alpha = _visible ? 1.0f : 0.0f;
    return;
  }
  // Fades carry no run key: a newer fade does not stop an older one.
  StartRoutine(_visible ? DoAnimateAlpha(0.0f, 1.0f) : DoAnimateAlpha(1.0f, 0.0f));
}

void SacrificeMeter::HandleFearCapacityChange(int _capacity) { ChangeSize(_capacity); }

void SacrificeMeter::ChangeSize(int _capacity) {
  // Capacity is held between 1 and the number of slot frames: 0 gives 1, and 7 with 5 frames gives
  // 5. With no frames the minimum is 0, which the next check raises to 1.
  m_Size = _capacity <= 0 ? 1 : std::min(_capacity, static_cast<int>(m_Slots.size()));
  // No slot frame at all still shows one slot.
  if (m_Size <= 0) m_Size = 1;
  if (m_BackgroundRecT != nullptr) m_BackgroundRecT->SetSizeDelta({m_BackgroundRecT->SizeDelta().x, GetHeight()});
  PlaceMarker(m_MarkerOffsetY + GetHeight());
  for (size_t i = 0; i < m_Slots.size(); ++i) {
    if (m_Slots[i] != nullptr) m_Slots[i]->SetEnabled(static_cast<int>(i) < m_Size);
  }
}

// Ignores an index outside m_Faces or an empty entry, so callers pass slot numbers unchecked;
// m_Size follows m_Slots, and m_Faces may have another length.
void SacrificeMeter::PlayFace(int _index, SlotFaceAnimID _anim) {
  if (_index < 0 || static_cast<size_t>(_index) >= m_Faces.size() || m_Faces[static_cast<size_t>(_index)] == nullptr) {
    return;
  }
  m_Faces[static_cast<size_t>(_index)]->Play(_anim);
}

// A count of 3 plays only face index 2 and leaves the earlier faces as they are. Zero hides every
// face, and a negative count changes nothing.
void SacrificeMeter::HandleSlotStatusChange(int _count) {
  if (_count > 0) {
    PlayFace(_count - 1, Face);
    if (m_IconAnim != nullptr) m_IconAnim->Play(0);
  } else if (_count == 0) {
    for (int i = 0; i < static_cast<int>(m_Faces.size()); ++i) PlayFace(i, Hide);
    if (m_IconAnim != nullptr) m_IconAnim->Play(1);
  }
}

void SacrificeMeter::HandleBrokenSlot(int _index) {
  PlayFace(_index, Broken);
  if (m_IconAnim != nullptr) m_IconAnim->Play(0);
}

void SacrificeMeter::HandleSacrificeInteractionChange(bool _interactable) {
  for (Button* button : m_Buttons) {
    if (button == nullptr) continue;
    button->m_Interactable = _interactable;
    if (Image* image = button->Get<Image>()) image->m_RaycastTarget = _interactable;
  }
}

void SacrificeMeter::HandleSacrificeProcess() {
  if (m_IconAnim != nullptr) m_IconAnim->Play(1);
  StartRoutine(SacrificeProcess(StageRun::Current()));
}

Routine SacrificeMeter::SacrificeProcess(uint8_t _run) {
  // A stage left meanwhile (a retry, the next stage): its strikes, faces and fade stop here, so
  // nothing of it acts on the next stage's machine and meter.
  co_await WaitSeconds{m_SlotProcessDuration};
  for (int i = m_Size; i >= 1; --i) {
    if (StageRun::Current() != _run) co_return;
    StartRoutine(DoMoveMarker(GetHeight(i), GetHeight(i - 1)));
    const bool gore = m_Target != nullptr && m_Target->PoolCount() >= i;
    PlayFace(i - 1, gore ? Skull : Hide);
    if (m_Target != nullptr) m_Target->SmashGuillotine(i - 1, gore);
    co_await WaitSeconds{m_SlotProcessDuration};
  }
  co_await WaitSeconds{m_SlotProcessDuration};
  if (StageRun::Current() != _run) co_return;
  m_IsVisible = false;
  StartRoutine(DoAnimateAlpha(1.0f, 0.0f));
}

Routine SacrificeMeter::DoAnimateAlpha(float _from, float _to) {
  float t = 0.0f;
  float value = _from;
  // The exact comparison ends the loop because t is clamped: at 1 the value is _from + (_to -
  // _from), which is exact for the 0 and 1 passed here. A speed of 2 makes the fade last half a
  // second.
  while (value != _to) {
    co_await NextFrame{};
    t += Time::DeltaTime() * m_AlphaSpeed;
    value = _from + std::clamp(t, 0.0f, 1.0f) * (_to - _from);
    if (m_CanvasGroup != nullptr) m_CanvasGroup->m_Alpha = value;
  }
  if (m_CanvasGroup != nullptr) m_CanvasGroup->m_Alpha = _to;
}

Routine SacrificeMeter::DoMoveMarker(float _from, float _to) {
  float t = 0.0f;
  float value = _from;
  // The step ends when the curve reaches its end; a curve that never gets to 1 still ends
  // once the step's time is up.
  while (value != _to && t < 1.0f) {
    co_await NextFrame{};
    t += Time::DeltaTime() * m_MarkerSpeed;
    // The curve's result is clamped as well, so an overshooting curve cannot carry the marker past
    // either end of the step.
    value = _from + (_to - _from) * std::clamp(m_MarkerMoveCurve.Evaluate(std::clamp(t, 0.0f, 1.0f)), 0.0f, 1.0f);
    PlaceMarker(value);
  }
  // Lands exactly on the goal: a curve ending at 0.8 on a move from 100 to 50 stops at 60, and
  // this line sets 50.
  PlaceMarker(_to);
}

}  // namespace df
