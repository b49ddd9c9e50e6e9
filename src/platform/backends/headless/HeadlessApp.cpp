#include "platform/backends/headless/HeadlessApp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/audio/AudioMixer.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"

namespace df {

namespace fs = std::filesystem;

namespace {
AppConfig ToAppConfig(const HeadlessConfig& _c, const fs::path& _dir) {
  AppConfig a;
  a.dataDir = _dir;
  a.seed = _c.seed;
  return a;
}

fs::path ChooseDir(const HeadlessConfig& _c) {
  if (!_c.dataDir.empty()) return _c.dataDir;
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "darkflock-XXXXXX").string();
  // mkdtemp creates the folder and writes its unique name over the X's in place, so pattern then
  // holds the real path. On failure the path is empty.
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}
}  // namespace

HeadlessApp::HeadlessApp(const HeadlessConfig& _config)
    : detail::HeadlessLog(_config.captureLog),
      App(ToAppConfig(_config, ChooseDir(_config))),
      m_Step(_config.step),
      m_OwnsDataDir(_config.dataDir.empty()),
      m_DataDir(GetPrefs().File().parent_path()) {
  AudioMixer::SetOutput(_config.sound ? AudioOutput::Heard : AudioOutput::Silent);
}

HeadlessApp::~HeadlessApp() {
  DestroyScene();
  // A folder given by the caller is kept. The error code makes a failed removal silent instead of
  // throwing from the destructor.
  if (m_OwnsDataDir && !m_DataDir.empty()) {
    std::error_code ec;
    fs::remove_all(m_DataDir, ec);
  }
}

void HeadlessApp::EndFrame(double _unscaledStep) { AudioMixer::Advance(_unscaledStep); }

void HeadlessApp::Step(int _frames) {
  for (int i = 0; i < _frames; ++i) RunFrame(m_Step);
}

void HeadlessApp::RunFor(double _seconds) {
  // Rounds to the nearest frame: at 1/60 s per frame, 0.02 s is 1.2 frames and runs one.
  const auto frames = static_cast<long long>(std::llround(_seconds / m_Step));
  for (long long i = 0; i < frames; ++i) RunFrame(m_Step);
}

bool HeadlessApp::RunUntil(const std::function<bool()>& _done, double _limitSeconds) {
  const auto frames = static_cast<long long>(std::llround(_limitSeconds / m_Step));
  for (long long i = 0; i < frames; ++i) {
    if (_done()) return true;
    RunFrame(m_Step);
  }
  // The last frame may have met the condition after the loop's final check; with a limit of zero
  // frames this is the only check.
  return _done();
}

// --- input -----------------------------------------------------------------------------------

bool HeadlessApp::ScreenPointOf(const Node* _node, Vector2& _screen) const {
  return EventSystem::ScreenPointOf(_node, _screen);
}

void HeadlessApp::PointerDown(Vector2 _screen, int _id) {
  Input::PushPointer({PointerEvent::Type::Down, _id, _screen});
  Step();
}

void HeadlessApp::PointerMove(Vector2 _screen, int _id) {
  Input::PushPointer({PointerEvent::Type::Move, _id, _screen});
  Step();
}

void HeadlessApp::PointerUp(Vector2 _screen, int _id) {
  Input::PushPointer({PointerEvent::Type::Up, _id, _screen});
  Step();
}

void HeadlessApp::Tap(Vector2 _screen, int _id) {
  PointerDown(_screen, _id);
  PointerUp(_screen, _id);
}

bool HeadlessApp::TapNode(const Node* _node, int _id) {
  Vector2 p;
  if (!ScreenPointOf(_node, p)) return false;
  Tap(p, _id);
  return true;
}

void HeadlessApp::Drag(Vector2 _from, Vector2 _to, int _moves, int _id) {
  PointerDown(_from, _id);
  // A count of zero or less still gives one move. With 4 moves t is 0.25, 0.5, 0.75 and 1, so the
  // pointer reaches _to before it is released.
  const int moves = std::max(1, _moves);
  for (int i = 1; i <= moves; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(moves);
    PointerMove(_from + (_to - _from) * t, _id);
  }
  PointerUp(_to, _id);
}

bool HeadlessApp::Drag(const Node* _from, const Node* _to, int _moves, int _id) {
  Vector2 to;
  // Both ends are resolved before the first frame runs, so a failure leaves no pointer down, and a
  // target that moves during the drag is not followed.
  if (!ScreenPointOf(_to, to)) return false;
  return Drag(_from, to, _moves, _id);
}

bool HeadlessApp::Drag(const Node* _from, Vector2 _to, int _moves, int _id) {
  Vector2 from;
  if (!ScreenPointOf(_from, from)) return false;
  Drag(from, _to, _moves, _id);
  return true;
}

void HeadlessApp::PressBack() {
  Input::PushKey(Key::Escape, true);
  Step();
  Input::PushKey(Key::Escape, false);
}

}  // namespace df
