// A stand-in for a few SDL2 calls, preloaded into a program (LD_PRELOAD) that scripts/bench.sh
// times: at the DARKFLOCK_STAMP_PRESENT-th SDL_RenderPresent (the first when unset) it prints
//   present N at T ns, peak P kB, textures B bytes
// to the standard error stream — T on CLOCK_MONOTONIC (the clock the script started the process
// by), P the process's peak resident memory so far (VmHWM), B the pixels of the textures the
// program has made on the renderer and not destroyed (the driver keeps its own copy of each) —
// and ends the process at once. It measures any SDL2 program the same way: the blank window,
// today's game and the game of an older build.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <unordered_map>

namespace {

std::mutex g_Lock;
std::unordered_map<void*, long long>& Sizes() {
  static auto* sizes = new std::unordered_map<void*, long long>();
  return *sizes;
}
long long g_TextureBytes = 0;

template <class Fn>
Fn Real(const char* _name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, _name));
}

void Track(void* _texture, long long _bytes) {
  if (_texture == nullptr) return;
  std::lock_guard<std::mutex> lock(g_Lock);
  Sizes()[_texture] = _bytes;
  g_TextureBytes += _bytes;
}

long long PeakKilobytes() {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return -1;
  char line[256];
  long long kb = -1;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atoll(line + 6);
  }
  std::fclose(f);
  return kb;
}

}  // namespace

// The layouts of SDL_Surface's first fields (flags, format, w, h) are part of SDL2's stable ABI.
struct StampSurface {
  unsigned flags;
  void* format;
  int w;
  int h;
};

extern "C" void* SDL_CreateTexture(void* _renderer, unsigned _format, int _access, int _w, int _h) {
  static auto real = Real<void* (*)(void*, unsigned, int, int, int)>("SDL_CreateTexture");
  void* t = real(_renderer, _format, _access, _w, _h);
  Track(t, 4LL * _w * _h);
  return t;
}

extern "C" void* SDL_CreateTextureFromSurface(void* _renderer, StampSurface* _surface) {
  static auto real = Real<void* (*)(void*, StampSurface*)>("SDL_CreateTextureFromSurface");
  void* t = real(_renderer, _surface);
  if (_surface != nullptr) Track(t, 4LL * _surface->w * _surface->h);
  return t;
}

extern "C" void SDL_DestroyTexture(void* _texture) {
  static auto real = Real<void (*)(void*)>("SDL_DestroyTexture");
  {
    std::lock_guard<std::mutex> lock(g_Lock);
    auto it = Sizes().find(_texture);
    if (it != Sizes().end()) {
      g_TextureBytes -= it->second;
      Sizes().erase(it);
    }
  }
  real(_texture);
}

extern "C" void SDL_RenderPresent(void* _renderer) {
  static auto real = Real<void (*)(void*)>("SDL_RenderPresent");
  static long count = 0;
  static const long wanted = [] {
    const char* n = std::getenv("DARKFLOCK_STAMP_PRESENT");
    return n != nullptr && std::atol(n) > 0 ? std::atol(n) : 1L;
  }();
  real(_renderer);
  if (++count != wanted) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(stderr, "present %ld at %lld ns, peak %lld kB, textures %lld bytes\n", count,
               static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, PeakKilobytes(), g_TextureBytes);
  std::fflush(stderr);
  _exit(0);
}
