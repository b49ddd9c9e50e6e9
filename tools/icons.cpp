// darkflock_icons: paints the game's emblem at the sizes asked for and writes each as a PNG.
// The build runs it to make the icon theme's pictures, the window's and the page's icons.
//
//   darkflock_icons FILE=SIZE[:full] ...
//
// SIZE is the picture's side in pixels; ":full" paints the tile over the whole square (the web
// app's maskable icon). Folders are made as needed.

#include <cstdio>
#include <filesystem>
#include <string>

#include "content/art/EmblemArt.h"
#include "platform/render/PngFile.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "Usage: darkflock_icons FILE=SIZE[:full] ...\n");
    return 2;
  }
  df::ArtLibrary art;
  for (int i = 1; i < argc; ++i) {
    const std::string spec = argv[i];
    const size_t equals = spec.rfind('=');
    std::string size = equals == std::string::npos ? "" : spec.substr(equals + 1);
    const bool full = size.size() > 5 && size.compare(size.size() - 5, 5, ":full") == 0;
    if (full) size.resize(size.size() - 5);
    int pixels = 0;
    for (const char c : size) pixels = c >= '0' && c <= '9' && pixels < 100000 ? pixels * 10 + (c - '0') : -1;
    if (equals == 0 || equals == std::string::npos || size.empty() || pixels < 1 || pixels > 4096) {
      std::fprintf(stderr, "darkflock_icons: '%s' is not FILE=SIZE[:full] with a size from 1 to 4096\n", spec.c_str());
      return 2;
    }
    const std::filesystem::path file = spec.substr(0, equals);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const df::Sprite* emblem =
        df::emblemart::Emblem(art, pixels, full ? df::emblemart::EmblemTile::Full : df::emblemart::EmblemTile::Rounded);
    std::string error;
    if (!df::WritePng(*emblem->texture, file, error)) {
      std::fprintf(stderr, "darkflock_icons: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
