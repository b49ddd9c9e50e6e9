// The engine's frame costs: a frame of a scene with many animated elements, raising a busy
// callback list, resuming many routines, drawing the demo scene into a draw list, and painting
// the demo's pictures at start-up.

#include <benchmark/benchmark.h>

#include "examples/DemoScene.h"
#include "platform/backends/headless/HeadlessApp.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace df {
namespace {

// A component that moves its node every frame and runs one routine, like an animated element.
class Wobbler : public Component {
 protected:
  void Start() override { StartRoutine(Pulse()); }
  void Update() override {
    Vector3 p = GetNode()->LocalPosition();
    p.x += 0.1f;
    GetNode()->SetLocalPosition(p);
  }

 private:
  Routine Pulse() {
    for (;;) {
      GetNode()->SetLocalScale({1.0f + 0.01f * static_cast<float>(Time::FrameCount() % 10), 1.0f, 1.0f});
      co_await NextFrame{};
    }
  }
};

void BM_FrameOfAnimatedElements(benchmark::State& _state) {
  HeadlessApp app;
  Node* root = app.GetScene().CreateNode("Root", nullptr, true);
  for (int i = 0; i < _state.range(0); ++i) {
    Node* n = root->AddChild("Element", true);
    n->AddComponent<Image>();
    n->AddComponent<Wobbler>();
  }
  app.Step();
  for (auto _ : _state) app.Step();
  _state.SetItemsProcessed(_state.iterations() * _state.range(0));
}
BENCHMARK(BM_FrameOfAnimatedElements)->Arg(100)->Arg(1000);

class Listener : public Component {
 public:
  int heard = 0;
  void Hear(int _v) { heard += _v; }
};

void BM_RaiseCallbackList(benchmark::State& _state) {
  HeadlessApp app;
  CallbackList<int> list;
  for (int i = 0; i < _state.range(0); ++i) {
    list.Add(Bind<&Listener::Hear>(app.GetScene().CreateNode("L")->AddComponent<Listener>()));
  }
  for (auto _ : _state) list.Raise(1);
  _state.SetItemsProcessed(_state.iterations() * _state.range(0));
}
BENCHMARK(BM_RaiseCallbackList)->Arg(10)->Arg(200);

void BM_DrawDemoScene(benchmark::State& _state) {
  HeadlessApp app;
  BuildDemoScene(app.GetScene());
  app.RunFor(1.0);
  Renderer renderer;
  for (auto _ : _state) {
    DrawList list;
    renderer.Build(app.GetScene(), list);
    benchmark::DoNotOptimize(list.commands.size());
  }
}
BENCHMARK(BM_DrawDemoScene);

void BM_BuildDemoScene(benchmark::State& _state) {
  for (auto _ : _state) {
    HeadlessApp app;
    BuildDemoScene(app.GetScene());
  }
}
BENCHMARK(BM_BuildDemoScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace df
