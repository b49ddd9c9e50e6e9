#pragma once
// The map's ambience: the header fade and light rays that follow the columns' scrolling
// (FadeByBar, RayParticles), colours that blend as the player swipes between worlds
// (InterpolateColorsOnHorizontalDisplacement), animations fired on a world change
// (PlayAnimationOnHorizontalSnap), flickering glows (GlowsOnMenuManager), per-world particles
// that show only for the world in view (GlowsOnMenuParticleVisibilityManager), random start
// delays for the embers and sparks (GlowsOnMenuParticleDelaySetter), particles that keep moving
// under the pause popup (UnscaledParticleSystem) and a group of exclusive toggles
// (RadialButtonSelector).

#include <cstdint>
#include <vector>

#include "platform/base/AnimationCurve.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace df {

class CanvasGroup;
class Image;
class ImageAnim;
class ParticleEmitter;
class ScrollRect;
class SnapControlHorizontal;
class Toggle;
class ToggleGroup;

/// The rays over the map's header.
class RayParticles : public Component {
 public:
  CanvasGroup* m_Group = nullptr;
  std::vector<ImageAnim*> m_Rays;

  /// Ray i plays animation i + 1 when showing, 0 when hiding.
  void Show(bool _show);
  void Attenuate(float _value);
};

/// The map header's fade: its image, particles and rays follow the world columns' bars.
class FadeByBar : public Component {
 public:
  Image* m_Target = nullptr;
  ParticleEmitter* m_TargetPart = nullptr;
  Color m_Color = Color::White();
  AnimationCurve m_Curve = AnimationCurve::Linear();
  /// The world columns' scroll views; a missing entry i is the scene node "NavigationColumn" + i.
  std::vector<ScrollRect*> m_ScrollRect;
  RayParticles* m_RayParticles = nullptr;
  bool m_Enabled = false;
  SnapControlHorizontal* m_SnapControl = nullptr;

  /// On (the map shows: the fade starts from the column in view) or off.
  void Display(bool _show);
  /// A column's bar moved (ignored while not enabled).
  void UpdateFade(float _value);
  void ForcedUpdateFade(float _value);
  void HandleOnBarAutoSnapped();

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();
  std::vector<ScrollRect*> m_Subscribed;
};

/// Colours blended between the worlds as the map's bar moves.
class InterpolateColorsOnHorizontalDisplacement : public Component {
 public:
  int m_BarPoints = 4;
  std::vector<Color> m_MainColors;
  std::vector<Image*> m_MainColorTargets;
  bool m_UsesSupplementaryColors = false;
  std::vector<Color> m_SupplementaryColors;
  std::vector<Image*> m_SupplementaryColorTargets;
  SnapControlHorizontal* m_SnapControl = nullptr;

  void UpdateColors(float _value);
  /// The colour at bar value _value among _colours spread over _multiplier + 1 points.
  static Color Blend(const std::vector<Color>& _colours, float _multiplier, float _value);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool _on);
  float m_Multiplier = 0.0f;
  bool m_Started = false;
};

/// Plays one animation on every player when the map snaps to a new world.
class PlayAnimationOnHorizontalSnap : public Component {
 public:
  std::vector<ImageAnim*> m_Animations;
  int m_AnimationToPlayIdx = 0;
  SnapControlHorizontal* m_SnapControl = nullptr;

  void HandleBarSnapped();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class GlowsOnMenuElement : public Component {
 public:
  /// Takes its own image and its colour.
  void Initialize();
  void UpdateColorAlpha(float _alpha);

 private:
  Image* m_Image = nullptr;
  Color m_Color;
};

/// Flickers its glows: a new opacity in m_OpacityRange over a random time in m_TimeRange.
class GlowsOnMenuManager : public Component {
 public:
  std::vector<GlowsOnMenuElement*> m_Glows;
  Vector2 m_TimeRange{0.1f, 0.25f};
  Vector2 m_OpacityRange{0.5f, 1.0f};

  float CurrentOpacity() const { return m_Opacity; }

 protected:
  void Start() override;

 private:
  Routine Flicker();
  void Apply();
  float m_Opacity = 1.0f;
};

/// One world's ambient particles.
class GlowsOnMenuParticleElement : public Component {
 public:
  bool m_CanBeHiddenDueToAspectRatio = false;
  ParticleEmitter* m_Emitter = nullptr;
  bool m_StayHidden = false;

  /// Beyond the screen's edge (|local x| > _edge) an element that may be hidden stays hidden.
  void Initialize(float _edge);
  void ShowObject(bool _show);
  void ShouldEmit(bool _emit);
};

struct WorldParticles {
  std::vector<GlowsOnMenuParticleElement*> m_ParticleElements;
};

/// Shows the particles of the world in view and hides the others.
class GlowsOnMenuParticleVisibilityManager : public Component {
 public:
  std::vector<WorldParticles> m_WorldParticles;
  SnapControlHorizontal* m_SnapControl = nullptr;
  int m_StageSelectorHeight = 512;

  void ShowWorldParticles(int _world);
  /// Half the width of the screen, in map units of m_StageSelectorHeight height, plus 2.
  static float EdgeFor(int _width, int _height, int _selectorHeight);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

class GlowsOnMenuParticleDelaySetter : public Component {
 public:
  std::vector<ParticleEmitter*> m_EmbersW1, m_EmbersW2, m_EmbersW3, m_SparksW4;
  float m_MaxEmberDelay = 1.0f;
  float m_MaxSparksDelay = 10.0f;

  void SetDelays();
};

/// Keeps its emitter moving on real time while the game is paused.
class UnscaledParticleSystem : public Component {
 public:
  ParticleEmitter* P = nullptr;

 protected:
  void Start() override;
  void Update() override;
};

class RadialButtonSelector : public Component {
 public:
  void ActivateToggle(int _id);
  const std::vector<Toggle*>& Toggles() const { return m_Toggles; }

 protected:
  void Start() override;

 private:
  void Gather();
  ToggleGroup* m_Group = nullptr;
  std::vector<Toggle*> m_Toggles;
  bool m_Gathered = false;
};

}  // namespace df
