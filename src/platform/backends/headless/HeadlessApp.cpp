#include "platform/backends/headless/HeadlessApp.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/AudioMixer.h"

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
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}
}  // namespace

HeadlessApp::HeadlessApp(const HeadlessConfig& _config)
    : detail::HeadlessLog(_config.captureLog),
      App(ToAppConfig(_config, ChooseDir(_config))),
      m_Step(_config.step),
      m_OwnsDataDir(_config.dataDir.empty()),
      m_DataDir(GetPrefs().File().parent_path()) {}

HeadlessApp::~HeadlessApp() {
  DestroyScene();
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
  const auto frames = static_cast<long long>(std::llround(_seconds / m_Step));
  for (long long i = 0; i < frames; ++i) RunFrame(m_Step);
}

bool HeadlessApp::RunUntil(const std::function<bool()>& _done, double _limitSeconds) {
  const auto frames = static_cast<long long>(std::llround(_limitSeconds / m_Step));
  for (long long i = 0; i < frames; ++i) {
    if (_done()) return true;
    RunFrame(m_Step);
  }
  return _done();
}

}  // namespace df
