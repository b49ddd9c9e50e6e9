/*
 * Tapes a run's input frame by frame and feeds it back later. Both taps work inside OnFrameInput,
 * which is given a frame's real step and answers the step to use: the recorder copies what is
 * queued and returns the step unchanged, while the player replaces the queue with taped events.
 * Each counts its own frames from 0, and that common numbering lines the events up. Steps are
 * stored only where they change, so readers carry the last value forward.
 */
#include "platform/backends/InputTape.h"

#include "platform/scene/Screen.h"

namespace df {

double InputTape::StepAt(uint64_t _frame) const {
  double step = 0.0;
  for (const TapeStep& s : steps) {
    // Steps are sorted by frame, so the first later one ends the search. With changes at frame 0
    // (0.016) and frame 5 (0.033), frame 4 answers 0.016 and frame 5 answers 0.033.
    if (s.frame > _frame) break;
    step = s.seconds;
  }
  return step;
}

double InputRecorder::OnFrameInput(double _unscaledStep) {
  const uint64_t frame = m_Tape.frames++;
  // The comparison is exact, so playback returns the identical double. Steps 0.016, 0.016, 0.033
  // leave two entries, at frames 0 and 2.
  if (m_Tape.steps.empty() || m_Tape.steps.back().seconds != _unscaledStep) m_Tape.steps.push_back({frame, _unscaledStep});
  // The window's own events first: the input of this frame arrived in the window as it is now.
  if (m_Width < 0) {
    m_Width = Screen::Width();
    m_Height = Screen::Height();
  } else if (Screen::Width() != m_Width || Screen::Height() != m_Height) {
    m_Width = Screen::Width();
    m_Height = Screen::Height();
    m_Tape.events.push_back({.frame = frame, .type = TapeEvent::Type::Resize, .width = m_Width, .height = m_Height});
  }
  // m_Focus starts true here and in the player, so a run that begins unfocused tapes a Focus event
  // at frame 0.
  if (Screen::HasFocus() != m_Focus) {
    m_Focus = Screen::HasFocus();
    m_Tape.events.push_back({.frame = frame, .type = TapeEvent::Type::Focus, .focus = m_Focus});
  }
  for (const PointerEvent& p : Input::QueuedPointerEvents()) {
    TapeEvent e;
    e.frame = frame;
    e.type = p.type == PointerEvent::Type::Down ? TapeEvent::Type::PointerDown
             : p.type == PointerEvent::Type::Move ? TapeEvent::Type::PointerMove
                                                  : TapeEvent::Type::PointerUp;
    e.pointer = p.id;
    e.position = Screen::ScreenToCanvas(p.position);
    m_Tape.events.push_back(e);
  }
  for (const Input::KeyEvent& k : Input::QueuedKeyEvents()) {
    TapeEvent e;
    e.frame = frame;
    e.type = k.down ? TapeEvent::Type::KeyDown : TapeEvent::Type::KeyUp;
    e.key = k.key;
    m_Tape.events.push_back(e);
  }
  if (Input::QueuedWheel() != 0.0f) {
    m_Tape.events.push_back({.frame = frame, .type = TapeEvent::Type::Wheel, .notches = Input::QueuedWheel()});
  }
  return _unscaledStep;
}

double InputPlayer::OnFrameInput(double _unscaledStep) {
  if (Finished()) return _unscaledStep;
  const uint64_t frame = m_Frame++;
  // This must come before the pushes below, or the taped events would be dropped as well.
  Input::DropQueuedEvents();
  while (m_NextStep < m_Tape.steps.size() && m_Tape.steps[m_NextStep].frame <= frame) {
    m_Step = m_Tape.steps[m_NextStep++].seconds;
  }
  // Pointer and key events sit in separate queues, so their relative order within one frame is
  // the queues' own, as it was when they were taped.
  for (; m_NextEvent < m_Tape.events.size() && m_Tape.events[m_NextEvent].frame <= frame; ++m_NextEvent) {
    const TapeEvent& e = m_Tape.events[m_NextEvent];
    switch (e.type) {
      case TapeEvent::Type::PointerDown:
        Input::PushPointer({PointerEvent::Type::Down, e.pointer, Screen::CanvasToScreen(e.position)});
        break;
      case TapeEvent::Type::PointerMove:
        Input::PushPointer({PointerEvent::Type::Move, e.pointer, Screen::CanvasToScreen(e.position)});
        break;
      case TapeEvent::Type::PointerUp:
        Input::PushPointer({PointerEvent::Type::Up, e.pointer, Screen::CanvasToScreen(e.position)});
        break;
      case TapeEvent::Type::KeyDown: Input::PushKey(e.key, true); break;
      case TapeEvent::Type::KeyUp: Input::PushKey(e.key, false); break;
      case TapeEvent::Type::Wheel: Input::PushWheel(e.notches); break;
      case TapeEvent::Type::Focus: m_Focus = e.focus; break;
      // Applied in tape order, so pointer events later in the list are converted with the new
      // size.
      case TapeEvent::Type::Resize: Screen::SetSize(e.width, e.height); break;
      case TapeEvent::Type::MAX: break;
    }
  }
  // The window's own focus is live input too: the taped one holds while the tape plays.
  Screen::SetFocus(m_Focus);
  // m_Frame has already advanced, so with 3 taped frames the call for frame 2 asks for the quit.
  // An empty tape returns at the top and never asks.
  if (Finished() && m_QuitAtEnd != nullptr) m_QuitAtEnd->RequestQuit();
  return m_Step > 0.0 ? m_Step : _unscaledStep;
}

}  // namespace df
