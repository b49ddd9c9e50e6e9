// The frame cost of a busy stage, built with the real stage scene builder and played through real
// input on the headless app: every machine bought and at work (a worshipper in the vault, one
// praying at the truck, one on the guillotine), the altar full, the seer searching and the flies
// plague running. Measures the game logic per frame, the draw list built from the frame, the heap
// calls of each over 600 steady frames (a counting operator new) and how much faster than real
// time the logic runs. Prints key=value lines that scripts/bench.sh reads.

#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>

#include "audience/AudienceManager.h"
#include "audience/Minion.h"
#include "content/scene/LanguageBuilder.h"
#include "content/scene/StageScene.h"
#include "core/GameManager.h"
#include "core/StageManager.h"
#include "platform/backends/headless/HeadlessApp.h"
#include "platform/base/Random.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "plagues/PlagueControl.h"
#include "presentation/ImageAnim.h"
#include "servants/ServantFear.h"
#include "summoning/SeerContractor.h"

namespace {
std::atomic<long long> g_HeapCalls{0};
// STAGE_BENCH_WHO=1 prints the call stack of every allocation of ten seconds of steady frames and
// of the draw lists of as many frames (built with
// -rdynamic, so the game's functions have names): the list of what still allocates.
std::atomic<bool> g_Who{false};
void Who() {
  if (!g_Who.exchange(false)) return;
  void* frames[12];
  const int n = backtrace(frames, 12);
  std::fputs("-- allocation\n", stderr);
  backtrace_symbols_fd(frames, n, 2);
  g_Who = true;
}
}

// Every allocation and release of the program goes through these: the count is the heap calls.
void* operator new(std::size_t _n) {
  g_HeapCalls.fetch_add(1, std::memory_order_relaxed);
  Who();
  if (void* p = std::malloc(_n == 0 ? 1 : _n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t _n) { return operator new(_n); }
void* operator new(std::size_t _n, const std::nothrow_t&) noexcept {
  g_HeapCalls.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(_n == 0 ? 1 : _n);
}
void* operator new[](std::size_t _n, const std::nothrow_t& _t) noexcept { return operator new(_n, _t); }
void operator delete(void* _p) noexcept {
  if (_p != nullptr) g_HeapCalls.fetch_add(1, std::memory_order_relaxed);
  std::free(_p);
}
void operator delete[](void* _p) noexcept { operator delete(_p); }
void operator delete(void* _p, std::size_t) noexcept { operator delete(_p); }
void operator delete[](void* _p, std::size_t) noexcept { operator delete(_p); }

namespace df {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point _from) { return std::chrono::duration<double>(Clock::now() - _from).count(); }

int Run() {
  Random::InitState(7);
  HeadlessApp app;
  if (BuildLanguageManager(app.GetScene()) == nullptr) return 1;
  std::optional<StageScene> built = BuildStageScene(app.GetScene());
  if (!built) return 1;
  StageScene& stage = *built;
  app.Step();
  // Stage 1.10: every machine and the flies plague; four worshippers stand at the altar from the
  // start (the table's stage has them bought by the player).
  const StageData* table = FindStage(stage, 0, 9);
  if (table == nullptr || table->m_Plague != PlagueType::TheFlies) {
    std::fprintf(stderr, "stage_bench: stage 1.10 is no longer the flies stage\n");
    return 1;
  }
  StageData busy = *table;
  busy.m_InstaSpawn = true;
  busy.m_MinionsToSpawnOnStart.assign(4, MinionType::Generic);
  // A long run for a profiler keeps the stage going throughout.
  if (std::getenv("STAGE_BENCH_SIM_FRAMES") != nullptr) busy.m_StageTicks = 1 << 20;
  stage.core.game->SetupStageData(busy);
  stage.core.game->SmoothFinished();
  stage.core.game->StartGame();
  AudienceManager* audience = stage.audience;
  auto arrived = [&] {
    for (int i = 0; i < audience->SlotCount(); ++i) {
      const MinionState s = audience->GetMinion(i)->m_State;
      if (s == MinionState::Moving) return false;
    }
    return true;
  };
  if (!app.RunUntil([&] { return audience->GetMinion(0)->m_State == MinionState::Idle; }, 20.0) ||
      !app.RunUntil(arrived, 20.0)) {
    std::fprintf(stderr, "stage_bench: the worshippers did not arrive\n");
    return 1;
  }
  auto dragTo = [&](int _slot, int _servant) {
    return app.Drag(audience->GetMinion(_slot)->m_VisualAnim->GetNode(), stage.zones[static_cast<size_t>(_servant)]);
  };
  GameManager* game = stage.core.game;
  app.RunUntil([&] { return stage.plagues.control->RunningPlague() != PlagueType::MAX; }, 30.0);
  app.RunFor(1.0);
  dragTo(0, ServantIds::kFortune);
  app.RunUntil([&] { return game->FaithPoints() >= 5; }, 20.0);
  dragTo(1, ServantIds::kFaith);
  dragTo(2, ServantIds::kFear);
  // A crystal ball from the dispenser sets the seer searching.
  auto searching = [&] { return stage.seer.seer->State() == SeerContractor::AnimState::Searching; };
  app.RunUntil([&] { return stage.seer.seer->State() == SeerContractor::AnimState::Waiting; }, 30.0);
  for (int i = 0; i < 5 && !searching(); ++i) {
    app.TapNode(stage.seer.dispenser->GetNode());
    app.RunUntil(searching, 1.0);
  }

  // The altar filled again behind the machines' work: every slot holds a worshipper.
  while (audience->SpawnMinion(MinionType::Generic)) {
  }
  app.RunUntil(arrived, 20.0);

  int working = 0;
  for (int i = 0; i < audience->SlotCount(); ++i) {
    const MinionState s = audience->GetMinion(i)->m_State;
    working += s == MinionState::Pray || s == MinionState::GiveMoney ? 1 : 0;
  }
  std::printf("seer_state=%d\n", static_cast<int>(stage.seer.seer->State()));
  std::printf("busy_states=");
  for (int i = 0; i < audience->SlotCount(); ++i) std::printf("%d,", static_cast<int>(audience->GetMinion(i)->m_State));
  std::printf("\nfaith=%d money=%d\n", game->FaithPoints(), static_cast<int>(game->Money()));
  std::printf("busy_working=%d\nbusy_pool=%d\nbusy_seer_searching=%d\nbusy_plague=%d\nbusy_slots=%d\n", working,
              stage.servants.fear->PoolCount(),
              stage.seer.seer->State() == SeerContractor::AnimState::Searching ? 1 : 0,
              stage.plagues.control->RunningPlague() != PlagueType::MAX ? 1 : 0, audience->SlotCount());

  {
    std::vector<Component*> found;
    Scene::FindAllOfKind(ComponentKind::LayoutGroup, found);
    std::printf("layout_groups=%zu\n", found.size());
    Scene::FindAllOfKind(ComponentKind::ScrollRect, found);
    std::printf("scroll_views=%zu\n", found.size());
    std::printf("components=%d\n", app.GetScene().ComponentCount());
  }
  Renderer renderer;
  DrawList list;
  // Ten seconds to warm the buffers and caches: every emitter has made its first burst and the
  // draw list has grown to its size.
  for (int i = 0; i < 600; ++i) {
    app.Step();
    renderer.Build(app.GetScene(), list);
  }
  if (std::getenv("STAGE_BENCH_WHO") != nullptr) {
    // The logic of ten seconds (game ticks come once a second), the draw lists of two.
    g_Who = true;
    app.Step(600);
    g_Who = false;
    std::fputs("-- draw list\n", stderr);
    for (int i = 0; i < 120; ++i) {
      app.Step();
      g_Who = true;
      renderer.Build(app.GetScene(), list);
      g_Who = false;
    }
  }
  constexpr int kFrames = 600;
  double logic = 0.0, draw = 0.0;
  long long logicHeap = 0, drawHeap = 0;
  size_t commands = 0;
  for (int i = 0; i < kFrames; ++i) {
    long long h = g_HeapCalls.load();
    Clock::time_point t = Clock::now();
    app.Step();
    logic += Seconds(t);
    logicHeap += g_HeapCalls.load() - h;
    h = g_HeapCalls.load();
    t = Clock::now();
    renderer.Build(app.GetScene(), list);
    draw += Seconds(t);
    drawHeap += g_HeapCalls.load() - h;
    commands += list.commands.size();
  }
  // Logic alone, many frames: the headless simulation's speed against real time.
  // STAGE_BENCH_SIM_FRAMES=N runs N frames instead (a long run for a profiler).
  const char* simFrames = std::getenv("STAGE_BENCH_SIM_FRAMES");
  const int kSimFrames = simFrames != nullptr ? std::max(1, std::atoi(simFrames)) : 1200;
  const Clock::time_point t = Clock::now();
  app.Step(kSimFrames);
  const double sim = Seconds(t);
  std::printf("frames=%d\nlogic_us=%.2f\ndraw_us=%.2f\nlogic_heap_per_frame=%.2f\ndraw_heap_per_frame=%.2f\n", kFrames,
              logic / kFrames * 1e6, draw / kFrames * 1e6, static_cast<double>(logicHeap) / kFrames,
              static_cast<double>(drawHeap) / kFrames);
  std::printf("draw_commands=%.0f\nsim_ratio=%.0f\ngame_over=%d\n", static_cast<double>(commands) / kFrames,
              kSimFrames * app.StepSeconds() / sim, game->IsGameOver() ? 1 : 0);
  return 0;
}

}  // namespace
}  // namespace df

int main() { return df::Run(); }
