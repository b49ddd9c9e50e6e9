/*
 * Drives the moving decoration of the map menu: fades, colour blends, animations, glows and
 * particles. Four of the components look up SnapControlHorizontal when none is set and react to
 * its events; FadeByBar listens to the vertical bars of the columns as well. The glow manager
 * instead runs its own endless routine, and its elements, like the particle elements, do nothing
 * until their manager calls them. The remaining components set random start delays, keep particles
 * moving while time stands still, and switch toggles by index.
 */
#include "navigation/MenuAmbience.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "navigation/SnapControlHorizontal.h"
#include "platform/base/Random.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "presentation/ImageAnim.h"

namespace df {

// --- RayParticles --------------------------------------------------------------------------------

void RayParticles::Show(bool _show) {
  // Ray 0 plays animation 1, ray 1 plays animation 2 and so on; hiding plays animation 0 on all of
  // them.
  for (size_t i = 0; i < m_Rays.size(); ++i) {
    if (m_Rays[i] != nullptr) m_Rays[i]->Play(_show ? static_cast<int>(i) + 1 : 0);
  }
}

void RayParticles::Attenuate(float _value) {
  if (m_Group != nullptr) m_Group->m_Alpha = _value;
}

// --- FadeByBar -----------------------------------------------------------------------------------

void FadeByBar::Start() {
  if (m_Target == nullptr) m_Target = GetNode()->Get<Image>();
  if (m_SnapControl == nullptr) m_SnapControl = Scene::Find<SnapControlHorizontal>();
  for (size_t i = 0; i < m_ScrollRect.size(); ++i) {
    if (m_ScrollRect[i] != nullptr) continue;
    // Empty slots are filled by node name, slot 2 from NavigationColumn2. The loop adds no slots,
    // so the list must already have one for each column wanted.
    if (Node* n = Scene::FindNode("NavigationColumn" + std::to_string(i), true)) m_ScrollRect[i] = n->Get<ScrollRect>();
  }
  for (ScrollRect* column : m_ScrollRect) {
    if (column == nullptr || column->m_VerticalScrollbar == nullptr) continue;
    column->m_VerticalScrollbar->onValueChanged.Add(Bind<&FadeByBar::UpdateFade>(this));
    // Subscribed columns are kept in a list of their own, so Unsubscribe removes the handler from
    // exactly these even if m_ScrollRect changes later.
    m_Subscribed.push_back(column);
  }
  if (m_SnapControl != nullptr) {
    m_SnapControl->OnAutoSnapped.Remove(Bind<&FadeByBar::HandleOnBarAutoSnapped>(this));
    m_SnapControl->OnAutoSnapped.Add(Bind<&FadeByBar::HandleOnBarAutoSnapped>(this));
  }
}

void FadeByBar::OnDisable() {
  if (m_SnapControl != nullptr) m_SnapControl->OnAutoSnapped.Remove(Bind<&FadeByBar::HandleOnBarAutoSnapped>(this));
}

void FadeByBar::OnDestroy() { Unsubscribe(); }

void FadeByBar::Unsubscribe() {
  for (ScrollRect* column : m_Subscribed) {
    if (column != nullptr && column->m_VerticalScrollbar != nullptr) {
      column->m_VerticalScrollbar->onValueChanged.Remove(Bind<&FadeByBar::UpdateFade>(this));
    }
  }
  m_Subscribed.clear();
}

void FadeByBar::Display(bool _show) {
  m_Enabled = _show;
  if (m_RayParticles != nullptr) m_RayParticles->Show(_show);
  // Shown again: the fade starts from where the column in view is, not from where it was left.
  if (!_show || m_SnapControl == nullptr) return;
  // A negative snap point counts as world 0; cast directly to size_t it would become a huge index
  // and the fade would be skipped.
  const size_t world = static_cast<size_t>(std::max(0, m_SnapControl->m_CurSnapPoint));
  if (world < m_ScrollRect.size() && m_ScrollRect[world] != nullptr) {
    ForcedUpdateFade(m_ScrollRect[world]->VerticalNormalizedPosition());
  }
}

void FadeByBar::UpdateFade(float _value) {
  // Bar changes are ignored while the fade is not displayed. Display and the snap handler call
  // ForcedUpdateFade directly, so this flag does not hold them back.
  if (m_Enabled) ForcedUpdateFade(_value);
}

void FadeByBar::ForcedUpdateFade(float _value) {
  // One curve value serves as the alpha of the image, the particles' start colour and the rays,
  // which keeps the three in step.
  const float a = m_Curve.Evaluate(_value);
  const Color c = m_Color.WithAlpha(a);
  if (m_Target != nullptr) m_Target->m_Color = c;
  if (m_TargetPart != nullptr) m_TargetPart->m_StartColor = c;
  if (m_RayParticles != nullptr) m_RayParticles->Attenuate(a);
}

// An automatic snap sets the fade to the curve's value at 1, the top of a column, without asking
// where the column's bar is.
void FadeByBar::HandleOnBarAutoSnapped() { ForcedUpdateFade(1.0f); }

// --- InterpolateColorsOnHorizontalDisplacement ---------------------------------------------------

void InterpolateColorsOnHorizontalDisplacement::Start() {
  if (m_SnapControl == nullptr) m_SnapControl = Scene::Find<SnapControlHorizontal>();
  // A snap control handed in after the component was enabled is listened to from here.
  Listen(IsActiveAndEnabled());
  // Four bar points give a multiplier of 3, so a full sweep of the bar crosses three gaps between
  // colours.
  m_Multiplier = static_cast<float>(m_BarPoints - 1);
  m_Started = true;
  UpdateColors(0.0f);
}

void InterpolateColorsOnHorizontalDisplacement::OnEnable() { Listen(true); }
void InterpolateColorsOnHorizontalDisplacement::OnDisable() { Listen(false); }

void InterpolateColorsOnHorizontalDisplacement::Listen(bool _on) {
  if (m_SnapControl == nullptr) return;
  // OnEnable and Start may both ask to listen; removing first means the handler is still held
  // once.
  m_SnapControl->OnBarValueChanged.Remove(Bind<&InterpolateColorsOnHorizontalDisplacement::UpdateColors>(this));
  if (_on) m_SnapControl->OnBarValueChanged.Add(Bind<&InterpolateColorsOnHorizontalDisplacement::UpdateColors>(this));
}

Color InterpolateColorsOnHorizontalDisplacement::Blend(const std::vector<Color>& _colours, float _multiplier,
                                                        float _value) {
  if (_colours.empty()) return Color::White();
  // With three colours and a multiplier of 2, value 0.75 gives p = 1.5, half way between colours 1
  // and 2. Both indexes are capped at the last colour, so a multiplier larger than the list needs
  // repeats that colour instead of reading past the end.
  const float p = Clamp01(_value) * std::max(0.0f, _multiplier);
  const size_t last = _colours.size() - 1;
  const size_t from = std::min(static_cast<size_t>(std::floor(p)), last);
  const size_t to = std::min(static_cast<size_t>(std::ceil(p)), last);
  // At a whole p, floor and ceil pick the same colour and f is 0, so that colour comes out
  // unchanged.
  const float f = p - std::floor(p);
  const Color& a = _colours[from];
  const Color& b = _colours[to];
  return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

void InterpolateColorsOnHorizontalDisplacement::UpdateColors(float _value) {
  // Listening begins in OnEnable, so an event can arrive before Start has worked out the
  // multiplier. Once started, the stored value is used and changing m_BarPoints alone has no
  // effect.
  if (!m_Started) m_Multiplier = static_cast<float>(m_BarPoints - 1);
  const Color main = Blend(m_MainColors, m_Multiplier, _value);
  for (Image* target : m_MainColorTargets) {
    if (target != nullptr) target->m_Color = main;
  }
  if (!m_UsesSupplementaryColors) return;
  const Color extra = Blend(m_SupplementaryColors, m_Multiplier, _value);
  for (Image* target : m_SupplementaryColorTargets) {
    if (target != nullptr) target->m_Color = extra;
  }
}

// --- PlayAnimationOnHorizontalSnap ---------------------------------------------------------------

void PlayAnimationOnHorizontalSnap::OnEnable() {
  if (m_SnapControl == nullptr) m_SnapControl = Scene::Find<SnapControlHorizontal>();
  // With no snap control in the scene nothing is subscribed, and the next enable looks for one
  // again.
  if (m_SnapControl == nullptr) return;
  m_SnapControl->OnBarSnapped.Remove(Bind<&PlayAnimationOnHorizontalSnap::HandleBarSnapped>(this));
  m_SnapControl->OnBarSnapped.Add(Bind<&PlayAnimationOnHorizontalSnap::HandleBarSnapped>(this));
}

void PlayAnimationOnHorizontalSnap::OnDisable() {
  if (m_SnapControl != nullptr) m_SnapControl->OnBarSnapped.Remove(Bind<&PlayAnimationOnHorizontalSnap::HandleBarSnapped>(this));
}

void PlayAnimationOnHorizontalSnap::HandleBarSnapped() {
  for (ImageAnim* anim : m_Animations) {
    if (anim != nullptr) anim->Play(m_AnimationToPlayIdx);
  }
}

// --- glows ---------------------------------------------------------------------------------------

void GlowsOnMenuElement::Initialize() {
  m_Image = GetNode()->Get<Image>();
  // The starting colour is kept so that alpha updates take red, green and blue from it rather than
  // from the image's current colour.
  if (m_Image != nullptr) m_Color = m_Image->m_Color;
}

void GlowsOnMenuElement::UpdateColorAlpha(float _alpha) {
  if (m_Image != nullptr) m_Image->m_Color = m_Color.WithAlpha(_alpha);
}

void GlowsOnMenuManager::Start() {
  // One opacity is shared by all the glows. Each glow must be initialised before its first alpha
  // update, which uses the image and colour stored there.
  m_Opacity = Random::Range(m_OpacityRange.x, m_OpacityRange.y);
  for (GlowsOnMenuElement* glow : m_Glows) {
    if (glow == nullptr) continue;
    glow->Initialize();
    glow->UpdateColorAlpha(m_Opacity);
  }
  StartRoutine(Flicker());
}

void GlowsOnMenuManager::Apply() {
  for (GlowsOnMenuElement* glow : m_Glows) {
    if (glow != nullptr) glow->UpdateColorAlpha(m_Opacity);
  }
}

Routine GlowsOnMenuManager::Flicker() {
  // Each pass draws a duration and a new target, then moves there in a straight line. The next
  // pass starts from the target just reached, so the opacity does not jump between passes.
  float target = m_Opacity;
  for (;;) {
    const float d = Random::Range(m_TimeRange.x, m_TimeRange.y);
    const float start = target;
    target = Random::Range(m_OpacityRange.x, m_OpacityRange.y);
    float elapsed = 0.0f;
    // A zero-length flicker still takes a frame, so the routine never spins within one.
    do {
      co_await EndOfFrame{};
      elapsed += Time::DeltaTime();
      // Going from 0.4 to 0.8 over 2 seconds, 0.5 seconds in gives 0.5. The clamp makes a last
      // frame that overshoots the duration land on the target, and a duration of 0 goes straight
      // there without dividing.
      m_Opacity = start + (target - start) * (d > 0.0f ? Clamp01(elapsed / d) : 1.0f);
      Apply();
    } while (elapsed < d);
  }
}

// --- per-world particles -------------------------------------------------------------------------

void GlowsOnMenuParticleElement::Initialize(float _edge) {
  if (m_Emitter == nullptr) m_Emitter = GetNode()->Get<ParticleEmitter>();
  // An element farther from the centre than _edge is switched off for good: m_StayHidden makes
  // ShowObject and ShouldEmit return early, so a later change of world cannot bring it back.
  if (m_CanBeHiddenDueToAspectRatio && std::fabs(GetNode()->LocalPosition().x) > _edge) {
    m_StayHidden = true;
    if (m_Emitter != nullptr) m_Emitter->Stop(true, true);
    GetNode()->SetActive(false);
  }
}

void GlowsOnMenuParticleElement::ShowObject(bool _show) {
  if (m_StayHidden) return;
  if (_show) {
    GetNode()->SetActive(true);
    if (m_Emitter != nullptr) m_Emitter->Play();
  } else {
    // The emitter is emptied before the node is switched off, so particles of this showing are not
    // left over for the next one.
    if (m_Emitter != nullptr) {
      m_Emitter->Stop();
      m_Emitter->Clear();
    }
    GetNode()->SetActive(false);
  }
}

void GlowsOnMenuParticleElement::ShouldEmit(bool _emit) {
  // Unlike ShowObject, this neither switches the node nor clears the emitter.
  if (m_StayHidden || m_Emitter == nullptr) return;
  if (_emit) {
    m_Emitter->Play();
  } else {
    m_Emitter->Stop();
  }
}

float GlowsOnMenuParticleVisibilityManager::EdgeFor(int _width, int _height, int _selectorHeight) {
  // A 1080 × 1920 screen with a selector height of 960 gives 540 units and an edge of 540 / 2 + 2
  // = 272. The division is on integers and drops any fraction; a height of 0 or less leaves an
  // edge of 2.
  const int units = _height > 0 ? (_width * _selectorHeight) / _height : 0;
  return static_cast<float>(units) * 0.5f + 2.0f;
}

void GlowsOnMenuParticleVisibilityManager::Start() {
  // The edge is measured once, here. Elements beyond it must be marked before world 0 is shown, or
  // that call would start them.
  const float edge = EdgeFor(Screen::GameWidth(), Screen::GameHeight(), m_StageSelectorHeight);
  for (WorldParticles& world : m_WorldParticles) {
    for (GlowsOnMenuParticleElement* e : world.m_ParticleElements) {
      if (e != nullptr) e->Initialize(edge);
    }
  }
  ShowWorldParticles(0);
}

void GlowsOnMenuParticleVisibilityManager::OnEnable() {
  if (m_SnapControl == nullptr) m_SnapControl = Scene::Find<SnapControlHorizontal>();
  if (m_SnapControl == nullptr) return;
  m_SnapControl->OnBarSnappedWithID.Remove(Bind<&GlowsOnMenuParticleVisibilityManager::ShowWorldParticles>(this));
  m_SnapControl->OnBarSnappedWithID.Add(Bind<&GlowsOnMenuParticleVisibilityManager::ShowWorldParticles>(this));
}

void GlowsOnMenuParticleVisibilityManager::OnDisable() {
  if (m_SnapControl != nullptr) {
    m_SnapControl->OnBarSnappedWithID.Remove(Bind<&GlowsOnMenuParticleVisibilityManager::ShowWorldParticles>(this));
  }
}

void GlowsOnMenuParticleVisibilityManager::ShowWorldParticles(int _world) {
  // The world id is a position in m_WorldParticles, so an id outside the list hides the particles
  // of all worlds.
  for (size_t w = 0; w < m_WorldParticles.size(); ++w) {
    for (GlowsOnMenuParticleElement* e : m_WorldParticles[w].m_ParticleElements) {
      if (e != nullptr) e->ShowObject(static_cast<int>(w) == _world);
    }
  }
}

void GlowsOnMenuParticleDelaySetter::SetDelays() {
  // Each emitter draws its own delay, which spreads out their starts. The three ember sets share
  // one upper limit and the sparks have their own.
  for (auto* set : {&m_EmbersW1, &m_EmbersW2, &m_EmbersW3}) {
    for (ParticleEmitter* e : *set) {
      if (e != nullptr) e->m_StartDelay = Random::Range(0.0f, m_MaxEmberDelay);
    }
  }
  for (ParticleEmitter* e : m_SparksW4) {
    if (e != nullptr) e->m_StartDelay = Random::Range(0.0f, m_MaxSparksDelay);
  }
}

// --- UnscaledParticleSystem ----------------------------------------------------------------------

void UnscaledParticleSystem::Start() {
  if (P == nullptr) P = GetNode()->Get<ParticleEmitter>();
}

void UnscaledParticleSystem::Update() {
  // Below a time scale of 0.01 the emitter is stepped by real time, as scaled time would leave it
  // almost frozen. At larger scales nothing is done here, so this adds no second step to normal
  // play.
  if (P != nullptr && Time::Scale() < 0.01f) P->Simulate(Time::UnscaledDeltaTime(), true, false);
}

// --- RadialButtonSelector ------------------------------------------------------------------------

void RadialButtonSelector::Start() { Gather(); }

void RadialButtonSelector::Gather() {
  m_Gathered = true;
  m_Group = GetNode()->Get<ToggleGroup>();
  m_Toggles = GetNode()->GetAllInChildren<Toggle>(true);
}

void RadialButtonSelector::ActivateToggle(int _id) {
  // A toggle can be asked for before Start has run, so the list is gathered on demand. The id is a
  // position in that list, and one outside it is ignored.
  if (!m_Gathered) Gather();
  if (_id < 0 || static_cast<size_t>(_id) >= m_Toggles.size() || m_Toggles[static_cast<size_t>(_id)] == nullptr) return;
  m_Toggles[static_cast<size_t>(_id)]->SetIsOn(true);
}

}  // namespace df
