#pragma once
// AnimFrameLibrary: the authored table of frame animations of one element. An animation is
// addressed by its id, the index in m_Anims; a frame ("goal") shows a picture for a time and may
// start tweens on the element's companions (move, scale, rotate, tint) and fire a particle
// emitter as it starts. The players (ImageAnim, SpriteAnim) step through one animation at a time.
//
// Authored invariant: every animation has at least one frame and every after-animation id is
// valid. The per-frame accessors do not check their ids; the players check an id before they
// play it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/AnimationCurve.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace df {

class Node;
class ParticleEmitter;
class Texture;
struct Sprite;

/// One frame of an animation (an authored value record).
struct SAnimGoal {
  const Sprite* m_Sprite = nullptr;  ///< shown when the frame starts; none keeps the picture
  float m_Duration = 0.1f;           ///< seconds (unless the animation has constant time)
  bool m_IsKeyFrame = false;         ///< raises the frame callback list when it ends
  bool m_AdvancedSettings = false;   ///< the image player applies the effects below only when set

  bool m_UseOffset = false;           ///< move over the frame
  bool m_UseGlobalPositions = false;  ///< the move is in world coordinates
  bool m_UseRefFrom = false;          ///< start at the world position of m_TransformFrom
  bool m_UseRefTo = false;            ///< end at the world position of m_TransformTo
  Vector2 m_OffsetFrom;
  Vector2 m_OffsetTo;
  const Node* m_TransformFrom = nullptr;  ///< read when the frame starts
  const Node* m_TransformTo = nullptr;
  AnimationCurve m_MoveCurveX = AnimationCurve::Linear();
  AnimationCurve m_MoveCurveY = AnimationCurve::Linear();

  bool m_UseScale = false;
  Vector2 m_ScaleFrom{1.0f, 1.0f};
  Vector2 m_ScaleTo{1.0f, 1.0f};
  AnimationCurve m_ScaleCurveX = AnimationCurve::Linear();
  AnimationCurve m_ScaleCurveY = AnimationCurve::Linear();

  bool m_UseRotation = false;
  bool m_AddToOriginalRotation = false;  ///< start and end are offsets to the recorded rotation
  bool m_AdditiveRotation = false;       ///< from the current rotation to it plus m_RotateTo
  Vector3 m_RotateFrom;                  ///< degrees
  Vector3 m_RotateTo;
  AnimationCurve m_RotationCurveX = AnimationCurve::Linear();
  AnimationCurve m_RotationCurveY = AnimationCurve::Linear();
  AnimationCurve m_RotationCurveZ = AnimationCurve::Linear();

  bool m_UseTint = false;
  Color m_ColorFrom = Color::White();
  Color m_ColorTo = Color::White();
  AnimationCurve m_ColorCurve = AnimationCurve::Linear();

  bool m_PlayParticles = false;
  ParticleEmitter* m_Particles = nullptr;  ///< played with its child emitters

  // Carried and readable; neither player applies them.
  bool m_UseMaterial = false;
  std::string m_Material;  ///< name of a material
  bool m_UseTexture = false;
  std::string m_TextureFieldName;
  const Texture* m_TextureToApply = nullptr;
};

/// One animation (an authored value record).
struct SAnimation {
  std::string name;  ///< for authoring only
  bool m_IsLoop = false;
  /// Passes of a loop: 0 or 1 one pass, n ≥ 2 n passes, −1 without end. Ignored without m_IsLoop.
  int32_t m_Rounds = 0;
  std::vector<SAnimGoal> m_AnimGoals;
  bool m_PlayAfterFinish = false;
  int32_t m_AnimToPlayAfterFinish = 0;
  bool m_IsConstantTime = false;
  float m_ConstantTime = 0.1f;  ///< seconds per frame when m_IsConstantTime is set
};

class AnimFrameLibrary : public Component {
 public:
  std::vector<SAnimation> m_Anims;

  int AnimCount() const { return static_cast<int>(m_Anims.size()); }
  /// 0 ≤ _animID < count.
  bool IsValidAnimID(int _animID) const { return _animID >= 0 && _animID < AnimCount(); }

  bool IsLoop(int _animID) const { return Anim(_animID).m_IsLoop; }
  int GetAnimRounds(int _animID) const { return Anim(_animID).m_Rounds; }
  bool IsAfterAnimEnabled(int _animID) const { return Anim(_animID).m_PlayAfterFinish; }
  int GetAfterAnimSelected(int _animID) const { return Anim(_animID).m_AnimToPlayAfterFinish; }
  int GetFramesCount(int _animID) const { return static_cast<int>(Anim(_animID).m_AnimGoals.size()); }
  /// Seconds: the constant time of the animation if it has one, else the frame's own.
  float GetFrameDuration(int _animID, int _frameID) const;

  bool UseADifferentSprite(int _animID, int _frameID) const { return Goal(_animID, _frameID).m_Sprite != nullptr; }
  const Sprite* GetFrameSprite(int _animID, int _frameID) const { return Goal(_animID, _frameID).m_Sprite; }
  /// False past the last frame.
  bool IsAKeyFrame(int _animID, int _frameID) const;

  // What both players answer about a play, without their length multiplier.
  /// Seconds of one pass: the sum of the frame durations; 0 for an invalid id.
  float PassLength(int _animID) const;
  /// Seconds before the first key frame begins (the whole pass when there is none).
  float TimeToFirstKeyFrame(int _animID) const;
  /// Moves _frame on to the next frame to show; past the last frame of a loop it starts the next
  /// pass, counting down _remainingRounds (−1 never runs out). False when the animation is over.
  bool AdvanceFrame(int _animID, int& _frame, int& _remainingRounds) const;
  /// Passes a play starts with: 0 and 1 give one pass; −1 (endless) and n ≥ 2 stay as they are.
  int RoundsToPlay(int _animID) const {
    const int rounds = GetAnimRounds(_animID);
    return (rounds == 0 || rounds == 1) ? 1 : rounds;
  }

  bool UseAdvancedSettings(int _a, int _f) const { return Goal(_a, _f).m_AdvancedSettings; }
  bool ShouldTint(int _a, int _f) const { return Goal(_a, _f).m_UseTint; }
  bool ShouldMove(int _a, int _f) const { return Goal(_a, _f).m_UseOffset; }
  bool UseGlobalPositions(int _a, int _f) const { return Goal(_a, _f).m_UseGlobalPositions; }
  bool ShouldRotate(int _a, int _f) const { return Goal(_a, _f).m_UseRotation; }
  bool AddToOriginal(int _a, int _f) const { return Goal(_a, _f).m_AddToOriginalRotation; }
  bool IsAdditive(int _a, int _f) const { return Goal(_a, _f).m_AdditiveRotation; }
  bool ShouldScale(int _a, int _f) const { return Goal(_a, _f).m_UseScale; }
  bool ShouldPlayParticles(int _a, int _f) const { return Goal(_a, _f).m_PlayParticles; }
  bool ShouldModifyMaterial(int _a, int _f) const { return Goal(_a, _f).m_UseMaterial; }
  bool ShouldReplaceTexture(int _a, int _f) const { return Goal(_a, _f).m_UseTexture; }

  Color GetColorFrom(int _a, int _f) const { return Goal(_a, _f).m_ColorFrom; }
  Color GetColorTo(int _a, int _f) const { return Goal(_a, _f).m_ColorTo; }
  const AnimationCurve& GetColorCurve(int _a, int _f) const { return Goal(_a, _f).m_ColorCurve; }
  /// World x, y of the reference element when the frame uses one, else the authored offset.
  Vector2 GetOffsetFrom(int _a, int _f) const;
  Vector2 GetOffsetTo(int _a, int _f) const;
  const AnimationCurve& GetMoveCurveX(int _a, int _f) const { return Goal(_a, _f).m_MoveCurveX; }
  const AnimationCurve& GetMoveCurveY(int _a, int _f) const { return Goal(_a, _f).m_MoveCurveY; }
  Vector2 GetScaleFrom(int _a, int _f) const { return Goal(_a, _f).m_ScaleFrom; }
  Vector2 GetScaleTo(int _a, int _f) const { return Goal(_a, _f).m_ScaleTo; }
  const AnimationCurve& GetScaleCurveX(int _a, int _f) const { return Goal(_a, _f).m_ScaleCurveX; }
  const AnimationCurve& GetScaleCurveY(int _a, int _f) const { return Goal(_a, _f).m_ScaleCurveY; }
  Vector3 GetRotateFrom(int _a, int _f) const { return Goal(_a, _f).m_RotateFrom; }
  Vector3 GetRotateTo(int _a, int _f) const { return Goal(_a, _f).m_RotateTo; }
  const AnimationCurve& GetRotationCurveX(int _a, int _f) const { return Goal(_a, _f).m_RotationCurveX; }
  const AnimationCurve& GetRotationCurveY(int _a, int _f) const { return Goal(_a, _f).m_RotationCurveY; }
  const AnimationCurve& GetRotationCurveZ(int _a, int _f) const { return Goal(_a, _f).m_RotationCurveZ; }
  const std::string& GetMaterial(int _a, int _f) const { return Goal(_a, _f).m_Material; }
  const std::string& GetTextureFieldName(int _a, int _f) const { return Goal(_a, _f).m_TextureFieldName; }
  const Texture* GetTexture(int _a, int _f) const { return Goal(_a, _f).m_TextureToApply; }

  /// Plays the frame's emitter with its children, when it has one.
  void PlayParticles(int _animID, int _frameID) const;

  const SAnimation& Anim(int _animID) const;
  const SAnimGoal& Goal(int _animID, int _frameID) const;
};

}  // namespace df
