#pragma once
// Popup: a modal window — a frame that grows open and shrinks closed (PopupAnimation), content
// panels inside it, and a dimmer behind it that darkens the scene and can close the window when
// tapped. Everything runs on real time, so popups work at a time scale of 0.
//
// Calling order: get the content controller (m_UI), Setup(value, valueAux), Initialize(), then
// Open; close with Close() and go on only when it answers true. While the dimmer fades (0.3 s by
// default) both opening and closing are refused.

#include <cstdint>

#include "platform/scene/Component.h"

namespace df {

class Dimmer;
class PopupAnimation;
class UIPopup;

class Popup : public Component {
 public:
  // --- authored ------------------------------------------------------------------------------
  PopupAnimation* m_Animation = nullptr;
  /// The content controller; set on the first frame to the first one on the popup or below.
  UIPopup* m_UI = nullptr;
  Dimmer* m_Dimmer = nullptr;
  /// A tap on the dimmer closes the popup.
  bool m_ExitByClick = false;
  float m_FadeDuration = 0.3f;  ///< seconds of the dimmer's fades
  float m_DefaultDim = 0.7f;    ///< dimmer opacity when open

  // --- run-time ------------------------------------------------------------------------------
  int32_t m_CurContent = 0;
  bool m_CurrentlyOpen = false;

  /// Open(0, m_DefaultDim).
  void Open();
  /// Open(_dataID, m_DefaultDim).
  void Open(int _dataID);
  /// Opens the window with content _contentID and dims to _maxDim; ignored while the dimmer fades.
  void Open(int _contentID, float _maxDim);
  /// Opens with that content, or switches an open window to it.
  void OpenContent(int _contentID);
  /// Closes; false when refused because the dimmer is still fading.
  bool Close();
  /// Close() without a result (for button bindings).
  void PopupClose() { Close(); }
  /// Hides the current content panel; the window stays.
  void CloseContent();
  /// The dimmer was tapped: closes when m_ExitByClick, else logs a warning.
  void OnClick();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool DimmerFading() const;
  void SubscribeToDimmer();
};

}  // namespace df
