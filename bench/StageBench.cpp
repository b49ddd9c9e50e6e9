// The frame cost of a busy stage, built with the real stage scene builder and played through real
// input on the headless app. The stage is the busiest of the table (of those with all three
// machines and a plague, the one with the most particles alive once its plague runs); a player's
// hand keeps it busy through the measured frames: worshippers carried to the vault (paying), the
// truck (praying) and the guillotine (pooled, the meter pressed when the pool is full), the altar
// filled again, the seer sent searching whenever she waits, the plague running. Measures the game
// logic per frame (the hand's input included), the draw list built from the frame, the heap calls
// of each over 600 frames (a counting operator new), how much faster than real time the logic
// runs, and what the stage had at work on average over the measured frames. Prints key=value
// lines that scripts/bench.sh reads.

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
#include "platform/render/ParticleEmitter.h"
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

/// Particles alive in the scene now.
int LiveParticles() {
  int n = 0;
  for (const ParticleEmitter* e : Scene::FindAll<ParticleEmitter>()) n += e->ParticleCount();
  return n;
}

int Run() {
  Random::InitState(7);
  HeadlessApp app;
  if (BuildLanguageManager(app.GetScene()) == nullptr) return 1;
  std::optional<StageScene> built = BuildStageScene(app.GetScene());
  if (!built) return 1;
  StageScene& stage = *built;
  app.Step();
  GameManager* game = stage.core.game;
  AudienceManager* audience = stage.audience;
  // A stage of the table set up as the bench plays it: every machine bought at its level, four
  // worshippers at the altar from the start, the plague running. Answers false when its plague
  // does not start within half a minute.
  const auto setUp = [&](const StageData& _table) {
    StageData busy = _table;
    busy.m_InstaSpawn = true;
    busy.m_MinionsToSpawnOnStart.assign(4, MinionType::Generic);
    // A long run for a profiler, and the measured frames, keep the stage going throughout.
    busy.m_StageTicks = 1 << 20;
    game->SetupStageData(busy);
    game->SmoothFinished();
    game->StartGame();
    return app.RunUntil([&] { return stage.plagues.control->RunningPlague() != PlagueType::MAX; }, 30.0);
  };

  auto arrived = [&] {
    for (int i = 0; i < audience->SlotCount(); ++i) {
      if (audience->GetMinion(i)->m_State == MinionState::Moving) return false;
    }
    return true;
  };

  // The player's hand, one frame an action, at a person's pace: every idle worshipper is carried to the next machine
  // in turn (vault, truck, guillotine), the altar is filled again, the seer is sent searching
  // whenever she waits, and the meter is pressed when the guillotine's pool is full. Money and
  // faith are topped up so that nothing stops for want of them.
  // Pointer actions waiting, oldest first; kept in a buffer reserved once, so that the heap calls
  // counted are the game's own.
  struct Action {
    enum Kind { Down, Move, Up } kind;
    Vector2 at;
  };
  std::vector<Action> hand;
  hand.reserve(64);
  size_t next = 0;
  int nextMachine = 0;
  const auto plan = [&] {
    if (next < hand.size()) return;
    hand.clear();
    next = 0;
    if (game->Money() < 5000) game->AddMoney(10000);
    if (game->FaithPoints() < 50) game->AddFaithPoints(100);
    while (audience->SpawnMinion(MinionType::Generic)) {
    }
    Vector2 at;
    if (stage.seer.seer->State() == SeerContractor::AnimState::Waiting &&
        app.ScreenPointOf(stage.seer.dispenser->GetNode(), at)) {
      hand.push_back({Action::Down, at});
      hand.push_back({Action::Up, at});
      return;
    }
    ServantFear* fear = stage.servants.fear;
    if (fear->PoolCount() >= fear->Capacity() && !stage.servants.meterButtons.empty() &&
        app.ScreenPointOf(stage.servants.meterButtons[0], at)) {
      hand.push_back({Action::Down, at});
      hand.push_back({Action::Up, at});
      return;
    }
    for (int i = 0; i < audience->SlotCount(); ++i) {
      Minion* m = audience->GetMinion(i);
      if (m->m_State != MinionState::Idle) continue;
      const int servant = nextMachine;
      if (servant == ServantIds::kFear && fear->PoolCount() >= fear->Capacity()) continue;
      Vector2 from, to;
      if (!app.ScreenPointOf(m->m_VisualAnim->GetNode(), from) ||
          !app.ScreenPointOf(stage.zones[static_cast<size_t>(servant)], to)) {
        continue;
      }
      nextMachine = (nextMachine + 1) % 3;
      hand.push_back({Action::Down, from});
      for (int k = 1; k <= 10; ++k) hand.push_back({Action::Move, from + (to - from) * (static_cast<float>(k) / 10.0f)});
      hand.push_back({Action::Up, to});
      return;
    }
  };
  // One frame: the hand's next action, or a plain frame.
  // A person's pace: a gesture, then a third of a second before the next.
  constexpr int kRestFrames = 20;
  long long actions = 0;
  int rest = 0;
  const auto frame = [&] {
    if (next >= hand.size() && rest > 0) {
      --rest;
      app.Step();
      return;
    }
    plan();
    if (next >= hand.size()) {
      app.Step();
      return;
    }
    ++actions;
    const Action act = hand[next++];
    switch (act.kind) {
      case Action::Down: app.PointerDown(act.at); break;
      case Action::Move: app.PointerMove(act.at); break;
      case Action::Up: app.PointerUp(act.at); break;
    }
    if (next >= hand.size()) rest = kRestFrames;
  };
  // What the stage has at work in a frame.
  struct AtWork {
    double working = 0, pool = 0, searching = 0, plague = 0, particles = 0;
    int minWorking = 1 << 30;
    int frames = 0;
    void Count(StageScene& _stage) {
      int w = 0;
      for (int i = 0; i < _stage.audience->SlotCount(); ++i) {
        const MinionState s = _stage.audience->GetMinion(i)->m_State;
        w += s == MinionState::Pray || s == MinionState::GiveMoney ? 1 : 0;
      }
      working += w;
      minWorking = std::min(minWorking, w);
      pool += _stage.servants.fear->PoolCount();
      searching += _stage.seer.seer->State() == SeerContractor::AnimState::Searching ? 1 : 0;
      plague += _stage.plagues.control->RunningPlague() != PlagueType::MAX ? 1 : 0;
      particles += LiveParticles();
      ++frames;
    }
  };

  // The busiest stage of the table: of the stages with all three machines and a plague, the one
  // whose frames draw the most while the hand plays it (and whose worshippers can work at all).
  Renderer renderer;
  DrawList list;
  const StageData* busiest = nullptr;
  double mostCommands = -1.0;
  for (int world = 0; FindStage(stage, world, 0) != nullptr; ++world) {
    for (int id = 0; const StageData* table = FindStage(stage, world, id); ++id) {
      if (table->m_Plague == PlagueType::MAX || table->m_ServantFortuneLvl < 1 || table->m_ServantFaithLvl < 1 ||
          table->m_ServantFearLvl < 1) {
        continue;
      }
      hand.clear();
      next = 0;
      if (!setUp(*table)) continue;
      AtWork sample;
      double commands = 0.0;
      for (int i = 0; i < 240; ++i) {
        frame();
        renderer.Build(app.GetScene(), list);
        if (i >= 120) {
          commands += static_cast<double>(list.commands.size());
          sample.Count(stage);
        }
      }
      if (sample.working > 0.0 && commands > mostCommands) {
        mostCommands = commands;
        busiest = table;
      }
    }
  }
  if (busiest == nullptr) {
    std::fprintf(stderr, "stage_bench: no stage of the table has all three machines, a plague and work\n");
    return 1;
  }
  std::printf("busy_stage=%d.%d\nbusy_plague_kind=%s\n", busiest->m_WorldID + 1, busiest->m_ID + 1,
              std::string(EnumName(busiest->m_Plague)).c_str());
  hand.clear();
  next = 0;
  if (!setUp(*busiest)) {
    std::fprintf(stderr, "stage_bench: the plague of the busiest stage did not start\n");
    return 1;
  }
  app.RunUntil(arrived, 20.0);

  // Ten seconds to warm the buffers and caches: every emitter has made its first burst, every
  // machine has had its worshippers, and the draw list has grown to its size.
  for (int i = 0; i < 600; ++i) {
    frame();
    renderer.Build(app.GetScene(), list);
  }
  if (std::getenv("STAGE_BENCH_WHO") != nullptr) {
    // The logic of ten seconds (game ticks come once a second), the draw lists of two.
    g_Who = true;
    for (int i = 0; i < 600; ++i) frame();
    g_Who = false;
    std::fputs("-- draw list\n", stderr);
    for (int i = 0; i < 120; ++i) {
      frame();
      g_Who = true;
      renderer.Build(app.GetScene(), list);
      g_Who = false;
    }
  }
  constexpr int kFrames = 600;
  double logic = 0.0, draw = 0.0;
  long long logicHeap = 0, drawHeap = 0;
  size_t commands = 0;
  AtWork atWork;
  for (int i = 0; i < kFrames; ++i) {
    long long h = g_HeapCalls.load();
    Clock::time_point t = Clock::now();
    frame();
    logic += Seconds(t);
    atWork.Count(stage);
    logicHeap += g_HeapCalls.load() - h;
    h = g_HeapCalls.load();
    t = Clock::now();
    renderer.Build(app.GetScene(), list);
    draw += Seconds(t);
    drawHeap += g_HeapCalls.load() - h;
    commands += list.commands.size();
  }
  std::printf("busy_working=%.1f\nbusy_working_min=%d\nbusy_pool=%.1f\nbusy_seer_searching=%.0f\nbusy_plague=%.0f\n"
              "busy_particles=%.0f\nbusy_slots=%d\n",
              atWork.working / atWork.frames, atWork.minWorking, atWork.pool / atWork.frames,
              100.0 * atWork.searching / atWork.frames, 100.0 * atWork.plague / atWork.frames,
              atWork.particles / atWork.frames, audience->SlotCount());
  std::printf("hand_actions=%lld\n", actions);
  // Logic alone, many frames: the headless simulation's speed against real time (the hand goes
  // on playing).
  // STAGE_BENCH_SIM_FRAMES=N runs N frames instead (a long run for a profiler).
  const char* simFrames = std::getenv("STAGE_BENCH_SIM_FRAMES");
  const int kSimFrames = simFrames != nullptr ? std::max(1, std::atoi(simFrames)) : 1200;
  const Clock::time_point t = Clock::now();
  for (int i = 0; i < kSimFrames; ++i) frame();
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
