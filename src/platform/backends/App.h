#pragma once
// The app: one scene, the preference store, the random seed and the frame loop. A backend
// derives from it and supplies input, drawing and sound; every runnable thing has the same shape:
// set up, loop (RunFrame), shut down. It drives every engine module in its order, so it sits
// above them, beside the backends.
//
// One frame, in order:
//   0. the backend reports its events (DeliverInput); then the frame tap, when one is set, sees
//      the input queued for the frame and the real step the backend measured, and answers the
//      step the frame runs with (the input recorder and player of InputTape.h: a replay drops
//      the live input and queues the recorded events)
//   1. time advances (scaled step = real step × time scale)
//   2. input is delivered: the keys are applied and the event system delivers the pointer
//      events (EventSystem)
//   3. Start for components created since the last frame, then Update
//   4. routines waiting for the next frame or for scaled seconds resume; due invocations run
//   5. layout groups lay out and scroll views settle (UpdateCanvases); the backend draws
//   6. routines waiting for the end of the frame resume
// and, last, the destructions requested during the frame are carried out.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/base/PrefStore.h"
#include "platform/scene/Scene.h"

namespace df {

class RenderDevice;
class Renderer;

struct AppConfig {
  /// Folder of prefs.json; empty: the store lives in memory only.
  std::filesystem::path dataDir;
  uint64_t seed = 1;
};

class EventSystem;

/// Watches or replaces each frame's input and step (see InputTape.h).
class FrameTap {
 public:
  virtual ~FrameTap() = default;
  /// Called at the start of every frame, with the frame's queued input in Input and the real
  /// step the backend measured; answers the real step the frame runs with.
  virtual double OnFrameInput(double _unscaledStep) = 0;
};

class App {
 public:
  explicit App(const AppConfig& _config);
  virtual ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Scene& GetScene() { return *m_Scene; }
  PrefStore& GetPrefs() { return *m_Prefs; }
  EventSystem& GetEventSystem() { return *m_Events; }

  /// Runs one frame of _unscaledStep real seconds.
  void RunFrame(double _unscaledStep);
  /// Every following frame goes through _tap first (nullptr: none). Not owned.
  void SetFrameTap(FrameTap* _tap) { m_Tap = _tap; }
  /// Asks the loop to end after the current frame.
  void RequestQuit() { m_QuitRequested = true; }
  bool QuitRequested() const { return m_QuitRequested; }
  /// OnApplicationQuit on every component; called once before the app is torn down.
  void Shutdown();

  /// Draws every following frame on _device (nullptr: no drawing) and sets the screen size to
  /// the device's. The device is not owned; detach it before it goes.
  void AttachRenderDevice(RenderDevice* _device);
  RenderDevice* GetRenderDevice() const { return m_Device; }
  /// The scene walker that builds each frame's draw list.
  Renderer& GetRenderer() { return *m_Renderer; }

 protected:
  /// Frame step 2: the backend pushes the device's events into Input (they count this frame).
  virtual void DeliverInput() {}
  /// Frame step 5; draws through the attached render device.
  virtual void LayoutAndDraw() { DrawFrame(); }
  /// After the frame (the headless backend advances the sound mixer here).
  virtual void EndFrame(double /*_unscaledStep*/) {}

  /// Destroys the scene now (backends call it first in their destructor, so that components
  /// can still reach the devices while they are torn down).
  void DestroyScene();
  /// Builds the frame's draw list and draws it on the attached device (nothing without one).
  void DrawFrame();

 private:
  std::unique_ptr<PrefStore> m_Prefs;
  std::unique_ptr<Scene> m_Scene;
  std::unique_ptr<EventSystem> m_Events;
  std::unique_ptr<Renderer> m_Renderer;
  RenderDevice* m_Device = nullptr;
  FrameTap* m_Tap = nullptr;
  bool m_QuitRequested = false;
  bool m_ShutDown = false;
};

}  // namespace df
