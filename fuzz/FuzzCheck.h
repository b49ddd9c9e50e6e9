#pragma once
// What every fuzz target asks of its loader, whatever the input: it answers (no crash, no hang,
// no memory without bound — the sanitizers and libFuzzer's -timeout and -rss_limit_mb watch for
// those), and its verdict is consistent: a refusal carries a reason and a reason means a refusal.
// A broken promise stops the run with the input saved, like a crash.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
