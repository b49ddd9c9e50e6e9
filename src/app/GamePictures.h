#pragma once
// The game's picture pack: the pictures cooked at build time (cook_pictures), found beside the
// tables (an install, the browser's files) or in the build folder of a build-tree run, and read
// by the art library instead of painting them.

#include <filesystem>
#include <memory>
#include <string_view>

namespace df {

class PicturePack;

/// The key of the pictures this program paints: a hash of the art code and the tables it was
/// built from. A pack cooked from other art has another key.
std::string_view GamePictureKey();
/// Where the pack is looked for, in order: the data folder, then the build's own.
std::filesystem::path GamePicturePackInDataFolder();
std::filesystem::path GamePicturePackInBuild();

/// Opens the game's pack and hands it to the art libraries made from now on. Without a pack, or
/// with one of another key, the pictures are painted, and one warning says why. Answers the pack
/// used, or nullptr.
std::shared_ptr<const PicturePack> UseGamePicturePack();

}  // namespace df
