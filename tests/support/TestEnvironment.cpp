// Every test program runs SDL without a display or a sound card, whatever the caller's
// environment says: set before main, so the first SDL call already sees it.

#include <cstdlib>

namespace {
const bool g_DummyDevices = [] {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  return true;
}();
}  // namespace
