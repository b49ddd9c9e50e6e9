#pragma once
// ImageAnim: plays one animation of an AnimFrameLibrary on an image element. This is the player
// the whole game uses.
//
// A play request supersedes the running animation (unless m_InterruptableAnimations is clear):
// it bumps the run key, and the older routine notices at its next resumption and ends without
// its end callback (normal timing). Frame 0 is applied inside the play call. When an animation
// completes, m_AnimEndCallback is raised with its id, then its after-animation (or the stacked
// one) starts. Key frames raise OnFrameCallback as they end.
//
// Normal timing waits each frame's duration in scaled seconds; smooth timing counts the frame
// down every frame. With m_GoWithTickManager the player holds while the tick clock is paused.

#include <cstdint>

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"

namespace df {

class AnimFrameLibrary;
class Image;
class ImageMove;
class ImageScale;
class ImageColor;
class ImageRotate;

/// Raised with the id of the animation that ended.
using AnimEndCallback = CallbackList<int32_t>;
/// Raised when a key frame ends.
using FrameChangeCallback = CallbackList<>;

class ImageAnim : public Component {
 public:
  // --- authored (the references are taken from the own node on the first frame when unset) --
  Image* m_Renderer = nullptr;
  AnimFrameLibrary* m_Library = nullptr;
  ImageMove* m_Move = nullptr;
  ImageScale* m_Scale = nullptr;
  ImageColor* m_Tint = nullptr;
  ImageRotate* m_Rotate = nullptr;
  /// Hold while the tick clock is paused.
  bool m_GoWithTickManager = false;
  /// Multiplies every frame's duration (its wait and its tweens); may change between plays.
  float m_LengthMultiplier = 1.0f;
  /// Resize the image to the picture's native size after each frame's picture change.
  bool m_SetNativeSize = false;
  /// Play m_IndexToStart one scaled second after the first frame.
  bool m_PlayOnStart = false;
  /// When clear, requests made while an animation runs are ignored.
  bool m_InterruptableAnimations = true;
  int32_t m_IndexToStart = 0;
  /// Empty the end list right after it is raised at a normal completion (one-shot subscribers).
  bool m_Disposable = false;

  AnimEndCallback m_AnimEndCallback;
  FrameChangeCallback OnFrameCallback;

  // --- run-time ------------------------------------------------------------------------------
  int32_t m_CurAnimID = 0;
  int32_t m_RemainingRounds = 0;
  /// Bumped by every accepted play (255 wraps to 1); 0 means stopped.
  uint8_t m_Key = 0;
  /// Duration of the frame last applied, multiplier included (seconds).
  float m_AuxFrameDuration = 0.0f;
  /// No animation routine of this player is running.
  bool m_AnimationDone = false;
  /// Played after the current animation; −1 none.
  int32_t m_StackAnim = -1;

  /// Starts an animation (and forgets a stacked one).
  void Play(int _animID);
  /// As Play; _duration: seconds to the end of the first key frame's predecessors.
  void Play(int _animID, float& _duration);
  /// As Play; also _end: the length of one pass. Neither includes the multiplier.
  void Play(int _animID, float& _duration, float& _end);
  /// Starts _animID and plays _afterAnimID when it completes.
  void PlayStack(int _animID, int _afterAnimID);
  /// Starts an animation whose frames count down every frame (see the header comment).
  void PlaySmooth(int _animID);
  /// Play(m_IndexToStart).
  void PlayOnStart();
  /// The running animation ends at its next resumption, without its end callback (normal
  /// timing) and without its after-animation. Its picture and started tweens stay.
  void Stop();
  /// Raises a non-empty end list with m_CurAnimID, then empties it.
  void Dispose();
  /// One pass, without the multiplier (seconds).
  float GetAnimDuration(int _animID) const;

  int32_t CurAnimID() const { return m_CurAnimID; }
  /// Held by the tick clock's pause.
  bool Pause() const;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  enum class Timing { Normal, Smooth };
  bool Request(int _animID, int _afterAnimID, bool _checkAfter, Timing _timing, float& _duration, float& _end);
  float MoveNextGoal(int _animID, int _goalID);
  void Finish(uint8_t _curKey);
  Routine PlayAnimation(uint8_t _curKey);
  Routine PlayAnimationSmooth(uint8_t _curKey);

  /// The key the last accepted play issued. A stop sets m_Key to 0 but leaves this, so the
  /// play after a stop never hands out the key of the routine the stop ended.
  uint8_t m_IssuedKey = 0;
};

}  // namespace df
