#include "app/GamePictures.h"

#include <system_error>

#include "PictureKey.h"
#include "content/art/ArtLibrary.h"
#include "content/art/PicturePack.h"
#include "content/data/ContentPaths.h"
#include "platform/base/Log.h"

namespace df {

namespace {
constexpr const char* kPackName = "pictures.pack";
}

std::string_view GamePictureKey() { return DARKFLOCK_PICTURE_KEY; }

std::filesystem::path GamePicturePackInDataFolder() { return DataFile(kPackName); }

std::filesystem::path GamePicturePackInBuild() { return std::filesystem::path(DARKFLOCK_PICTURE_PACK); }

std::shared_ptr<const PicturePack> UseGamePicturePack() {
  std::filesystem::path file = GamePicturePackInDataFolder();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) file = GamePicturePackInBuild();
  std::string error;
  std::shared_ptr<const PicturePack> pack = PicturePack::Open(file, error);
  if (pack == nullptr) {
    Log::Warning("No picture pack (" + error + "); the pictures are painted");
  } else if (pack->Key() != GamePictureKey()) {
    Log::Warning("The picture pack " + file.string() + " was cooked from other art; the pictures are painted");
    pack = nullptr;
  } else {
    Log::Info("Pictures from " + file.string());
  }
  ArtLibrary::UsePackForNewLibraries(pack);
  return pack;
}

}  // namespace df
