/*
 * Plays scripted presses, moves and releases into a headless app and compares what the bound
 * elements write to a journal with the expected lines. Run sends the steps in order, the bindings
 * append a word and a number for each event they hear, and TakeJournal hands over what was written
 * since it was last called. A gesture must therefore be followed by its own TakeJournal before the
 * next one runs.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/input/Input.h"

namespace df::test {
namespace {

// One step of a gesture; the point is in screen pixels, measured from the lower left.
struct Op {
  PointerEvent::Type type;
  Vector2 at;
};
constexpr auto kDown = PointerEvent::Type::Down;
constexpr auto kMove = PointerEvent::Type::Move;
constexpr auto kUp = PointerEvent::Type::Up;

class PointerBindingTest : public UiTest {
 protected:
  void SetUp() override {
    canvas = MakeCanvas("UI");
    slot = MakeBox(canvas, "Slot", {100, 100, 100, 100});  // centre (150, 150)
    servant0 = MakeBox(canvas, "Servant0", {300, 100, 100, 100});
    servant1 = MakeBox(canvas, "Servant1", {300, 300, 100, 100});
  }
  // Plays the steps one after another for a single pointer. Each step also runs a frame, so
  // updates and enter or exit checks happen between steps; the touch counts further down rely on
  // this.
  void Run(const std::vector<Op>& _ops, int _id = HeadlessApp::kFinger) {
    for (const Op& op : _ops) {
      if (op.type == kDown) app.PointerDown(op.at, _id);
      if (op.type == kMove) app.PointerMove(op.at, _id);
      if (op.type == kUp) app.PointerUp(op.at, _id);
    }
  }
  void BindSlot() {
    Bind(slot, PointerEventKind::Tap, "tap");
    Bind(slot, PointerEventKind::BeginDrag, "begin");
    Bind(slot, PointerEventKind::EndDrag, "end");
  }
  // The number given to each servant ends its journal lines, so "enter0" and "enter1" tell the two
  // apart. The slot's lines end in 0 as well, but use other words.
  void BindServants() {
    int id = 0;
    for (Node* s : {servant0, servant1}) {
      Bind(s, PointerEventKind::Enter, "enter", id);
      Bind(s, PointerEventKind::Exit, "exit", id);
      Bind(s, PointerEventKind::Drop, "drop", id);
      ++id;
    }
  }

  Node* canvas = nullptr;
  Node* slot = nullptr;
  Node* servant0 = nullptr;
  Node* servant1 = nullptr;
};

struct GestureCase {
  const char* what;
  std::vector<Op> ops;
  Lines heard;
};

TEST_F(PointerBindingTest, TapVersusDrag) {
  BindSlot();
  // The slot covers 100..200 on both axes. The wobble ends about 7.6 units from the press (7
  // across, 3 up) and is still a tap, while 20 units is a drag. Once a drag has begun, coming back
  // to the slot does not turn the release into a tap.
  const GestureCase cases[] = {
      {"tap", {{kDown, {150, 150}}, {kUp, {150, 150}}}, {"tap0"}},
      {"wobble under the threshold", {{kDown, {150, 150}}, {kMove, {155, 150}}, {kMove, {157, 153}}, {kUp, {157, 153}}},
       {"tap0"}},
      {"drag within the slot", {{kDown, {150, 150}}, {kMove, {170, 150}}, {kMove, {190, 150}}, {kUp, {190, 150}}},
       {"begin0", "end0"}},
      {"drag away and back", {{kDown, {150, 150}}, {kMove, {250, 150}}, {kMove, {150, 150}}, {kUp, {150, 150}}},
       {"begin0", "end0"}},
      {"released elsewhere", {{kDown, {150, 150}}, {kUp, {450, 450}}}, {}},
      {"pressed elsewhere", {{kDown, {450, 450}}, {kMove, {150, 150}}, {kUp, {150, 150}}}, {}},
  };
  for (const GestureCase& c : cases) {
    Run(c.ops);
    EXPECT_EQ(TakeJournal(), c.heard) << c.what;
  }

  // The threshold is in canvas units: on a screen twice as large, 12 pixels are 6 units.
  Screen::SetSize(1080, 1920);
  // Pixel (300, 300) is canvas point (150, 150) here, the centre of the slot. The second gesture
  // moves 20 pixels, which is 10 units and enough to drag.
  Run({{kDown, {300, 300}}, {kMove, {312, 300}}, {kUp, {312, 300}}});
  EXPECT_EQ(TakeJournal(), Lines{"tap0"});
  Run({{kDown, {300, 300}}, {kMove, {320, 300}}, {kUp, {320, 300}}});
  EXPECT_EQ(TakeJournal(), (Lines{"begin0", "end0"}));
}

TEST_F(PointerBindingTest, DragCallsEveryMoveFromItsBeginning) {
  Bind(slot, PointerEventKind::Drag, "drag");
  Run({{kDown, {150, 150}}, {kMove, {154, 150}}, {kMove, {170, 150}}, {kMove, {180, 150}}, {kUp, {180, 150}}});
  // The move that crosses the threshold already drags; the one before it does not.
  EXPECT_EQ(TakeJournal(), (Lines{"drag0", "drag0"}));
}

TEST_F(PointerBindingTest, EnterExitAndDropWhileDragging) {
  BindSlot();
  BindServants();
  // In the first case the move to (200, 150) starts the drag before any servant is reached. On
  // release the target hears the drop first, then the slot hears its end, and the exit comes last.
  const GestureCase cases[] = {
      {"dropped on the second servant",
       {{kDown, {150, 150}}, {kMove, {200, 150}}, {kMove, {350, 150}}, {kMove, {350, 350}}, {kUp, {350, 350}}},
       {"begin0", "enter0", "exit0", "enter1", "drop1", "end0", "exit1"}},
      {"released away from the servants",
       {{kDown, {150, 150}}, {kMove, {350, 150}}, {kMove, {250, 500}}, {kUp, {250, 500}}},
       {"begin0", "enter0", "exit0", "end0"}},
      {"pressed on nothing and moved over a servant",  // entered while pressed, but no drag to drop
       {{kDown, {450, 450}}, {kMove, {350, 150}}, {kUp, {350, 150}}},
       {"enter0", "exit0"}},
  };
  for (const GestureCase& c : cases) {
    // The cases share one scene, so an element left entered or a drag left running would show in
    // the lines of the next case.
    Run(c.ops);
    EXPECT_EQ(TakeJournal(), c.heard) << c.what;
  }
}

TEST_F(PointerBindingTest, TheMouseHoversWithoutAPressAndStaysAfterARelease) {
  BindServants();
  Run({{kMove, {350, 150}}, {kDown, {350, 150}}, {kUp, {350, 150}}}, 0);
  EXPECT_EQ(TakeJournal(), Lines{"enter0"});
  // The pointer still rests on the first servant from the gesture before, which is why this single
  // move gives an exit as well as an enter.
  Run({{kMove, {350, 350}}}, 0);
  EXPECT_EQ(TakeJournal(), (Lines{"exit0", "enter1"}));
  // An element that stops catching the pointer under a still pointer is left.
  servant1->Get<Image>()->m_RaycastTarget = false;
  // No pointer event is sent: the frame alone looks again at what lies under the mouse.
  app.Step();
  EXPECT_EQ(TakeJournal(), Lines{"exit1"});
}

// The release is delivered while its touch still counts as on the screen; the updates of that
// frame see it too, and it is gone in the next frame.
class TouchProbe : public Component {
 public:
  std::vector<int> counts;

 protected:
  void Update() override { counts.push_back(Input::TouchCount()); }
};

TEST_F(PointerBindingTest, ADropSeesItsTouchUntilTheFrameEnds) {
  BindSlot();
  int atDrop = -1;
  bool heldAtDrop = true;
  servant0->AddComponent<PointerBinding>()->Add(PointerEventKind::Drop, [&](int) {
    atDrop = Input::TouchCount();
    heldAtDrop = Input::AnyPointerHeld();
  }, 0);
  auto* probe = Make<TouchProbe>("Probe");
  app.Step();
  Run({{kDown, {150, 150}}, {kMove, {350, 150}}, {kUp, {350, 150}}});
  app.Step();
  EXPECT_EQ(atDrop, 1);
  EXPECT_FALSE(heldAtDrop);  // counted on the screen, but no longer held
  // One count per frame: 0 for the step before the gesture, 1 for each of press, move and release,
  // and 0 for the step after it.
  EXPECT_EQ(probe->counts, (std::vector<int>{0, 1, 1, 1, 0}));
}

TEST_F(PointerBindingTest, ElementsDestroyedDuringAGestureAreLeftAlone) {
  BindServants();
  // The slot is destroyed from inside its own operation, in the middle of the drag. The drop on
  // the second servant must still arrive, but the slot's "end" must not.
  slot->AddComponent<PointerBinding>()->Add(PointerEventKind::BeginDrag, [this](int) { slot->Destroy(); }, 0);
  Bind(slot, PointerEventKind::EndDrag, "end");
  Bind(servant0, PointerEventKind::Down, "down");
  // This runs after the journal operation bound to the same event, so "down0" is written before
  // the servant goes.
  servant0->Get<PointerBinding>()->Add(PointerEventKind::Down, [this](int) { servant0->Destroy(); }, 0);
  Bind(servant0, PointerEventKind::Tap, "tap");

  Run({{kDown, {150, 150}}, {kMove, {350, 350}}, {kMove, {360, 360}}, {kUp, {360, 360}}});
  EXPECT_EQ(TakeJournal(), (Lines{"enter1", "drop1", "exit1"}));  // the dragged slot is gone
  Run({{kDown, {350, 150}}, {kUp, {350, 150}}});
  EXPECT_EQ(TakeJournal(), (Lines{"enter0", "down0"}));  // no tap and no exit from a destroyed servant
}

TEST_F(PointerBindingTest, AnOwnedOperationEndsWithItsOwner) {
  auto* owner = Make<TouchProbe>("Owner");
  int taps = 0;
  // The 5 is handed to the operation on each call. One tap makes 5; a second call after the
  // owner's end would make 10.
  slot->AddComponent<PointerBinding>()->Add(PointerEventKind::Tap, [&taps](int _a) { taps += _a; }, 5, owner);
  app.Tap({150, 150});
  owner->GetNode()->Destroy();
  app.Step();
  app.Tap({150, 150});
  EXPECT_EQ(taps, 5);
}

}  // namespace
}  // namespace df::test
