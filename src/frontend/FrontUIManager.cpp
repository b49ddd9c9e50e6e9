/*
 * Shows and hides the floating buttons, the options and credits popups and the dimmer behind them.
 * ShowOptions refreshes the sound icons and starts a coroutine that orders popup, button and fade,
 * while m_Key lets the newest request end a fade that is still running. Arrow calls are passed on
 * to SideArrows, sound toggles to AudioManager and the language to LanguageManager.
 */
#include "frontend/FrontUIManager.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "frontend/SideArrows.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "text/LanguageManager.h"

namespace df {

void FrontUIManager::ShowGroup(CanvasGroup* _group, bool _show) {
  if (_group == nullptr) return;
  _group->m_Alpha = _show ? 1.0f : 0.0f;
  _group->m_Interactable = _show;
  _group->m_BlocksRaycasts = _show;
}

void FrontUIManager::ShowButtons(bool _show) {
  ShowGroup(m_OptionButton, _show);
  ShowSideArrowButtons(_show);
}

void FrontUIManager::ShowSideArrowButtons(bool _show) {
  if (m_Arrows != nullptr) m_Arrows->ShowSideArrowButtons(_show);
}

void FrontUIManager::ToggleNavigationButtons(int _target) {
  if (m_Arrows != nullptr) m_Arrows->ToggleNavigationButtons(_target);
}

// Without side arrows the answer is true, the same as for disabled ones.
bool FrontUIManager::IsArrowButtonsDisabled() const { return m_Arrows == nullptr || m_Arrows->IsArrowButtonsDisabled(); }

void FrontUIManager::ShowOptions(bool _show) {
  if (const AudioManager* audio = AudioManager::Instance()) {
    if (m_MusicIcon != nullptr) m_MusicIcon->m_Sprite = audio->IsMusicMuted() ? m_MusicOff : m_MusicOn;
    if (m_SFXIcon != nullptr) m_SFXIcon->m_Sprite = audio->IsSFXMuted() ? m_SFXOff : m_SFXOn;
  }
  StartRoutine(OptionsCoroutine(_show));
}

Routine FrontUIManager::OptionsCoroutine(bool _show) {
  // Each run raises m_Key, so an older run finds its key outdated after its next frame wait and
  // leaves the dimmer to the newer one.
  const uint8_t key = ++m_Key;
  // Closing removes the popup and brings the button back before the fade; opening does the reverse
  // only after the dimmer is full.
  if (!_show) {
    ShowOptionsPopup(false);
    ShowGroup(m_OptionButton, true);
  }
  // The dimmer: a full fade takes 0.5 s of scaled time, its first step in this frame.
  if (m_Dimmer != nullptr) {
    // A fade starts from its end value, even when an interrupted one left the alpha in between.
    m_Dimmer->m_Alpha = _show ? 0.0f : 1.0f;
    // The dimmer takes input from the start of the opening and gives it up only when the closing
    // fade is done.
    if (_show) {
      m_Dimmer->m_Interactable = true;
      m_Dimmer->m_BlocksRaycasts = true;
    }
    while ((_show && m_Dimmer->m_Alpha < 1.0f) || (!_show && m_Dimmer->m_Alpha > 0.0f)) {
      const float step = 2.0f * static_cast<float>(Time::DeltaTime());
      // With frames of 0.02 s the step is 0.04, about 25 steps for a full fade. The clamp lands
      // exactly on 0 or 1, which ends the loop.
      m_Dimmer->m_Alpha = std::clamp(m_Dimmer->m_Alpha + (_show ? step : -step), 0.0f, 1.0f);
      co_await EndOfFrame{};
      if (key != m_Key) co_return;  // a newer request took over
    }
    if (!_show) {
      m_Dimmer->m_Interactable = false;
      m_Dimmer->m_BlocksRaycasts = false;
    }
  }
  if (_show) {
    ShowGroup(m_OptionButton, false);
    ShowOptionsPopup(true);
  }
}

void FrontUIManager::ShowCredits(bool _show) {
  // Both events are raised: opening the credits reports false to the options listeners, then true
  // to the credits listeners.
  ShowOptionsPopup(!_show);
  ShowCreditsPopup(_show);
}

void FrontUIManager::ToggleMusic() {
  AudioManager* audio = AudioManager::Instance();
  if (audio == nullptr) return;
  const bool muted = audio->ToggleMusicButton();
  if (m_MusicIcon != nullptr) m_MusicIcon->m_Sprite = muted ? m_MusicOff : m_MusicOn;
}

void FrontUIManager::ToggleSFX() {
  AudioManager* audio = AudioManager::Instance();
  if (audio == nullptr) return;
  const bool muted = audio->ToggleSFXButton();
  if (m_SFXIcon != nullptr) m_SFXIcon->m_Sprite = muted ? m_SFXOff : m_SFXOn;
}

void FrontUIManager::LanguangeClick(int _language) {
  if (LanguageManager* texts = LanguageManager::Instance()) texts->SetLanguage(_language);
}

void FrontUIManager::ShowOptionsPopup(bool _show) {
  OnDisplayingOptions.Raise(_show);
  ShowGroup(m_OptionsPopup, _show);
  // The compact layout is applied at each showing; hiding leaves position and size alone.
  if (!_show) return;
  if (m_OptionsBtnsRoot != nullptr) m_OptionsBtnsRoot->SetAnchoredPosition({0.0f, m_OptionsCompactPos});
  if (m_OptionsPopupBG != nullptr) m_OptionsPopupBG->SetSizeDelta({m_OptionsCompactSize, m_OptionsCompactSize});
}

void FrontUIManager::ShowCreditsPopup(bool _show) {
  OnDisplayingCredits.Raise(_show);
  ShowGroup(m_CreditsPopup, _show);
}

}  // namespace df
