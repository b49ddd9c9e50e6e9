#pragma once
// Where the authored content files live.

#include <filesystem>
#include <string_view>

namespace df {

/// The folder of the JSON tables (assets/data of the source tree).
inline std::filesystem::path DataDirectory() { return std::filesystem::path(DARKFLOCK_SOURCE_DIR) / "assets" / "data"; }

/// A table in that folder, e.g. DataFile("stages.json").
inline std::filesystem::path DataFile(std::string_view _name) { return DataDirectory() / _name; }

}  // namespace df
