#pragma once
// FrontUIManager: the buttons that float over the map — the options button with its options
// popup (music and sound toggles, the three languages, credits), the credits popup, the dimmer
// behind both, and the side arrows that move the map between worlds (the map's SideArrows).
// Showing or hiding a group always sets its alpha, interactable and blocks-input together.

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingletonAsComponent.h"

namespace df {

class CanvasGroup;
class Image;
class Node;
class SideArrows;
struct Sprite;

class FrontUIManager : public Component {
 public:
  // --- authored --------------------------------------------------------------------------------
  CanvasGroup* m_OptionButton = nullptr;
  /// Full-screen dimmer behind the options and credits popups.
  CanvasGroup* m_Dimmer = nullptr;
  CanvasGroup* m_OptionsPopup = nullptr;
  CanvasGroup* m_CreditsPopup = nullptr;
  /// The map's side arrows (either of its arrows may be absent).
  SideArrows* m_Arrows = nullptr;
  Image* m_MusicIcon = nullptr;
  Image* m_SFXIcon = nullptr;
  const Sprite* m_MusicOn = nullptr;
  const Sprite* m_MusicOff = nullptr;
  const Sprite* m_SFXOn = nullptr;
  const Sprite* m_SFXOff = nullptr;
  Node* m_OptionsPopupBG = nullptr;
  Node* m_OptionsBtnsRoot = nullptr;
  float m_OptionsCompactPos = 20.0f;
  float m_OptionsCompactSize = 140.0f;

  /// The options popup is shown (true) or hidden (false).
  CallbackList<bool> OnDisplayingOptions;
  /// The credits popup is shown (true) or hidden (false).
  CallbackList<bool> OnDisplayingCredits;

  static FrontUIManager* Instance() { return s_Instance.Get(); }

  /// The options button and the side arrows.
  void ShowButtons(bool _show);
  /// Shown: the arrows of the world nearest to the map's bar; hidden: both.
  void ShowSideArrowButtons(bool _show);
  /// The arrows for world screen _target.
  void ToggleNavigationButtons(int _target);
  bool IsArrowButtonsDisabled() const;
  /// The toggles' icons follow the muted flags, then the dimmer and the popup come (or go).
  void ShowOptions(bool _show);
  /// Credits in place of the options popup (or back); the dimmer stays.
  void ShowCredits(bool _show);
  void ToggleMusic();
  void ToggleSFX();
  /// The language of every text, at once and stored (0 English, 1 Spanish, 2 French).
  void LanguangeClick(int _language);
  void ShowOptionsPopup(bool _show);
  void ShowCreditsPopup(bool _show);
  /// Shows or hides a group: alpha 1/0, interactable, blocks input.
  static void ShowGroup(CanvasGroup* _group, bool _show);

 protected:
  void Awake() override { s_Instance.Set(this); }
  void OnDestroy() override {
    if (s_Instance.Get() == this) s_Instance.Set(nullptr);
  }

 private:
  Routine OptionsCoroutine(bool _show);
  uint8_t m_Key = 0;

  static inline InstanceRef<FrontUIManager> s_Instance;
};

}  // namespace df
