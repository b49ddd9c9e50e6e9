/*
 * Plays an animation from the library on a sprite renderer, one frame at a time. Each Play form
 * ends in Request, which issues a fresh key and starts a PlayAnimation routine. That routine
 * applies a frame through MoveNextGoal, waits the duration it returns and asks the library whether
 * to go on. It holds its own key and quits once m_Key differs, so the newest request takes over.
 */
#include "presentation/SpriteAnim.h"

#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Node.h"
#include "presentation/AnimFrameLibrary.h"
#include "presentation/ImageMove.h"
#include "presentation/ImageScale.h"
#include "presentation/SpriteColor.h"

namespace df {

void SpriteAnim::Play(int _animID) {
  float duration = 0.0f;
  float end = 0.0f;
  Request(_animID, duration, end);
}

void SpriteAnim::Play(int _animID, float& _duration) {
  float end = 0.0f;
  Request(_animID, _duration, end);
}

void SpriteAnim::Play(int _animID, float& _duration, float& _end) {
  if (m_SpriteRenderer == nullptr) m_SpriteRenderer = Get<SpriteRenderer>();
  if (m_SpriteMove == nullptr) m_SpriteMove = Get<ImageMove>();
  if (m_SpriteScale == nullptr) m_SpriteScale = Get<ImageScale>();
  if (m_SpriteColor == nullptr) m_SpriteColor = Get<SpriteColor>();
  Request(_animID, _duration, _end);
}

bool SpriteAnim::Request(int _animID, float& _duration, float& _end) {
  // Both outputs are zeroed first, so a rejected request reports 0 seconds.
  _duration = 0.0f;
  _end = 0.0f;
  if (m_Library == nullptr) {
    Log::Warning(Name() + " has not a library assigned!");
    return false;
  }
  if (!m_Library->IsValidAnimID(_animID)) return false;
  m_CurAnimID = _animID;
  // Skips 0, the value Stop writes: 254 gives 255, then 1. Counting goes on from m_IssuedKey
  // because m_Key is 0 after a stop, and restarting there could reissue a key that a waiting
  // routine still holds.
  m_IssuedKey = m_IssuedKey == 255 ? 1 : static_cast<uint8_t>(m_IssuedKey + 1);
  m_Key = m_IssuedKey;
  m_RemainingRounds = m_Library->RoundsToPlay(_animID);
  StartRoutine(PlayAnimation(m_Key));

  _duration = m_Library->TimeToFirstKeyFrame(_animID);
  _end = m_Library->PassLength(_animID);
  return true;
}

float SpriteAnim::GetAnimDuration(int _animID) const {
  return m_Library != nullptr ? m_Library->PassLength(_animID) : 0.0f;
}

float SpriteAnim::MoveNextGoal(int _animID, int _goalID) {
  if (m_SpriteRenderer == nullptr) return 0.0f;
  const AnimFrameLibrary& lib = *m_Library;
  const SAnimGoal& g = lib.Goal(_animID, _goalID);
  const float duration = lib.GetFrameDuration(_animID, _goalID);
  m_SpriteRenderer->m_Sprite = g.m_Sprite;
  // The tint, move and scale get the frame's duration, so they run alongside the routine's wait.
  if (g.m_UseTint && m_SpriteColor != nullptr) m_SpriteColor->TintTo(g.m_ColorFrom, g.m_ColorTo, duration);
  if (g.m_UseOffset && m_SpriteMove != nullptr) {
    m_SpriteMove->MoveTo(lib.GetOffsetFrom(_animID, _goalID), lib.GetOffsetTo(_animID, _goalID), g.m_MoveCurveX,
                         g.m_MoveCurveY, duration);
  }
  if (g.m_UseScale && m_SpriteScale != nullptr) {
    m_SpriteScale->ScaleTo(g.m_ScaleFrom, g.m_ScaleTo, g.m_ScaleCurveX, g.m_ScaleCurveY, duration);
  }
  return duration;
}

Routine SpriteAnim::PlayAnimation(uint8_t _curKey) {
  int i = 0;
  float wait = MoveNextGoal(m_CurAnimID, i);
  for (;;) {
    co_await WaitSeconds{wait};
    while (m_Paused) co_await NextFrame{};
    // Tested after both the wait and the pause, so a stop or newer play takes effect before
    // another frame is written.
    if (m_Key != _curKey) break;
    if (!m_Library->AdvanceFrame(m_CurAnimID, i, m_RemainingRounds)) break;
    wait = MoveNextGoal(m_CurAnimID, i);
  }
  // The loop also ends on a key change, so the key is tested again: a replaced or stopped run must
  // not start the after-animation.
  if (m_Key == _curKey && m_Library->IsAfterAnimEnabled(m_CurAnimID)) {
    Play(m_Library->GetAfterAnimSelected(m_CurAnimID));
  }
}

}  // namespace df
