/*
 * Plays animations on a ring of image players, with two paths sharing one ring position. Emissions
 * take an explicit animation id and hook the player's end callback, which is passed on to this
 * emitter's listeners. Shows pick the id by the emitter type and add no end handler. A run key
 * ties a show series or loop to its latest start, while emission groups ignore it.
 */
#include "presentation/FeedbackImage.h"

#include "platform/base/Random.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "presentation/AnimFrameLibrary.h"
#include "presentation/ImageAnim.h"

namespace df {

void FeedbackImage::Start() { CountAnimations(); }

void FeedbackImage::CountAnimations() {
  // Stays at -1 when no table is found, so that PrepareShow counts again on the next show.
  m_MaxAnimations = -1;
  if (m_Particles.empty() || m_Particles[0] == nullptr) return;
  // The particle may not have run its first frame yet, so its table may still be unset.
  const AnimFrameLibrary* lib = m_Particles[0]->m_Library;
  if (lib == nullptr) lib = m_Particles[0]->Get<AnimFrameLibrary>();
  if (lib != nullptr) m_MaxAnimations = lib->AnimCount();
}

int FeedbackImage::NextParticle() {
  // The index moves before it is used: from 0 with three particles the order is 1, 2, 0.
  ++m_Count;
  if (m_Count >= static_cast<int>(m_Particles.size())) m_Count = 0;
  return m_Count;
}

void FeedbackImage::SetParticleVisible(ImageAnim* _particle, bool _visible) {
  // A player sets its renderer in its own Start, so before that the image is looked up on its
  // node.
  Image* image = _particle->m_Renderer != nullptr ? _particle->m_Renderer : _particle->Get<Image>();
  if (image != nullptr) image->SetEnabled(_visible);
}

void FeedbackImage::Emmit(int _idx) {
  if (m_Particles.empty()) return;
  ImageAnim* particle = m_Particles[static_cast<size_t>(NextParticle())];
  if (particle == nullptr) return;
  SetParticleVisible(particle, true);
  // A previous emission that has not reported yet hears its end now.
  if (!particle->m_AnimEndCallback.Empty()) particle->Dispose();
  // Added after Dispose has emptied the list; added earlier, the new handler would be raised at
  // once for the old animation.
  particle->m_AnimEndCallback.Add(Bind<&FeedbackImage::ParticleEnded>(this));
  particle->Play(_idx);
}

void FeedbackImage::ParticleEnded(int32_t _animID) { OnParticleAnimEnd.Raise(_animID); }

float FeedbackImage::EmmitGroup(int _idx, int _amount) {
  if (_amount <= 0) return 0.0f;
  StartRoutine(EmmitGroupLoop(_idx, _amount));
  // Three particles at 0.5 s give 2.5 s, although the last one is emitted after 1 s.
  return m_Frequency * static_cast<float>(_amount) + 1.0f;
}

Routine FeedbackImage::EmmitGroupLoop(int _idx, int _amount) {
  // Not tied to the run key: Stop does not end a group.
  for (int emitted = 0; emitted < _amount; ++emitted) {
    Emmit(_idx);
    co_await WaitSeconds{m_Frequency};
  }
}

void FeedbackImage::ShowOne() {
  if (m_Particles.empty()) return;
  ImageAnim* particle = m_Particles[static_cast<size_t>(NextParticle())];
  int id = 0;
  switch (m_Type) {
    case Single:
      id = m_Helper;
      break;
    case Random:
      id = df::Random::Range(0, m_MaxAnimations);
      break;
    case Caroussel:
      // Steps before use as well: with three animations and a start at 0, the ids run 1, 2, 0.
      m_CarousselID = m_CarousselID + 1 == m_MaxAnimations ? 0 : m_CarousselID + 1;
      id = m_CarousselID;
      break;
    default:
      return;
  }
  if (particle == nullptr) return;
  SetParticleVisible(particle, true);
  particle->Play(id);
}

bool FeedbackImage::PrepareShow() {
  if (m_MaxAnimations == -1) CountAnimations();
  return !m_Particles.empty() && m_MaxAnimations > 0;
}

void FeedbackImage::Show(int _amount, float _delay) {
  if (!PrepareShow()) return;
  // The new key ends an earlier series or loop when its current wait is over.
  ++m_Key;
  StartRoutine(ShowWithDelay(_amount, _delay, m_Key));
}

void FeedbackImage::ShowLoop() {
  if (!PrepareShow()) return;
  ++m_Key;
  StartRoutine(OnLoop(m_Key));
}

Routine FeedbackImage::ShowWithDelay(int _amount, float _delay, uint8_t _key) {
  for (int step = 0; step < _amount; ++step) {
    ShowOne();
    co_await WaitSeconds{_delay};
    // Tested after the wait and before the next ShowOne, so a superseded series shows nothing
    // more.
    if (_key != m_Key) {
      co_await NextFrame{};
      co_return;
    }
  }
  co_await NextFrame{};
}

Routine FeedbackImage::OnLoop(uint8_t _key) {
  for (;;) {
    ShowOne();
    co_await WaitSeconds{m_Frequency};
    if (_key != m_Key) co_return;
  }
}

void FeedbackImage::Hide() {
  for (ImageAnim* particle : m_Particles) {
    if (particle != nullptr) SetParticleVisible(particle, false);
  }
}

}  // namespace df
