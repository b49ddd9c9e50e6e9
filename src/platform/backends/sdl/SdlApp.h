#pragma once
// SdlApp: the desktop backend — a resizable portrait window with vsync, an accelerated renderer
// (SDL's software renderer when none is available, which is logged), mouse, touch and keys
// delivered as raw input, the sound mixer fed to the audio device, and a main loop with the
// real frame time.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/backends/App.h"
#include "platform/backends/sdl/SdlAudioOutput.h"

struct SDL_Window;
struct SDL_Renderer;

namespace df {

class SdlLibraries;
class SdlRenderDevice;
class Texture;

struct SdlAppConfig {
  AppConfig app;
  int width = 540;   ///< window size in screen points
  int height = 960;
  std::string title = "Dark Flock";
  /// Open at the size and in the full-screen choice stored in the preferences (when there are
  /// any) and keep them there as the player changes them.
  bool rememberWindow = false;
  /// The window's icon, read while the window opens (none: the system's default).
  const Texture* icon = nullptr;
};

class SdlApp : public App {
 public:
  /// Opens the window; nullptr, with the reason in _error, when no display can be opened.
  static std::unique_ptr<SdlApp> Create(const SdlAppConfig& _config, std::string& _error);
  ~SdlApp() override;

  /// Runs frames until the window is closed or quit is requested (or, when _maxSeconds > 0,
  /// that much real time has passed, or when _maxFrames > 0, that many frames were presented).
  /// A frame's step is the real time since the last one, clamped to kMaxStep so a stall does
  /// not leap the game ahead.
  /// In the browser the page owns the loop: Run hands the same frames to it (one per display
  /// refresh) and never returns; the app stays alive for the life of the page.
  void Run(double _maxSeconds = 0.0, long long _maxFrames = 0);

  static constexpr double kMaxStep = 0.1;

  /// Something of the page covers the game (the browser's prompt to turn the phone upright): the
  /// game is away, as when the window loses the focus.
  static void SetCovered(bool _covered) { s_Covered = _covered; }
  /// The browser entered or left full screen (the player may leave it with the browser's own
  /// gesture): the game's choice follows what the page shows.
  static void FullScreenChanged(bool _full);
  /// Ends the app: the scene first (its components may still reach the devices), then the sound,
  /// the renderer and the window. The destructor does it when it has not been done.
  void Close();
  /// Called once a frame has been presented (with the count of frames presented so far),
  /// before anything else happens after it; nullptr: none.
  void SetPresentHook(std::function<void(long long)> _hook) { m_PresentHook = std::move(_hook); }
  /// Bytes of the pictures and labels the window's renderer holds now.
  long long HeldTextureBytes() const;

 protected:
  /// Feeds the frame's sound to the audio device (or moves the mixer on without one).
  void EndFrame(double _unscaledStep) override;

 private:
  explicit SdlApp(const SdlAppConfig& _config);
  bool Open(const SdlAppConfig& _config, std::string& _error);
  /// Reads the window's events into Input (pointer y flipped to y-up screen points).
  void PollEvents();
  void UpdateScreenSize();
  /// One turn of the loop, the desktop's and the browser's: events, the full-screen choice, then
  /// a frame of the real time since the last. False once the loop should end (quit asked for,
  /// or the _maxSeconds or _maxFrames of Run reached).
  bool LoopOnce();
  /// Follows the full-screen choice (F11 or the game's option) when it changed.
  void ApplyFullScreen();

  std::unique_ptr<SdlLibraries> m_Libraries;
  SDL_Window* m_Window = nullptr;
  SDL_Renderer* m_Renderer = nullptr;
  std::unique_ptr<SdlRenderDevice> m_Device;
  SdlAudioOutput m_Audio;
  /// The device is opened once the first frame is on the screen.
  bool m_AudioOpened = false;
  std::function<void(long long)> m_PresentHook;
  long long m_Presented = 0;
  std::string m_LastDrawError;
  bool m_VSync = false;
  bool m_Minimised = false;
  bool m_Focused = true;
  bool m_Hidden = false;  ///< the window (the browser's page) is not shown
  static inline bool s_Covered = false;
  bool m_AppliedFullScreen = false;
  bool m_RememberWindow = false;
  float m_PointScaleX = 1.0f;  ///< renderer pixels per window point
  float m_PointScaleY = 1.0f;
  uint64_t m_RunBegin = 0;  ///< performance counter at Run
  uint64_t m_LastFrame = 0;
  double m_MaxSeconds = 0.0;
  long long m_MaxFrames = 0;
  long long m_Frames = 0;  ///< frames presented since Run
};

}  // namespace df
