#include "platform/backends/sdl/SdlImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/backends/sdl/SdlLibraries.h"
#include "platform/render/Sprite.h"

namespace df {

std::shared_ptr<Texture> LoadPng(const std::filesystem::path& _file, std::string& _error) {
  SdlLibraries libs(true);
  if (!libs.Ok()) {
    _error = libs.Error();
    return nullptr;
  }
  SDL_Surface* loaded = IMG_Load(_file.string().c_str());
  if (loaded == nullptr) {
    _error = std::string("cannot read ") + _file.string() + ": " + IMG_GetError();
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) {
    _error = std::string("cannot convert ") + _file.string() + ": " + SDL_GetError();
    return nullptr;
  }
  auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
  auto& px = texture->MutablePixels();
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(px.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  texture->MarkChanged();
  return texture;
}

}  // namespace df
