#include "platform/backends/App.h"

#include "platform/audio/AudioMixer.h"
#include "platform/base/Random.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasUpdate.h"

namespace df {

App::App(const AppConfig& _config) {
  Time::Reset();
  Input::Reset();
  Screen::SetFocus(true);
  Renderer::SetTextScale(1.0f);
  AudioMixer::Reset();
  Random::InitState(_config.seed);
  m_Prefs = _config.dataDir.empty() ? std::make_unique<PrefStore>() : std::make_unique<PrefStore>(_config.dataDir);
  Prefs::Install(m_Prefs.get());
  m_Scene = std::make_unique<Scene>();
  m_Events = std::make_unique<EventSystem>();
  m_Renderer = std::make_unique<Renderer>();
}

App::~App() { DestroyScene(); }

void App::DestroyScene() {
  if (!m_Scene) return;
  Shutdown();
  m_Scene.reset();  // components may still write preferences while they are destroyed
  Prefs::Install(nullptr);
  Time::Reset();
  AudioMixer::Reset();
}

void App::Shutdown() {
  if (m_ShutDown || !m_Scene) return;
  m_ShutDown = true;
  m_Scene->Quit();
}

void App::AttachRenderDevice(RenderDevice* _device) {
  m_Device = _device;
  if (m_Device != nullptr) Screen::SetSize(m_Device->Width(), m_Device->Height());
}

void App::DrawFrame() {
  if (m_Device != nullptr && m_Scene) m_Renderer->Render(*m_Scene, *m_Device);
}

void App::RunFrame(double _unscaledStep) {
  // The backend's input first, so that the tap sees all of the frame's events.
  DeliverInput();
  if (m_Tap != nullptr) _unscaledStep = m_Tap->OnFrameInput(_unscaledStep);
  Time::BeginFrame(_unscaledStep);
  // Quiet while the window is away; the game itself decides whether to pause.
  AudioMixer::SetAway(!Screen::HasFocus());
  Input::BeginFrame();
  m_Events->Process();
  m_Scene->RunUpdates();
  m_Scene->GetScheduler().ResumeFrame();
  UpdateCanvases();
  LayoutAndDraw();
  m_Scene->GetScheduler().ResumeEndOfFrame();
  m_Scene->FlushDestroyed();
  EndFrame(_unscaledStep);
}

}  // namespace df
