// cook_pictures: the build step that paints every picture of the game once and writes them into
// the picture pack the program reads instead of painting them (see content/art/PicturePack.h).
//
//   cook_pictures [--first-frames SECONDS] PACK_FILE
//
// The pictures are those the game's scene names when it is built, and those it names as it
// plays (NameEveryPicture): the scene is assembled as the program does (headless, without sound),
// and every picture its art library holds is painted. With --first-frames the pack holds only
// the pictures drawn in the first SECONDS of a plain start — a first run and a later one, on the
// reference screen and on a tall phone — and says so (the rest are painted when first shown):
// the browser's pack, which every visit downloads before its first frame.
// A pack that already has this build's key is left as it is.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/GamePictures.h"
#include "content/art/ArtLibrary.h"
#include "content/art/PicturePack.h"
#include "content/scene/GameScene.h"
#include "content/scene/LanguageBuilder.h"
#include "platform/backends/headless/HeadlessApp.h"
#include "platform/base/PrefStore.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Screen.h"

namespace {

/// The game's scene in _app (no sound); empty when its content is broken.
std::optional<df::GameScene> BuildGame(df::HeadlessApp& _app) {
  if (df::BuildLanguageManager(_app.GetScene()) == nullptr) {
    std::fprintf(stderr, "cook_pictures: the text table is broken\n");
    return std::nullopt;
  }
  df::GameSceneDef def;
  def.stage.audio = false;
  std::optional<df::GameScene> game = df::BuildGame(_app.GetScene(), def);
  if (!game || game->stage.art == nullptr) {
    std::fprintf(stderr, "cook_pictures: the game's content is broken\n");
    return std::nullopt;
  }
  return game;
}

/// The names of the pictures drawn in the first _seconds of a plain start, on a screen of
/// _width × _height pixels, the first run's (or a later run's, _returning).
bool PicturesOfAStart(double _seconds, int _width, int _height, bool _returning, std::set<std::string>& _names) {
  df::HeadlessConfig config;
  config.captureLog = false;
  config.sound = false;
  df::HeadlessApp app(config);
  df::Screen::SetSize(_width, _height);
  if (_returning) df::Prefs::SetInt("FirstRun", 1);
  std::optional<df::GameScene> game = BuildGame(app);
  if (!game) return false;
  std::set<const df::Texture*> drawn;
  df::Renderer renderer;
  df::DrawList list;
  const int frames = static_cast<int>(_seconds / app.StepSeconds());
  for (int i = 0; i < frames; ++i) {
    app.Step();
    renderer.Build(app.GetScene(), list);
    for (const df::DrawCommand& c : list.commands) {
      if (c.texture != nullptr) drawn.insert(c.texture);
    }
  }
  for (const std::unique_ptr<df::Sprite>& sprite : game->stage.art->Pictures()) {
    if (drawn.count(sprite->texture.get()) > 0) _names.insert(sprite->name);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  double firstFrames = 0.0;
  std::filesystem::path out;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--first-frames" && i + 1 < argc) {
      firstFrames = std::atof(argv[++i]);
    } else if (out.empty() && a.rfind("--", 0) != 0) {
      out = a;
    } else {
      out.clear();
      break;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: cook_pictures [--first-frames SECONDS] PACK_FILE\n");
    return 2;
  }
  const std::string key(df::GamePictureKey());
  // Up to date: left as it is (the build stamps it afterwards, see src/app/CMakeLists.txt).
  if (df::PicturePack::ReadKey(out) == key) return 0;
  df::ArtLibrary::UsePackForNewLibraries(nullptr);
  std::set<std::string> wanted;
  if (firstFrames > 0.0) {
    for (const bool returning : {false, true}) {
      for (const auto& [w, h] : {std::pair{540, 960}, {780, 1688}}) {
        if (!PicturesOfAStart(firstFrames, w, h, returning, wanted)) return 1;
      }
    }
  }
  df::HeadlessConfig config;
  config.captureLog = false;
  config.sound = false;
  df::HeadlessApp app(config);
  std::optional<df::GameScene> game = BuildGame(app);
  if (!game) return 1;
  df::NameEveryPicture(*game);
  const df::ArtLibrary& art = *game->stage.art;
  std::vector<const df::Texture*> textures;
  for (const std::unique_ptr<df::Sprite>& sprite : art.Pictures()) {
    if (wanted.empty() || wanted.count(sprite->name) > 0) textures.push_back(sprite->texture.get());
  }
  df::PaintTextures(textures);
  std::vector<df::PicturePack::Picture> pictures;
  for (const std::unique_ptr<df::Sprite>& sprite : art.Pictures()) {
    if (!wanted.empty() && wanted.count(sprite->name) == 0) continue;
    const df::Texture& texture = *sprite->texture;
    pictures.push_back({sprite->name, texture.Width(), texture.Height(), texture.Pixels().data()});
  }
  std::error_code ec;
  std::filesystem::create_directories(out.parent_path(), ec);
  std::string error;
  if (!df::PicturePack::Write(out, key, pictures, error, !wanted.empty())) {
    std::fprintf(stderr, "cook_pictures: %s\n", error.c_str());
    return 1;
  }
  std::printf("cook_pictures: %zu pictures cooked into %s%s\n", pictures.size(), out.string().c_str(),
              wanted.empty() ? "" : " (those of the first frames)");
  return 0;
}
