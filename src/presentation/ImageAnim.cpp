#include "presentation/ImageAnim.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "presentation/AnimFrameLibrary.h"
#include "presentation/ImageColor.h"
#include "presentation/ImageMove.h"
#include "presentation/ImageRotate.h"
#include "presentation/ImageScale.h"
#include "vocabulary/TickManager.h"

namespace df {

void ImageAnim::Start() {
  if (m_Renderer == nullptr) m_Renderer = Get<Image>();
  if (m_Move == nullptr) m_Move = Get<ImageMove>();
  if (m_Scale == nullptr) m_Scale = Get<ImageScale>();
  if (m_Tint == nullptr) m_Tint = Get<ImageColor>();
  if (m_Rotate == nullptr) m_Rotate = Get<ImageRotate>();
  if (m_Library == nullptr) m_Library = Get<AnimFrameLibrary>();
  m_AnimationDone = true;
  if (m_PlayOnStart) Invoke([this] { PlayOnStart(); }, 1.0f);
}

void ImageAnim::OnDisable() {
  // A node that goes inactive ends its routines: no animation runs any more, and a player that
  // cannot be interrupted must accept the next play.
  if (!GetNode()->ActiveInHierarchy()) m_AnimationDone = true;
}

void ImageAnim::Play(int _animID) {
  float duration = 0.0f;
  float end = 0.0f;
  Request(_animID, -1, false, Timing::Normal, duration, end);
}

void ImageAnim::Play(int _animID, float& _duration) {
  float end = 0.0f;
  Request(_animID, -1, false, Timing::Normal, _duration, end);
}

void ImageAnim::Play(int _animID, float& _duration, float& _end) {
  Request(_animID, -1, false, Timing::Normal, _duration, _end);
}

void ImageAnim::PlayStack(int _animID, int _afterAnimID) {
  float duration = 0.0f;
  float end = 0.0f;
  Request(_animID, _afterAnimID, true, Timing::Normal, duration, end);
}

void ImageAnim::PlaySmooth(int _animID) {
  float duration = 0.0f;
  float end = 0.0f;
  Request(_animID, -1, false, Timing::Smooth, duration, end);
}

void ImageAnim::PlayOnStart() { Play(m_IndexToStart); }

bool ImageAnim::Request(int _animID, int _afterAnimID, bool _checkAfter, Timing _timing, float& _duration,
                        float& _end) {
  _duration = 0.0f;
  _end = 0.0f;
  if (m_Library == nullptr) {
    Log::Warning(Name() + " has not a library assigned!");
    return false;
  }
  if (!m_Library->IsValidAnimID(_animID)) {
    Log::Warning("Animation ID not defined: " + std::to_string(_animID));
    return false;
  }
  if (_checkAfter && !m_Library->IsValidAnimID(_afterAnimID)) {
    Log::Warning("Animation ID not defined: " + std::to_string(_afterAnimID));
    return false;
  }
  if (!m_InterruptableAnimations && !m_AnimationDone) return false;

  m_StackAnim = _checkAfter ? _afterAnimID : -1;
  m_CurAnimID = _animID;
  m_IssuedKey = m_IssuedKey == 255 ? 1 : static_cast<uint8_t>(m_IssuedKey + 1);
  m_Key = m_IssuedKey;
  m_AnimationDone = false;
  m_RemainingRounds = m_Library->RoundsToPlay(_animID);
  // The routine's first step applies frame 0 before this call returns.
  const Routine routine =
      StartRoutine(_timing == Timing::Smooth ? PlayAnimationSmooth(m_Key) : PlayAnimation(m_Key));
  // An inactive node refuses the routine: nothing runs, so the player stays idle and a player
  // that cannot be interrupted still accepts the next play.
  if (routine.Done()) m_AnimationDone = true;

  _duration = m_Library->TimeToFirstKeyFrame(_animID);
  _end = m_Library->PassLength(_animID);
  return true;
}

float ImageAnim::GetAnimDuration(int _animID) const {
  return m_Library != nullptr ? m_Library->PassLength(_animID) : 0.0f;
}

bool ImageAnim::Pause() const {
  const TickManager* clock = TickManager::Instance();
  return m_GoWithTickManager && clock != nullptr && !clock->Running();
}

void ImageAnim::Stop() { m_Key = 0; }

void ImageAnim::Dispose() {
  if (m_AnimEndCallback.Empty()) return;
  m_AnimEndCallback.Raise(m_CurAnimID);
  m_AnimEndCallback.Clear();
}

float ImageAnim::MoveNextGoal(int _animID, int _goalID) {
  const AnimFrameLibrary& lib = *m_Library;
  if (m_Renderer != nullptr) {
    if (lib.UseADifferentSprite(_animID, _goalID)) m_Renderer->m_Sprite = lib.GetFrameSprite(_animID, _goalID);
    if (m_SetNativeSize) m_Renderer->SetNativeSize();
  }
  m_AuxFrameDuration = lib.GetFrameDuration(_animID, _goalID) * m_LengthMultiplier;
  if (!lib.UseAdvancedSettings(_animID, _goalID)) return m_AuxFrameDuration;

  const SAnimGoal& g = lib.Goal(_animID, _goalID);
  if (g.m_UseTint && m_Tint != nullptr) m_Tint->TintTo(g.m_ColorFrom, g.m_ColorTo, g.m_ColorCurve, m_AuxFrameDuration);
  if (g.m_UseOffset && m_Move != nullptr) {
    const Vector2 from = lib.GetOffsetFrom(_animID, _goalID);
    const Vector2 to = lib.GetOffsetTo(_animID, _goalID);
    if (g.m_UseGlobalPositions) {
      m_Move->MoveToGlobal(from, to, g.m_MoveCurveX, g.m_MoveCurveY, m_AuxFrameDuration);
    } else {
      m_Move->MoveTo(from, to, g.m_MoveCurveX, g.m_MoveCurveY, m_AuxFrameDuration);
    }
  }
  if (g.m_UseScale && m_Scale != nullptr) {
    m_Scale->ScaleTo(g.m_ScaleFrom, g.m_ScaleTo, g.m_ScaleCurveX, g.m_ScaleCurveY, m_AuxFrameDuration);
  }
  if (g.m_UseRotation && m_Rotate != nullptr) {
    m_Rotate->RotateTo(g.m_RotateFrom, g.m_RotateTo, g.m_RotationCurveX, g.m_RotationCurveY, g.m_RotationCurveZ,
                       g.m_AddToOriginalRotation, g.m_AdditiveRotation, m_AuxFrameDuration);
  }
  if (g.m_PlayParticles) lib.PlayParticles(_animID, _goalID);
  return m_AuxFrameDuration;
}

void ImageAnim::Finish(uint8_t _curKey) {
  const int anim = m_CurAnimID;
  if (m_Key != _curKey) return;
  // The after-animation starts after the end callbacks; a callback that played something new
  // changed the key and so suppresses it.
  if (m_Library->IsAfterAnimEnabled(anim)) {
    Play(m_Library->GetAfterAnimSelected(anim));
  } else if (m_StackAnim != -1) {
    Play(m_StackAnim);
  }
}

Routine ImageAnim::PlayAnimation(uint8_t _curKey) {
  int i = 0;
  float wait = MoveNextGoal(m_CurAnimID, i);
  for (;;) {
    co_await WaitSeconds{wait};
    // Before the key test: a superseded routine may still report its key frame once.
    if (m_Library->IsAKeyFrame(m_CurAnimID, i)) OnFrameCallback.Raise();
    while (Pause()) co_await NextFrame{};
    if (m_Key != _curKey) break;
    if (!m_Library->AdvanceFrame(m_CurAnimID, i, m_RemainingRounds)) break;
    wait = MoveNextGoal(m_CurAnimID, i);
  }
  m_AnimationDone = true;
  if (m_Key != _curKey) co_return;
  m_AnimEndCallback.Raise(m_CurAnimID);
  if (m_Disposable) m_AnimEndCallback.Clear();
  Finish(_curKey);
}

Routine ImageAnim::PlayAnimationSmooth(uint8_t _curKey) {
  int i = 0;
  double remaining = MoveNextGoal(m_CurAnimID, i);
  for (;;) {
    do {
      co_await NextFrame{};
      if (!Pause()) remaining -= Time::DeltaTime();
      // A leftover below zero is not carried into the next frame.
    } while (remaining > Time::kEpsilon && m_Key == _curKey);
    while (Pause()) co_await NextFrame{};
    if (m_Key != _curKey) break;
    if (!m_Library->AdvanceFrame(m_CurAnimID, i, m_RemainingRounds)) break;
    remaining = MoveNextGoal(m_CurAnimID, i);
  }
  m_AnimationDone = true;
  // Raised whether or not the routine was superseded: callers that must not hear an interrupted
  // smooth animation remove their callback before they stop or supersede it.
  m_AnimEndCallback.Raise(m_CurAnimID);
  Finish(_curKey);
}

}  // namespace df
