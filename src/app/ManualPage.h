#pragma once
// The manual page, darkflock(6): the options come from the command line's own table (the one
// --help prints), the rest is written here. The build writes it with the darkflock_manual tool
// and installs it.

#include <string>

namespace df {

/// The page in the man macros (roff), for the game's _version, dated _date (YYYY-MM-DD).
std::string ManualPage(const std::string& _version, const std::string& _date);

/// _text made safe for roff: backslashes and dashes escaped, a line that would start with a
/// control character ("." or "'") guarded.
std::string RoffText(const std::string& _text);

}  // namespace df
