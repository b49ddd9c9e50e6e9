#include "platform/base/Log.h"

#include <cstdio>

namespace df {

namespace {
Log::Sink g_Sink;
LogLevel g_ConsoleLevel = LogLevel::Info;
LogCapture* g_Capture = nullptr;
}  // namespace

const char* Log::LevelName(LogLevel _level) {
  switch (_level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Debug(const std::string& _text) { Write(LogLevel::Debug, _text); }
void Log::Info(const std::string& _text) { Write(LogLevel::Info, _text); }
void Log::Warning(const std::string& _text) { Write(LogLevel::Warning, _text); }
void Log::Error(const std::string& _text) { Write(LogLevel::Error, _text); }

void Log::Write(LogLevel _level, const std::string& _text) {
  if (g_Capture != nullptr) {
    g_Capture->m_Lines.push_back({_level, _text});
    return;
  }
  if (static_cast<int>(_level) < static_cast<int>(g_ConsoleLevel)) return;
  if (g_Sink) {
    g_Sink(_level, _text);
    return;
  }
  std::fprintf(stderr, "[%s] %s\n", LevelName(_level), _text.c_str());
}

void Log::SetSink(Sink _sink) { g_Sink = std::move(_sink); }
void Log::SetConsoleLevel(LogLevel _level) { g_ConsoleLevel = _level; }

// Remembers the capture active before this one so that the destructor can restore it. Captures
// must therefore end in reverse order of their creation, as local objects do.
LogCapture::LogCapture() : m_Outer(g_Capture) { g_Capture = this; }
LogCapture::~LogCapture() { g_Capture = m_Outer; }

int LogCapture::Count(const std::string& _text) const {
  int n = 0;
  for (const LogLine& line : m_Lines) n += line.text == _text ? 1 : 0;
  return n;
}

int LogCapture::CountLevel(LogLevel _level) const {
  int n = 0;
  for (const LogLine& line : m_Lines) n += line.level == _level ? 1 : 0;
  return n;
}

}  // namespace df
