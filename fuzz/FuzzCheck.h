#pragma once
// What every fuzz target asks of its loader, whatever the input: it answers (no crash, no hang,
// no memory without bound — the sanitizers and libFuzzer's -timeout and -rss_limit_mb watch for
// those), quickly (SlowWatch), and its verdict is consistent: a refusal carries a reason and a
// reason means a refusal. A broken promise stops the run with the input saved, like a crash.

#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace df::fuzz {

/// Stops the run when _holds is false; _what says which promise broke.
inline void Check(bool _holds, const char* _what) {
  if (_holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", _what);
  std::abort();
}

/// Processor time one input may take before it is reported as slow. It is the time the process
/// itself spent, not time on the clock, so a loaded machine cannot make a quick input look slow.
/// A hang (an input that never ends) is caught by libFuzzer's far larger -timeout instead.
constexpr double kSlowSeconds = 2.0;

/// Put first in a target: an input that took more than kSlowSeconds of processor time is reported
/// on the error stream ("fuzz slow input") and kept as slow-HASH in $FUZZ_SLOW_DIR (the first ten
/// of a run); the run goes on.
class SlowWatch {
 public:
  SlowWatch(const uint8_t* _data, size_t _size) : m_Data(_data), m_Size(_size), m_Start(Now()) {}
  SlowWatch(const SlowWatch&) = delete;
  SlowWatch& operator=(const SlowWatch&) = delete;
  ~SlowWatch() {
    const double spent = Now() - m_Start;
    if (spent <= kSlowSeconds) return;
    std::string kept;
    static int s_Kept = 0;
    const char* dir = std::getenv("FUZZ_SLOW_DIR");
    if (dir != nullptr && *dir != '\0' && s_Kept < 10) {
      uint64_t hash = 14695981039346656037ull;  // FNV-1a: the same input, the same name
      for (size_t i = 0; i < m_Size; ++i) hash = (hash ^ m_Data[i]) * 1099511628211ull;
      char name[40];
      std::snprintf(name, sizeof name, "/slow-%016llx", static_cast<unsigned long long>(hash));
      kept = std::string(dir) + name;
      std::ofstream(kept, std::ios::binary).write(reinterpret_cast<const char*>(m_Data), static_cast<std::streamsize>(m_Size));
      ++s_Kept;
    }
    std::fprintf(stderr, "fuzz slow input: %.2f s of processor time for %zu bytes (the limit is %.0f s)%s%s\n", spent,
                 m_Size, kSlowSeconds, kept.empty() ? "" : ", kept as ", kept.c_str());
  }

 private:
  static double Now() {
    struct timespec t {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }
  const uint8_t* m_Data;
  size_t m_Size;
  double m_Start;
};

/// The input as the text of a file.
inline std::string_view Text(const uint8_t* _data, size_t _size) {
  return {reinterpret_cast<const char*>(_data), _size};
}

/// A content loader's verdict: accepted exactly when it wrote no error line, and every line is a
/// reason that names the file (_name) it is about.
inline void CheckVerdict(bool _accepted, const std::vector<std::string>& _errors, const std::string& _name) {
  Check(_accepted == _errors.empty(), _accepted ? "accepted with error lines" : "refused without a reason");
  for (const std::string& line : _errors) {
    Check(line.size() > _name.size() + 2 && line.compare(0, _name.size(), _name) == 0,
          "an error line that does not name the file or says nothing");
  }
}

}  // namespace df::fuzz
