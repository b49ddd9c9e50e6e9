// A busy stage, built with the real stage scene builder and played through real input: every
// machine fed, the altar full, the seer searching, the flies plague running. Once it has run for
// a while, its frames (the game logic and the draw list built from them) ask the heap for
// nothing. The count is exact, so the test is as steady as the game is.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <optional>

#include "audience/AudienceManager.h"
#include "audience/Minion.h"
#include "content/scene/LanguageBuilder.h"
#include "content/scene/StageScene.h"
#include "core/GameManager.h"
#include "core/StageData.h"
#include "core/StageMachines.h"
#include "core/StageManager.h"
#include "platform/base/Random.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "plagues/PlagueControl.h"
#include "presentation/ImageAnim.h"
#include "summoning/SeerContractor.h"
#include "support/SceneTest.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with the macro tested above.
#define DF_HEAP_ONLY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature instead. The question is nested because a preprocessor
// without __has_feature could not parse the call in the same condition.
#define DF_HEAP_ONLY 1
#endif
#endif

namespace {
// Both are initialised at compile time, so allocations made before main can already read them.
// They are atomic because any thread may allocate; relaxed order is enough for a plain tally.
std::atomic<bool> g_Counting{false};
std::atomic<long long> g_HeapCalls{0};
void Count() {
  if (g_Counting.load(std::memory_order_relaxed)) g_HeapCalls.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

// Replaces the allocator for the whole test program, but counts only while g_Counting is set.
// malloc(0) may return null, which would look like a failure here, so zero bytes are asked for as
// one.
void* operator new(std::size_t _n) {
  Count();
  if (void* p = std::malloc(_n == 0 ? 1 : _n)) return p;
  throw std::bad_alloc();
}
// The array forms forward to the single ones and do not count themselves, so one allocation is
// counted once.
void* operator new[](std::size_t _n) { return operator new(_n); }
void* operator new(std::size_t _n, const std::nothrow_t&) noexcept {
  Count();
  return std::malloc(_n == 0 ? 1 : _n);
}
void* operator new[](std::size_t _n, const std::nothrow_t& _t) noexcept { return operator new(_n, _t); }
// Releases count as well, so a block freed during a measured frame is noticed even if it was
// allocated earlier. Deleting null does not touch the heap and is not counted.
void operator delete(void* _p) noexcept {
  if (_p != nullptr) Count();
  std::free(_p);
}
void operator delete[](void* _p) noexcept { operator delete(_p); }
void operator delete(void* _p, std::size_t) noexcept { operator delete(_p); }
void operator delete[](void* _p, std::size_t) noexcept { operator delete(_p); }

namespace df::test {
namespace {

using SteadyFrameTest = SceneTest;

TEST_F(SteadyFrameTest, ABusyStageAsksTheHeapForNothing) {
#ifdef DF_HEAP_ONLY
  GTEST_SKIP() << "under the address sanitizer the recycled blocks come from the heap";
#endif
  Random::InitState(7);
  ASSERT_NE(BuildLanguageManager(scene()), nullptr);
  std::optional<StageScene> built = BuildStageScene(scene());
  ASSERT_TRUE(built);
  StageScene& stage = *built;
  app.Step();
  const StageData* table = FindStage(stage, 0, 9);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->m_Plague, PlagueType::TheFlies);
  StageData busy = *table;
  busy.m_InstaSpawn = true;
  busy.m_MinionsToSpawnOnStart.assign(4, MinionType::Generic);
  GameManager* game = stage.core.game;
  game->SetupStageData(busy);
  game->SmoothFinished();
  game->StartGame();
  AudienceManager* audience = stage.audience;
  auto arrived = [&] {
    for (int i = 0; i < audience->SlotCount(); ++i) {
      if (audience->GetMinion(i)->m_State == MinionState::Moving) return false;
    }
    return true;
  };
  ASSERT_TRUE(app.RunUntil([&] { return audience->GetMinion(0)->m_State == MinionState::Idle; }, 20.0));
  ASSERT_TRUE(app.RunUntil(arrived, 20.0));
  ASSERT_TRUE(app.RunUntil([&] { return stage.plagues.control->RunningPlague() != PlagueType::MAX; }, 30.0));
  auto dragTo = [&](int _slot, int _servant) {
    return app.Drag(audience->GetMinion(_slot)->m_VisualAnim->GetNode(), stage.zones[static_cast<size_t>(_servant)]);
  };
  ASSERT_TRUE(dragTo(0, ServantIds::kFortune));
  ASSERT_TRUE(app.RunUntil([&] { return game->FaithPoints() >= 5; }, 20.0));
  ASSERT_TRUE(dragTo(1, ServantIds::kFaith));
  ASSERT_TRUE(dragTo(2, ServantIds::kFear));
  auto searching = [&] { return stage.seer.seer->State() == SeerContractor::AnimState::Searching; };
  ASSERT_TRUE(app.RunUntil([&] { return stage.seer.seer->State() == SeerContractor::AnimState::Waiting; }, 30.0));
  for (int i = 0; i < 5 && !searching(); ++i) {
    app.TapNode(stage.seer.dispenser->GetNode());
    app.RunUntil(searching, 1.0);
  }
  ASSERT_TRUE(searching());
  while (audience->SpawnMinion(MinionType::Generic)) {
  }
  ASSERT_TRUE(app.RunUntil(arrived, 20.0));

  Renderer renderer;
  DrawList list;
  for (int i = 0; i < 600; ++i) {  // ten seconds: every emitter has burst, the buffers have grown
    app.Step();
    renderer.Build(scene(), list);
  }
  long long logic = 0, draw = 0;
  for (int i = 0; i < 300; ++i) {  // five seconds, game ticks and changed counters among them
    g_HeapCalls = 0;
    g_Counting = true;
    app.Step();
    g_Counting = false;
    logic += g_HeapCalls.exchange(0);
    g_Counting = true;
    renderer.Build(scene(), list);
    g_Counting = false;
    draw += g_HeapCalls.exchange(0);
  }
  EXPECT_FALSE(game->IsGameOver());
  EXPECT_GT(list.commands.size(), 50u);
  EXPECT_EQ(logic, 0) << "heap calls of 300 frames of game logic";
  EXPECT_EQ(draw, 0) << "heap calls of 300 draw lists";
}

}  // namespace
}  // namespace df::test
