#pragma once
// SpriteAnim: the twin of ImageAnim for a sprite renderer in the world, with fewer features: no
// callback lists, no stacked animation, no smooth timing, no multiplier, no play-on-start, and
// every valid request supersedes. Frames wait their own duration in scaled seconds; Pause(true)
// holds the player after the current frame's wait. At the end only the animation's
// after-animation follows.

#include <cstdint>

#include "platform/scene/Component.h"

namespace df {

class AnimFrameLibrary;
class ImageMove;
class ImageScale;
class SpriteColor;
class SpriteRenderer;

class SpriteAnim : public Component {
 public:
  // --- authored ------------------------------------------------------------------------------
  SpriteRenderer* m_SpriteRenderer = nullptr;
  AnimFrameLibrary* m_Library = nullptr;
  ImageMove* m_SpriteMove = nullptr;
  ImageScale* m_SpriteScale = nullptr;
  /// Must be set when a frame tints; a tinting frame without it skips the tint.
  SpriteColor* m_SpriteColor = nullptr;

  // --- run-time ------------------------------------------------------------------------------
  int32_t m_CurAnimID = 0;
  int32_t m_RemainingRounds = 0;
  /// Bumped by every accepted play (255 wraps to 1); 0 means stopped.
  uint8_t m_Key = 0;
  bool m_Paused = false;

  /// Starts an animation; an invalid id is ignored silently.
  void Play(int _animID);
  /// As Play; _duration: seconds before the first key frame.
  void Play(int _animID, float& _duration);
  /// As Play; _end: one pass. This form also fills the missing renderer and companions from the
  /// own node.
  void Play(int _animID, float& _duration, float& _end);
  /// The running animation ends at its next resumption, without its after-animation.
  void Stop() { m_Key = 0; }
  void Pause(bool _pause) { m_Paused = _pause; }
  /// One pass (seconds).
  float GetAnimDuration(int _animID) const;

 private:
  bool Request(int _animID, float& _duration, float& _end);
  float MoveNextGoal(int _animID, int _goalID);
  Routine PlayAnimation(uint8_t _curKey);

  /// The key the last accepted play issued; a stop leaves it, so the next play's key differs
  /// from the stopped routine's.
  uint8_t m_IssuedKey = 0;
};

}  // namespace df
