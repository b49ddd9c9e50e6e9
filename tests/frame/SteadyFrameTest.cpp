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
#include "platform/input/PointerBinding.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/ui/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "plagues/PlagueControl.h"
#include "presentation/ImageAnim.h"
#include "summoning/SeerContractor.h"
#include "support/SceneTest.h"

#if defined(__SANITIZE_ADDRESS__)
#define DF_HEAP_ONLY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DF_HEAP_ONLY 1
#endif
#endif

namespace {
std::atomic<bool> g_Counting{false};
std::atomic<long long> g_HeapCalls{0};
void Count() {
  if (g_Counting.load(std::memory_order_relaxed)) g_HeapCalls.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

void* operator new(std::size_t _n) {
  Count();
  if (void* p = std::malloc(_n == 0 ? 1 : _n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t _n) { return operator new(_n); }
void* operator new(std::size_t _n, const std::nothrow_t&) noexcept {
  Count();
  return std::malloc(_n == 0 ? 1 : _n);
}
void* operator new[](std::size_t _n, const std::nothrow_t& _t) noexcept { return operator new(_n, _t); }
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

// The pointer's path through the engine — the ray-casts, presses, clicks, hovering, drags and
// drops, the pointer bindings they fire — asks the heap for nothing once each gesture has been
// made once (its lists have grown).
TEST_F(SteadyFrameTest, ThePointersGesturesAskTheHeapForNothing) {
  MakeNode("Camera")->AddComponent<Camera>()->m_ClearToColor = true;
  Node* canvas = MakeNode("Canvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  // Rows of pictures under the pointer, and the three elements the gestures are made on.
  const auto element = [&](const std::string& _name, Vector2 _centre, Node* _parent) {
    Node* n = MakeNode(_name, _parent, true);
    n->SetAnchors({0, 0}, {0, 0});
    n->SetAnchoredPosition(_centre);
    n->SetSizeDelta({80, 80});
    n->AddComponent<Image>();
    return n;
  };
  for (int i = 0; i < 40; ++i) element("Backdrop" + std::to_string(i), {40.0f + 12.0f * i, 300.0f + 8.0f * i}, canvas);
  int clicks = 0, drops = 0, enters = 0, exits = 0, drags = 0;
  Node* button = element("Button", {100, 800}, canvas);
  button->AddComponent<Button>()->onClick.Add([&clicks] { ++clicks; });
  Node* from = element("From", {100, 500}, canvas);
  auto* picked = from->AddComponent<PointerBinding>();
  picked->Add(PointerEventKind::BeginDrag, [&drags](int) { ++drags; }, 0);
  picked->Add(PointerEventKind::Drag, [](int) {}, 0);
  picked->Add(PointerEventKind::EndDrag, [](int) {}, 0);
  Node* to = element("To", {400, 500}, canvas);
  auto* zone = to->AddComponent<PointerBinding>();
  zone->Add(PointerEventKind::Enter, [&enters](int) { ++enters; }, 1);
  zone->Add(PointerEventKind::Exit, [&exits](int) { ++exits; }, 1);
  zone->Add(PointerEventKind::Drop, [&drops](int) { ++drops; }, 1);
  app.Step();

  Vector2 buttonAt, fromAt, toAt;
  ASSERT_TRUE(app.ScreenPointOf(button, buttonAt));
  ASSERT_TRUE(app.ScreenPointOf(from, fromAt));
  ASSERT_TRUE(app.ScreenPointOf(to, toAt));
  const auto round = [&] {
    app.Tap(buttonAt, 1);
    app.Drag(fromAt, toAt, 12, 1);
    for (int k = 0; k <= 10; ++k) app.PointerMove(fromAt + (toAt - fromAt) * (k / 10.0f), 0);  // the mouse hovering
    app.Step(5);
  };
  round();
  g_HeapCalls = 0;
  g_Counting = true;
  for (int i = 0; i < 3; ++i) round();
  g_Counting = false;
  EXPECT_EQ(g_HeapCalls.exchange(0), 0) << "heap calls of three rounds of gestures";
  EXPECT_EQ(clicks, 4);
  EXPECT_EQ(drags, 4);
  EXPECT_EQ(drops, 4);
  EXPECT_GE(enters, 4);  // at least once a round, finger and mouse
  EXPECT_GE(exits, 4);
}

}  // namespace
}  // namespace df::test
