#include "platform/backends/sdl/SdlLibraries.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <SDL_image.h>
#endif
#include <SDL_ttf.h>

namespace df {

namespace {
int s_Holders = 0;
}

SdlLibraries::SdlLibraries(bool _headless) {
  if (_headless && SDL_WasInit(SDL_INIT_VIDEO) == 0) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    m_Error = std::string("SDL could not start its video: ") + SDL_GetError();
    return;
  }
  if (TTF_Init() != 0) {
    m_Error = std::string("SDL_ttf could not start: ") + TTF_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return;
  }
#ifndef __EMSCRIPTEN__  // the browser build reads and writes no PNG files
  if (s_Holders == 0) IMG_Init(IMG_INIT_PNG);
#endif
  ++s_Holders;
  m_Ok = true;
}

SdlLibraries::~SdlLibraries() {
  if (!m_Ok) return;
#ifndef __EMSCRIPTEN__
  if (s_Holders == 1) IMG_Quit();
#endif
  --s_Holders;
  TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace df
