// cook_pictures: the build step that paints every picture of the game once and writes them into
// the picture pack the program reads instead of painting them (see content/art/PicturePack.h).
//
//   cook_pictures PACK_FILE
//
// The pictures are those the game's scene names when it is built: the scene is assembled as the
// program does (headless, without sound), and every picture its art library holds is painted.
// A pack that already has this build's key is left as it is.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/GamePictures.h"
#include "content/art/ArtLibrary.h"
#include "content/art/PicturePack.h"
#include "content/scene/GameScene.h"
#include "content/scene/LanguageBuilder.h"
#include "platform/backends/headless/HeadlessApp.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cook_pictures PACK_FILE\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string key(df::GamePictureKey());
  if (df::PicturePack::ReadKey(out) == key) {
    std::error_code ec;
    std::filesystem::last_write_time(out, std::filesystem::file_time_type::clock::now(), ec);
    return 0;
  }
  df::ArtLibrary::UsePackForNewLibraries(nullptr);
  df::HeadlessConfig config;
  config.captureLog = false;
  df::HeadlessApp app(config);
  if (df::BuildLanguageManager(app.GetScene()) == nullptr) {
    std::fprintf(stderr, "cook_pictures: the text table is broken\n");
    return 1;
  }
  df::GameSceneDef def;
  def.stage.audio = false;
  std::optional<df::GameScene> game = df::BuildGame(app.GetScene(), def);
  if (!game || game->stage.art == nullptr) {
    std::fprintf(stderr, "cook_pictures: the game's content is broken\n");
    return 1;
  }
  df::NameEveryPicture(*game);
  const df::ArtLibrary& art = *game->stage.art;
  std::vector<const df::Texture*> textures;
  for (const std::unique_ptr<df::Sprite>& sprite : art.Pictures()) textures.push_back(sprite->texture.get());
  df::PaintTextures(textures);
  std::vector<df::PicturePack::Picture> pictures;
  for (const std::unique_ptr<df::Sprite>& sprite : art.Pictures()) {
    const df::Texture& texture = *sprite->texture;
    pictures.push_back({sprite->name, texture.Width(), texture.Height(), texture.Pixels().data()});
  }
  std::error_code ec;
  std::filesystem::create_directories(out.parent_path(), ec);
  std::string error;
  if (!df::PicturePack::Write(out, key, pictures, error)) {
    std::fprintf(stderr, "cook_pictures: %s\n", error.c_str());
    return 1;
  }
  std::printf("cook_pictures: %zu pictures cooked into %s\n", pictures.size(), out.string().c_str());
  return 0;
}
