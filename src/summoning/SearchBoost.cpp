/*
 * Runs the boost mini-game as a sequence of layers. Initialize picks a layout and opens layer 0,
 * and each press goes through Validate: a hit moves on a layer, a miss goes back one and starts a
 * penalty wait. Clearing the last layer raises OnBoostSucceededCallback. m_Interactable admits one
 * press per started layer, and m_CooldownKey lets an outdated penalty wait end without effect.
 */
#include "summoning/SearchBoost.h"

#include "audio/AudioManager.h"
#include "core/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/render/Image.h"
#include "platform/base/Log.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/base/Random.h"
#include "presentation/ImageAnim.h"
#include "summoning/SummoningShared.h"
#include "summoning/BoostGear.h"
#include "summoning/Vessel.h"

namespace df {

using summoning::PlayAnim;
using summoning::StageOn;

namespace {

void Sfx(SFXID _id) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(_id, 1.0f);
}

}  // namespace

// Answers 0 while no valid layout is chosen.
int SearchBoost::LayerCount() const {
  if (m_RandomDataIdx < 0 || static_cast<size_t>(m_RandomDataIdx) >= m_BoostData.size()) return 0;
  return static_cast<int>(m_BoostData[static_cast<size_t>(m_RandomDataIdx)].m_LayerInfo.size());
}

Vessel* SearchBoost::VesselAt(int _layer) const {
  if (_layer < 0 || static_cast<size_t>(_layer) >= m_LayerVessels.size()) return nullptr;
  return m_LayerVessels[static_cast<size_t>(_layer)];
}

void SearchBoost::Setup(bool _activeThisStage) {
  if (m_PipeAnim != nullptr && m_PipeAnim->m_PipeImage != nullptr) m_PipeAnim->m_PipeImage->SetEnabled(_activeThisStage);
  if (m_Gear != nullptr) m_Gear->Show(false);
}

void SearchBoost::Initialize(bool _fromScratch) {
  m_Layer = 0;
  if (m_BoostData.empty()) {
    // Without a layout there is nothing to play: the round goes on without the game.
    Log::Error("SearchBoost: no boost layout is authored; the mini-game stays closed");
    return;
  }
  m_RandomDataIdx = Random::Range(0, static_cast<int>(m_BoostData.size()));
  // From scratch, the root animation, a 0.25 s wait, the background and another 0.25 s wait come
  // before the first layer; otherwise play opens at once.
  if (_fromScratch) {
    if (m_RootAnim != nullptr) m_RootAnim->Play(1);
    StartRoutine(DelayBeforeShow(0.25f));
  } else {
    StartNewLayer(true);
    Show(true);
  }
  m_Initialized = true;
}

Routine SearchBoost::DelayBeforeShow(float _delay) {
  co_await WaitSeconds{_delay};
  // The stage can end during either wait, so it is tested again after each one.
  if (StageOn() && m_BGAnim != nullptr) m_BGAnim->Play(1);
  co_await WaitSeconds{_delay};
  if (StageOn()) {
    StartNewLayer(true);
    Show(true);
  }
}

// After a hit _resetPos is false and the pointer sweeps on from where it stopped; an opening or a
// served penalty sends it back to its start.
void SearchBoost::StartNewLayer(bool _resetPos) {
  if (m_Gear != nullptr && static_cast<size_t>(m_RandomDataIdx) < m_BoostData.size()) {
    m_Gear->Initialize(m_BoostData[static_cast<size_t>(m_RandomDataIdx)], m_Layer, _resetPos);
    m_Gear->Play();
  }
  m_Interactable = true;
}

void SearchBoost::OnClick() { Validate(); }

void SearchBoost::Validate() {
  if (!m_Interactable) return;
  // Closed before judging, so further presses are ignored until StartNewLayer opens the game
  // again.
  m_Interactable = false;
  const bool hit = m_Gear != nullptr && m_Gear->StopNCheck();
  if (!hit) {
    // Raised before the routine starts, so the new wait carries the current key and any earlier
    // one is out of date.
    ++m_CooldownKey;
    if (m_Gear != nullptr) {
      m_Gear->PlayNegativeFX();
      m_Gear->Stop();
    }
    Sfx(SFXID::BOOST_FAIL);
    // The layer stepped back to must be played again, so its vessel goes out: a miss on layer 2
    // returns to layer 1 and darkens vessel 1. Layer 0 is the floor.
    m_Layer = m_Layer - 1 < 0 ? 0 : m_Layer - 1;
    // On layer 0 this puts out the unlit first vessel too: the explosion shows the miss.
    if (Vessel* vessel = VesselAt(m_Layer)) vessel->TurnOn(false);
    StartRoutine(WaitForPenaltyCooldown(m_CooldownKey));
    return;
  }
  if (m_Gear != nullptr) m_Gear->PlayPositiveFX();
  if (Vessel* vessel = VesselAt(m_Layer)) vessel->TurnOn(true);
  Sfx(SFXID::BOOST_SUCCESS);
  ++m_Layer;
  // With three layers, a hit on layer 2 makes m_Layer 3, which fails this test and ends the game
  // as a success.
  if (m_Layer < LayerCount()) {
    StartNewLayer(false);
    return;
  }
  m_Interactable = false;
  if (m_Gear != nullptr) m_Gear->Show(false);
  if (m_PipeAnim != nullptr) m_PipeAnim->PlayBoostFX();
  OnBoostSucceededCallback.Raise();
}

// _key is a copy taken at the miss. If ForcedStop or a newer miss has raised m_CooldownKey during
// the second, the layer is not restarted.
Routine SearchBoost::WaitForPenaltyCooldown(uint8_t _key) {
  co_await WaitSeconds{1.0f};
  if (_key != m_CooldownKey) co_return;
  StartNewLayer(true);
}

void SearchBoost::Close(bool _gameover) {
  // Makes a repeated Close, or one without an opened game, do nothing.
  if (!m_Initialized) return;
  m_Initialized = false;
  TurnVesselsOff();
  Show(false);
  if (_gameover) {
    if (m_BGAnim != nullptr) m_BGAnim->Play(0);
    if (m_RootAnim != nullptr) m_RootAnim->Play(0);
  } else {
    // Reverses the opening order: the background leaves after 0.25 s, the root 0.25 s later.
    StartRoutine(DelayBeforeHide(0.25f));
  }
}

Routine SearchBoost::DelayBeforeHide(float _delay) {
  co_await WaitSeconds{_delay};
  if (m_BGAnim != nullptr) m_BGAnim->Play(0);
  co_await WaitSeconds{_delay};
  if (m_RootAnim != nullptr) m_RootAnim->Play(0);
}

// Freezes play but leaves the panel visible; Close does the hiding. Raising the key matters
// because a pending penalty wait would otherwise start the layer again and accept presses.
void SearchBoost::ForcedStop() {
  m_Interactable = false;
  ++m_CooldownKey;
  if (m_Gear != nullptr) {
    m_Gear->Stop();
    m_Gear->ClearErrorFeedback();
  }
}

void SearchBoost::SetButtonInteractable(bool _interactable) {
  if (m_BoostButton == nullptr) return;
  m_BoostButton->m_Interactable = _interactable;
  if (Image* target = m_BoostButton->Get<Image>()) target->m_RaycastTarget = _interactable;
}

void SearchBoost::PlayBoostParticles() {
  if (m_SeerBoostParticles != nullptr) m_SeerBoostParticles->Play(true);
}

// Drains the vessels instead of calling TurnOn(false), which Validate uses to show a miss.
void SearchBoost::TurnVesselsOff() {
  for (Vessel* vessel : m_LayerVessels) {
    if (vessel != nullptr) vessel->Drain();
  }
}

void SearchBoost::Show(bool _show) {
  if (m_Gear != nullptr) m_Gear->Show(_show);
  for (Vessel* vessel : m_LayerVessels) {
    if (vessel != nullptr) vessel->Show(_show);
  }
}

}  // namespace df
