#pragma once
// The input tape: every input event of a run with the number of the frame it arrived in, and the
// real step of every frame. The recorder (a frame tap) writes the tape as the run goes; the
// player (another frame tap) drops the live input and queues the taped events at the same frame
// numbers with the same steps, so a run repeats exactly (the random seed aside, which the app
// takes from its config).
//
// Pointer positions are kept in game-area units (the 540 × 960 reference canvas, y up), so a
// tape recorded in one window size plays back in another. Besides the pointers and the keys the
// tape keeps the mouse wheel, the window's focus (lost when it is minimised too) and its changes
// of size: the game answers each of them (the map scrolls, the stage pauses, the layouts follow).

#include <cstdint>
#include <vector>

#include "platform/backends/App.h"
#include "platform/base/Math.h"
#include "platform/input/Input.h"

namespace df {

struct TapeEvent {
  enum class Type : uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Wheel, Focus, Resize, MAX };
  /// Frame number from the start of the tape (0: the first frame taped).
  uint64_t frame = 0;
  Type type = Type::PointerDown;
  /// Pointer events: 0 the mouse, a finger number for touches (0..31).
  int pointer = 0;
  /// Pointer events: game-area units.
  Vector2 position;
  /// Key events.
  Key key = Key::Other;
  /// Wheel events: notches turned (positive: up).
  float notches = 0.0f;
  /// Focus events: the window has the focus (and is not minimised) from this frame on.
  bool focus = true;
  /// Resize events: the window's new size in screen pixels.
  int width = 0;
  int height = 0;

  bool IsPointer() const { return type == Type::PointerDown || type == Type::PointerMove || type == Type::PointerUp; }
  bool operator==(const TapeEvent&) const = default;
};

/// From frame `frame` on, every frame runs `seconds` of real time (until the next change).
struct TapeStep {
  uint64_t frame = 0;
  double seconds = 0.0;
  bool operator==(const TapeStep&) const = default;
};

struct InputTape {
  /// Frames taped.
  uint64_t frames = 0;
  /// The step changes, by increasing frame; the first is at frame 0 (when any frame was taped).
  std::vector<TapeStep> steps;
  /// The events, by non-decreasing frame, in the order they arrived.
  std::vector<TapeEvent> events;

  /// Real step of frame _frame (the last change at or before it); 0 when the tape has none.
  double StepAt(uint64_t _frame) const;
  bool operator==(const InputTape&) const = default;
};

/// Tapes every frame that runs while it is the app's frame tap.
class InputRecorder : public FrameTap {
 public:
  double OnFrameInput(double _unscaledStep) override;
  const InputTape& Tape() const { return m_Tape; }

 private:
  InputTape m_Tape;
  /// The focus and the size seen at the last frame (a change is taped); the size of the first
  /// frame is the run's own (the replay's window).
  bool m_Focus = true;
  int m_Width = -1;
  int m_Height = -1;
};

/// Plays a tape: for frames 0..frames−1 of the tape it drops the live input, queues the taped
/// events of the frame and answers the taped step; the window's focus is the taped one and a
/// taped resize gives the screen that size. Past the tape it lets the live input through.
class InputPlayer : public FrameTap {
 public:
  /// _tape must outlive the player. With _quitAtEnd the app is asked to quit after the tape's
  /// last frame (a replay in a window ends there).
  explicit InputPlayer(const InputTape& _tape, App* _quitAtEnd = nullptr) : m_Tape(_tape), m_QuitAtEnd(_quitAtEnd) {}

  double OnFrameInput(double _unscaledStep) override;
  /// Every frame of the tape has been played.
  bool Finished() const { return m_Frame >= m_Tape.frames; }
  uint64_t FramesPlayed() const { return m_Frame; }

 private:
  const InputTape& m_Tape;
  App* m_QuitAtEnd;
  uint64_t m_Frame = 0;
  size_t m_NextEvent = 0;
  size_t m_NextStep = 0;
  double m_Step = 0.0;
  bool m_Focus = true;
};

}  // namespace df
