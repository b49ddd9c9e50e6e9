/*
 * Coordinates the window animation, its content and the dimmer. Opening and closing start the
 * animation and the dimmer's fade together, and a fade still in progress refuses both. Switching
 * the content of an open window goes to the animation alone, so a fade does not block it.
 */
#include "presentation/Popup.h"

#include "platform/base/Log.h"
#include "platform/scene/Node.h"
#include "presentation/Dimmer.h"
#include "presentation/PopupAnimation.h"
#include "presentation/UIPopup.h"

namespace df {

void Popup::Start() {
  m_UI = GetInChildren<UIPopup>(true);
  // The references are set after the component is made, so the subscription of OnEnable may
  // have found no dimmer yet.
  SubscribeToDimmer();
}

void Popup::OnEnable() { SubscribeToDimmer(); }

void Popup::OnDisable() {
  if (m_Dimmer != nullptr) m_Dimmer->onClickCallback.Remove(Bind<&Popup::OnClick>(this));
}

void Popup::SubscribeToDimmer() {
  // A popup without m_ExitByClick does not subscribe, so OnClick's warning appears only if the
  // flag is cleared later or something else calls it.
  if (m_Dimmer == nullptr || !m_ExitByClick) return;
  // remove first: enabling and the first frame both subscribe
  m_Dimmer->onClickCallback.Remove(Bind<&Popup::OnClick>(this));
  m_Dimmer->onClickCallback.Add(Bind<&Popup::OnClick>(this));
}

bool Popup::DimmerFading() const { return m_Dimmer != nullptr && m_Dimmer->OnFade(); }

void Popup::Open() { Open(0, m_DefaultDim); }

void Popup::Open(int _dataID) { Open(_dataID, m_DefaultDim); }

void Popup::Open(int _contentID, float _maxDim) {
  if (DimmerFading()) return;
  m_CurContent = _contentID;
  if (m_Animation != nullptr) m_Animation->OpenPopup(_contentID);
  if (m_Dimmer != nullptr) m_Dimmer->FadeIn(_maxDim, m_FadeDuration);
  m_CurrentlyOpen = true;
}

void Popup::OpenContent(int _contentID) {
  if (!m_CurrentlyOpen) {
    Open(_contentID, m_DefaultDim);
    return;
  }
  if (m_Animation == nullptr) return;
  // Hides the panel of the animation's current layout, so it must come before the switch.
  m_Animation->CloseContent();
  m_CurContent = _contentID;
  // While a switch to this same content is pending, asking again does not restart the shrinking.
  if (_contentID != m_Animation->m_NextID) m_Animation->OpenContent(_contentID);
}

bool Popup::Close() {
  // Nothing has changed at this point, so the caller can simply try again later.
  if (DimmerFading()) return false;
  if (m_Animation != nullptr) m_Animation->ClosePopup();
  if (m_Dimmer != nullptr) m_Dimmer->FadeOut(m_FadeDuration);
  m_CurrentlyOpen = false;
  return true;
}

void Popup::CloseContent() {
  if (m_Animation != nullptr) m_Animation->CloseContent();
}

void Popup::OnClick() {
  if (m_ExitByClick) {
    Close();
  } else {
    Log::Warning("The dimmer was clicked but this popup is marked as ExitByClick = false");
  }
}

}  // namespace df
