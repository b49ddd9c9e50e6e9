#pragma once
// The headless backend: no window, a fixed frame step, the log captured, the preferences in a
// temporary folder (unless a folder is given), the sound mixed by nobody: audio sources move on
// with the frame clock. Tests, bots, benchmarks and screenshots run here.

#include <cassert>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/backends/App.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"

namespace df {

class Node;

struct HeadlessConfig {
  double step = 1.0 / 60.0;  ///< real seconds per frame
  uint64_t seed = 1;
  /// Folder of prefs.json; empty: a fresh temporary folder, removed with the app.
  std::filesystem::path dataDir;
  /// Keep the log lines in Log() instead of printing them.
  bool captureLog = true;
  /// The mix counts as heard (the game makes its sounds, as it would for a device); off, the
  /// run is silent and makes none.
  bool sound = true;
};

namespace detail {
/// Installs the log capture before the app is built, so start-up lines are captured too.
struct HeadlessLog {
  explicit HeadlessLog(bool _capture) {
    if (_capture) capture = std::make_unique<LogCapture>();
  }
  std::unique_ptr<LogCapture> capture;
};
}  // namespace detail

class HeadlessApp : private detail::HeadlessLog, public App {
 public:
  explicit HeadlessApp(const HeadlessConfig& _config = {});
  ~HeadlessApp() override;

  /// Runs _frames frames of the fixed step.
  void Step(int _frames = 1);
  /// Runs as many frames as make _seconds of real time (rounded to whole frames).
  void RunFor(double _seconds);
  /// Runs frames until _done answers true (checked before each frame) or _limitSeconds of real
  /// time have run; answers whether _done became true.
  bool RunUntil(const std::function<bool()>& _done, double _limitSeconds);

  double StepSeconds() const { return m_Step; }
  void SetStepSeconds(double _step) { m_Step = _step; }
  /// The captured log; only when the app was made with captureLog.
  LogCapture& CapturedLog() {
    assert(capture && "this app does not capture its log");
    return *capture;
  }
  const std::filesystem::path& DataDir() const { return m_DataDir; }

  // --- input, as a player would give it ---------------------------------------------------
  // The helpers queue pointer and key events and run frames: each pointer event is delivered in
  // a frame of its own. They use a finger (kFinger) unless told otherwise; pointer 0 is the
  // mouse, which keeps hovering after a release.
  static constexpr int kFinger = 1;

  /// The screen point of the centre of a node's rectangle, through its screen-space canvas or the
  /// front-most camera that shows it; false when nothing shows it.
  bool ScreenPointOf(const Node* _node, Vector2& _screen) const;
  /// The pointer goes down / moves / comes up at a screen point; one frame each.
  void PointerDown(Vector2 _screen, int _id = kFinger);
  void PointerMove(Vector2 _screen, int _id = kFinger);
  void PointerUp(Vector2 _screen, int _id = kFinger);
  /// Down and up at a screen point: two frames.
  void Tap(Vector2 _screen, int _id = kFinger);
  /// Tap on the centre of a node; false (and no frame) when the node is not on the screen.
  bool TapNode(const Node* _node, int _id = kFinger);
  /// Down at _from, _moves evenly spaced moves ending at _to, up at _to: _moves + 2 frames.
  void Drag(Vector2 _from, Vector2 _to, int _moves = 10, int _id = kFinger);
  /// The same from the centre of one node to the centre of another, or to a screen point;
  /// false (and no frame) when a node is not on the screen.
  bool Drag(const Node* _from, const Node* _to, int _moves = 10, int _id = kFinger);
  bool Drag(const Node* _from, Vector2 _to, int _moves = 10, int _id = kFinger);
  /// The device back key goes down for one frame (it comes up at the start of the next).
  void PressBack();

 protected:
  /// The sound mixer moves on by the frame's real time step; its output is discarded.
  void EndFrame(double _unscaledStep) override;

 private:
  double m_Step;
  bool m_OwnsDataDir;
  std::filesystem::path m_DataDir;
};

}  // namespace df
