#include "platform/backends/sdl/SdlApp.h"

#include <SDL.h>

#include <map>

#ifdef __EMSCRIPTEN__
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#endif

#include "platform/audio/AudioMixer.h"
#include "platform/backends/sdl/SdlLibraries.h"
#include "platform/backends/sdl/SdlRenderDevice.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/base/PrefStore.h"
#include "platform/base/WindowSettings.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Screen.h"

namespace df {

namespace {

#ifdef __EMSCRIPTEN__
// clang-format off
EM_JS(void, df_page_full_screen, (int full), {
  if (window.darkflock && window.darkflock.fullScreen) window.darkflock.fullScreen(full !== 0);
});
// clang-format on
#endif

Key ToKey(SDL_Keycode _k) {
  switch (_k) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_l: return Key::L;
    case SDLK_m: return Key::M;
    case SDLK_n: return Key::N;
    case SDLK_p: return Key::P;
    case SDLK_s: return Key::S;
    case SDLK_F11: return Key::F11;
    default: return Key::Other;
  }
}

/// Touch fingers get small pointer ids from 1 up (0 is the mouse).
int FingerId(SDL_FingerID _finger, bool _release) {
  static std::map<SDL_FingerID, int> ids;
  auto it = ids.find(_finger);
  int id = 0;
  if (it != ids.end()) {
    id = it->second;
  } else {
    for (id = 1; id < 31; ++id) {
      bool used = false;
      for (const auto& [f, n] : ids) used = used || n == id;
      if (!used) break;
    }
    ids[_finger] = id;
  }
  if (_release) ids.erase(_finger);
  return id;
}

}  // namespace

SdlApp::SdlApp(const SdlAppConfig& _config) : App(_config.app) {}

std::unique_ptr<SdlApp> SdlApp::Create(const SdlAppConfig& _config, std::string& _error) {
  std::unique_ptr<SdlApp> app(new SdlApp(_config));
  if (!app->Open(_config, _error)) return nullptr;
  return app;
}

bool SdlApp::Open(const SdlAppConfig& _config, std::string& _error) {
  m_Libraries = std::make_unique<SdlLibraries>(false);
  if (!m_Libraries->Ok()) {
    _error = m_Libraries->Error();
    return false;
  }
  // Without a display SDL falls back to drivers that show nothing; a window there would run
  // unseen forever.
  const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy") {
    _error = "no display: SDL has only its \"" + driver + "\" video driver";
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  m_RememberWindow = _config.rememberWindow;
  WindowSettings window{.width = _config.width, .height = _config.height, .fullScreen = false};
  if (m_RememberWindow) window = WindowSettings::Load(Prefs::Store(), window);
  Screen::SetFullScreen(window.fullScreen);
  // Drawn at the window's own pixel size (high-density displays included), never scaled up.
  m_Window = SDL_CreateWindow(_config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, window.width,
                              window.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (m_Window == nullptr) {
    _error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(m_Window, 135, 240);
  if (_config.icon != nullptr) {
    const std::vector<uint8_t>& pixels = _config.icon->Pixels();
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), _config.icon->Width(),
                                                           _config.icon->Height(), 32, _config.icon->Width() * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (icon != nullptr) {
      SDL_SetWindowIcon(m_Window, icon);  // the window keeps its own copy
      SDL_FreeSurface(icon);
    }
  }
  m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (m_Renderer == nullptr) {
    Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing with the software renderer");
    m_Renderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (m_Renderer == nullptr) {
    _error = std::string("cannot make a renderer: ") + SDL_GetError();
    return false;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(m_Renderer, &info) == 0) m_VSync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  m_Device = std::make_unique<SdlRenderDevice>(m_Renderer, true);
  ApplyFullScreen();
  UpdateScreenSize();
  AttachRenderDevice(m_Device.get());
  // The audio device opens after the first frame is shown (EndFrame): opening it takes about a
  // tenth of a second the window need not wait for. Until then no sound is made.
  AudioMixer::SetOutput(AudioOutput::Waiting);
  return true;
}

SdlApp::~SdlApp() { Close(); }

void SdlApp::Close() {
  // The scene goes first: its components may still reach the devices while they are destroyed.
  DestroyScene();
  AttachRenderDevice(nullptr);
  m_Audio.Close();
  m_Device.reset();
  if (m_Renderer != nullptr) SDL_DestroyRenderer(m_Renderer);
  m_Renderer = nullptr;
  if (m_Window != nullptr) SDL_DestroyWindow(m_Window);
  m_Window = nullptr;
  m_Libraries.reset();
}

void SdlApp::FullScreenChanged(bool _full) { Screen::SetFullScreen(_full); }

void SdlApp::ApplyFullScreen() {
  if (Screen::IsFullScreen() == m_AppliedFullScreen) return;
#ifdef __EMSCRIPTEN__
  // The page asks the browser at once, within the tap that chose it (SDL would wait for the next
  // touch); the browser's answer comes back through FullScreenChanged.
  df_page_full_screen(Screen::IsFullScreen() ? 1 : 0);
  m_AppliedFullScreen = Screen::IsFullScreen();
  if (m_RememberWindow) WindowSettings::SaveFullScreen(Prefs::Store(), m_AppliedFullScreen);
  return;
#endif
  if (SDL_SetWindowFullscreen(m_Window, Screen::IsFullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("Cannot change to full screen: ") + SDL_GetError());
    Screen::SetFullScreen(m_AppliedFullScreen);
    return;
  }
  m_AppliedFullScreen = Screen::IsFullScreen();
  if (m_RememberWindow) WindowSettings::SaveFullScreen(Prefs::Store(), m_AppliedFullScreen);
  UpdateScreenSize();
}

void SdlApp::UpdateScreenSize() {
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(m_Renderer, &pw, &ph);
  SDL_GetWindowSize(m_Window, &ww, &wh);
  // The size a player gave the window is remembered; the full-screen size is not a window size.
  const bool full = (SDL_GetWindowFlags(m_Window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
  if (m_RememberWindow && !full && !m_Minimised) WindowSettings::SaveSize(Prefs::Store(), ww, wh);
  m_PointScaleX = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
  m_PointScaleY = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.0f;
  Screen::SetSize(pw, ph);
}

void SdlApp::PollEvents() {
  SDL_Event e;
  // The size is read at each event: a resize earlier in the same batch changes the flip.
  auto mouseAt = [&](int _x, int _y) {
    const float height = static_cast<float>(Screen::Height());
    return Vector2{static_cast<float>(_x) * m_PointScaleX, height - static_cast<float>(_y) * m_PointScaleY};
  };
  auto fingerAt = [&](float _x, float _y) {
    const float height = static_cast<float>(Screen::Height());
    return Vector2{_x * static_cast<float>(Screen::Width()), height - _y * height};
  };
  // Away at any moment of the batch: a browser runs no frame while its page is hidden, so the
  // page's going and its coming back arrive together, and the game must still see one frame away.
  bool wentAway = false;
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT: RequestQuit(); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) RequestQuit();
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) m_Minimised = true;
        if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) m_Minimised = false;
        if (e.window.event == SDL_WINDOWEVENT_HIDDEN) m_Hidden = true;
        if (e.window.event == SDL_WINDOWEVENT_SHOWN) m_Hidden = false;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) m_Focused = false;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) m_Focused = true;
        wentAway = wentAway || !m_Focused || m_Minimised || m_Hidden;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; SDL's mouse copies of them would double every tap.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        Input::PushPointer({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Type::Down : PointerEvent::Type::Up, 0,
                            mouseAt(e.button.x, e.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Input::PushPointer({PointerEvent::Type::Move, 0, mouseAt(e.motion.x, e.motion.y)});
        break;
      case SDL_FINGERDOWN:
        Input::PushPointer({PointerEvent::Type::Down, FingerId(e.tfinger.fingerId, false),
                            fingerAt(e.tfinger.x, e.tfinger.y)});
        break;
      case SDL_FINGERMOTION:
        Input::PushPointer({PointerEvent::Type::Move, FingerId(e.tfinger.fingerId, false),
                            fingerAt(e.tfinger.x, e.tfinger.y)});
        break;
      case SDL_FINGERUP:
        Input::PushPointer({PointerEvent::Type::Up, FingerId(e.tfinger.fingerId, true),
                            fingerAt(e.tfinger.x, e.tfinger.y)});
        break;
      case SDL_MOUSEWHEEL: {
        const float notches = static_cast<float>(e.wheel.y) * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
        if (notches != 0.0f) Input::PushWheel(notches);
        break;
      }
      case SDL_KEYDOWN:
        // F11 is the window's own: full screen on and off, whatever the game shows.
        if (e.key.repeat == 0 && e.key.keysym.sym == SDLK_F11) Screen::SetFullScreen(!Screen::IsFullScreen());
        if (e.key.repeat == 0) Input::PushKey(ToKey(e.key.keysym.sym), true);
        break;
      case SDL_KEYUP: Input::PushKey(ToKey(e.key.keysym.sym), false); break;
      default: break;
    }
  }
  Screen::SetFocus(!wentAway && m_Focused && !m_Minimised && !m_Hidden && !s_Covered);
}

void SdlApp::EndFrame(double _unscaledStep) {
  // A frame run without a device (the first of a --stage run) showed nothing.
  const bool presented = GetRenderDevice() != nullptr;
  if (presented) {
    ++m_Presented;
    if (m_PresentHook) m_PresentHook(m_Presented);
  }
  m_Audio.Pump(_unscaledStep);
  if (!m_AudioOpened && presented) {
    m_AudioOpened = true;
    // Without a device the game runs unheard (logged by the output) and makes no sound.
    AudioMixer::SetOutput(m_Audio.Open() ? AudioOutput::Heard : AudioOutput::Silent);
  }
}

long long SdlApp::HeldTextureBytes() const { return m_Device ? m_Device->HeldTextureBytes() : 0; }

bool SdlApp::LoopOnce() {
  PollEvents();
  if (QuitRequested()) return false;
  ApplyFullScreen();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 now = SDL_GetPerformanceCounter();
  double step = static_cast<double>(now - m_LastFrame) / frequency;
  m_LastFrame = now;
  if (step > kMaxStep) step = kMaxStep;
  RunFrame(step);
  // One line per new failure, not one per frame.
  if (!m_Device->Error().empty() && m_Device->Error() != m_LastDrawError) Log::Warning("Drawing failed: " + m_Device->Error());
  m_LastDrawError = m_Device->Error();
  if (QuitRequested()) return false;
  if (m_MaxFrames > 0 && ++m_Frames >= m_MaxFrames) return false;
  return !(m_MaxSeconds > 0.0 && static_cast<double>(SDL_GetPerformanceCounter() - m_RunBegin) / frequency >= m_MaxSeconds);
}

void SdlApp::Run(double _maxSeconds, long long _maxFrames) {
  m_MaxSeconds = _maxSeconds;
  m_MaxFrames = _maxFrames;
  m_Frames = 0;
  m_RunBegin = m_LastFrame = SDL_GetPerformanceCounter();
#ifdef __EMSCRIPTEN__
  // The browser calls a frame at each display refresh.
  emscripten_set_main_loop_arg(
      [](void* _app) {
        auto* app = static_cast<SdlApp*>(_app);
        if (app->LoopOnce()) return;
        emscripten_cancel_main_loop();
        // The game was left ("Leave the game?"): the app ends as on the desktop, then the
        // program exits with 0 and the page shows its farewell.
        app->Close();
        emscripten_force_exit(0);
      },
      this, 0, 1);
#else
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  for (;;) {
    const Uint64 start = SDL_GetPerformanceCounter();
    if (!LoopOnce()) break;
    // Without vsync (or while minimised) the loop paces itself to about 60 frames a second.
    if (!m_VSync || m_Minimised) {
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
      if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
    }
  }
  Shutdown();
#endif
}

}  // namespace df
