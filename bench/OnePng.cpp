// The baseline of a headless screenshot: SDL2's software renderer draws one filled portrait
// frame into a surface and SDL2_image writes it as a PNG (the path is the one argument).

#include <SDL.h>
#include <SDL_image.h>

int main(int argc, char** argv) {
  if (argc < 2 || SDL_Init(0) != 0) return 1;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return 1;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) return 1;
  SDL_SetRenderDrawColor(renderer, 40, 20, 30, 255);
  SDL_RenderClear(renderer);
  SDL_Rect box{100, 200, 340, 560};
  SDL_SetRenderDrawColor(renderer, 200, 60, 40, 255);
  SDL_RenderFillRect(renderer, &box);
  SDL_RenderPresent(renderer);
  const int written = IMG_SavePNG(surface, argv[1]);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  SDL_Quit();
  return written == 0 ? 0 : 1;
}
