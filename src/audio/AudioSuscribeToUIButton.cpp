/*
 * Connects a button's clicks to the effect player: Start subscribes Press, which passes the effect
 * and pitch to AudioManager.
 */
#include "audio/AudioSuscribeToUIButton.h"

#include "audio/AudioManager.h"
#include "platform/base/Random.h"
#include "platform/ui/Button.h"

namespace df {

void AudioSuscribeToUIButton::Start() {
  Button* button = Get<Button>();
  if (button == nullptr) return;
  button->onClick.Remove(Bind<&AudioSuscribeToUIButton::Press>(this));  // never twice
  button->onClick.Add(Bind<&AudioSuscribeToUIButton::Press>(this));
}

void AudioSuscribeToUIButton::Press() {
  // A draw of 0.75 gives 1 + (0.15 - 0.1) = 1.05.
  const float pitch = m_RandomPitch ? 1.0f + (Random::Value() * 0.2f - 0.1f) : 1.0f;
  if (AudioManager* manager = AudioManager::Instance()) manager->PlaySFX(m_SFXID, pitch);
}

}  // namespace df
