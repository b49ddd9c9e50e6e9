#pragma once
// Text logging at three levels, and a debug level below them for what only a developer looking
// into a piece wants to see (off unless SetConsoleLevel lets it through). The game writes its
// exact failure texts through here; tests capture the lines and compare them exactly.

#include <functional>
#include <string>
#include <vector>

namespace df {

enum class LogLevel : int { Debug = -1, Info = 0, Warning = 1, Error = 2 };

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
  bool operator==(const LogLine&) const = default;
};

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Debug(const std::string& _text);
  static void Info(const std::string& _text);
  static void Warning(const std::string& _text);
  static void Error(const std::string& _text);
  static void Write(LogLevel _level, const std::string& _text);

  /// Replaces where lines go; an empty sink restores the default (standard error).
  static void SetSink(Sink _sink);
  /// Lines below this level (default: Info, so no debug line) are dropped, by the default sink
  /// and by one set with SetSink alike; captures see every line.
  static void SetConsoleLevel(LogLevel _level);
  static const char* LevelName(LogLevel _level);
};

/// Collects every line written while it lives (and still forwards nothing to the console).
/// Captures nest: the innermost one receives the lines.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return m_Lines; }
  /// Number of lines with exactly this text (at any level).
  int Count(const std::string& _text) const;
  /// Number of lines of one level.
  int CountLevel(LogLevel _level) const;
  bool Contains(const std::string& _text) const { return Count(_text) > 0; }
  void Clear() { m_Lines.clear(); }

 private:
  std::vector<LogLine> m_Lines;
  LogCapture* m_Outer = nullptr;
  friend class Log;
};

}  // namespace df
