/*
 * Answers the players' questions about the animation table: frame data, pass times and which frame
 * comes next. Lookups go through Anim and Goal, whose asserts vanish under NDEBUG, so ids must be
 * checked beforehand. The play state stays with the caller, which hands its frame and round
 * counters to AdvanceFrame.
 */
#include "presentation/AnimFrameLibrary.h"

#include <cassert>

#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Node.h"

namespace df {

const SAnimation& AnimFrameLibrary::Anim(int _animID) const {
  assert(IsValidAnimID(_animID) && "animation id outside the table");
  return m_Anims[static_cast<size_t>(_animID)];
}

const SAnimGoal& AnimFrameLibrary::Goal(int _animID, int _frameID) const {
  const SAnimation& anim = Anim(_animID);
  assert(_frameID >= 0 && _frameID < static_cast<int>(anim.m_AnimGoals.size()) && "frame outside the animation");
  return anim.m_AnimGoals[static_cast<size_t>(_frameID)];
}

float AnimFrameLibrary::GetFrameDuration(int _animID, int _frameID) const {
  const SAnimation& anim = Anim(_animID);
  // With constant time the frame id is not looked at.
  return anim.m_IsConstantTime ? anim.m_ConstantTime : Goal(_animID, _frameID).m_Duration;
}

bool AnimFrameLibrary::IsAKeyFrame(int _animID, int _frameID) const {
  if (_frameID >= GetFramesCount(_animID)) return false;
  return Goal(_animID, _frameID).m_IsKeyFrame;
}

// When this returns false, _frame equals the frame count and is no longer a usable index.
bool AnimFrameLibrary::AdvanceFrame(int _animID, int& _frame, int& _remainingRounds) const {
  if (++_frame < GetFramesCount(_animID)) return true;
  // A loop with 3 rounds runs three passes; any negative count other than −1 never reaches 1.
  if (!IsLoop(_animID)) return false;
  // Tests the count before lowering it: 3 and 2 start another pass, 1 ends the play. A starting 0
  // would drop to −1 and loop forever, so counters should come from RoundsToPlay.
  if (_remainingRounds != -1 && _remainingRounds-- == 1) return false;
  _frame = 0;
  return true;
}

float AnimFrameLibrary::PassLength(int _animID) const {
  if (!IsValidAnimID(_animID)) return 0.0f;
  float total = 0.0f;
  const int frames = GetFramesCount(_animID);
  for (int i = 0; i < frames; ++i) total += GetFrameDuration(_animID, i);
  return total;
}

float AnimFrameLibrary::TimeToFirstKeyFrame(int _animID) const {
  if (!IsValidAnimID(_animID)) return 0.0f;
  float total = 0.0f;
  const int frames = GetFramesCount(_animID);
  // Frames of 0.1 and 0.2 before a key frame give 0.3; a key frame at index 0 gives 0.
  for (int i = 0; i < frames && !IsAKeyFrame(_animID, i); ++i) total += GetFrameDuration(_animID, i);
  return total;
}

Vector2 AnimFrameLibrary::GetOffsetFrom(int _a, int _f) const {
  const SAnimGoal& g = Goal(_a, _f);
  // A reference that is switched on but null falls back to the authored offset.
  if (g.m_UseRefFrom && g.m_TransformFrom != nullptr) return g.m_TransformFrom->Position().XY();
  return g.m_OffsetFrom;
}

Vector2 AnimFrameLibrary::GetOffsetTo(int _a, int _f) const {
  const SAnimGoal& g = Goal(_a, _f);
  if (g.m_UseRefTo && g.m_TransformTo != nullptr) return g.m_TransformTo->Position().XY();
  return g.m_OffsetTo;
}

void AnimFrameLibrary::PlayParticles(int _animID, int _frameID) const {
  // Does not look at m_PlayParticles; callers ask ShouldPlayParticles for that.
  if (ParticleEmitter* p = Goal(_animID, _frameID).m_Particles) p->Play(true);
}

}  // namespace df
