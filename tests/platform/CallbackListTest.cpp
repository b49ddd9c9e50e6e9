/*
 * Checks the order and membership rules of a callback list by raising integers and comparing the
 * text its subscribers leave behind. Listener methods append their tag and the value to the vector
 * behind g_Heard, which the fixture points at its own vector for the length of a test. Some
 * subscribers edit the list while it is being raised, which shows that a raise works from the
 * subscribers it started with. The later tests cover removal by binding, by token, by destruction
 * of the owner and by the end of the app.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/CallbackList.h"
#include "platform/scene/Component.h"
#include "support/Recorder.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

// Null outside a CallbackListTest test. The listeners write through it unchecked, so the list may
// only be raised between SetUp and TearDown.
std::vector<std::string>* g_Heard = nullptr;

class Listener : public Component {
 public:
  std::string tag;
  CallbackList<int>* list = nullptr;
  Listener* victim = nullptr;

  void Hear(int _v) { g_Heard->push_back(tag + ":" + std::to_string(_v)); }
  void Other(int _v) { g_Heard->push_back(tag + " other:" + std::to_string(_v)); }
  void HearAndLeave(int _v) {
    Hear(_v);
    // A binding built afresh matches the stored one because it names the same method and object,
    // so no token has to be kept.
    list->Remove(Bind<&Listener::HearAndLeave>(this));
  }
  void HearAndRemoveVictim(int _v) {
    Hear(_v);
    // The victim must be set before the list is raised.
    list->Remove(Bind<&Listener::Hear>(victim));
  }
};

class CallbackListTest : public SceneTest {
 protected:
  void SetUp() override { g_Heard = &heard; }
  void TearDown() override { g_Heard = nullptr; }
  Listener* MakeListener(const std::string& _tag) {
    Listener* l = Make<Listener>(_tag);
    l->tag = _tag;
    l->list = &list;
    return l;
  }
  CallbackList<int> list;
  std::vector<std::string> heard;
};

TEST_F(CallbackListTest, RaiseCallsInSubscriptionOrder) {
  Listener* a = MakeListener("a");
  Listener* b = MakeListener("b");
  list.Add(Bind<&Listener::Hear>(b));
  list.Add(Bind<&Listener::Hear>(a));
  list.Raise(7);
  EXPECT_EQ(heard, (std::vector<std::string>{"b:7", "a:7"}));
}

TEST_F(CallbackListTest, RaiseCallsTheSubscribersPresentWhenItBegan) {
  Listener* a = MakeListener("a");
  Listener* b = MakeListener("b");
  Listener* c = MakeListener("c");
  a->victim = c;
  list.Add(Bind<&Listener::HearAndLeave>(b));
  list.Add(Bind<&Listener::HearAndRemoveVictim>(a));
  list.Add(Bind<&Listener::Hear>(c));
  // Added during the raise: not called by it.
  list.Add([this](int) { list.Add([](int) { g_Heard->push_back("late"); }); });
  list.Raise(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"b:1", "a:1", "c:1"}));
  heard.clear();
  // The first raise removed b and c, so a is the only listener left. The adding lambda runs again
  // and appends a second "late" subscriber, but only the one added in the first raise is heard
  // here.
  list.Raise(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:2", "late"}));
}

// A subscriber that raises the list again: the inner raise calls everyone present then, and the
// outer one goes on with its own subscribers, the one removed inside included.
TEST_F(CallbackListTest, ARaiseFromOneOfItsOwnCallbacksKeepsBothRounds) {
  Listener* a = MakeListener("a");
  Listener* c = MakeListener("c");
  Listener* b = MakeListener("b");
  b->victim = c;
  bool again = true;
  list.Add(Bind<&Listener::Hear>(a));
  list.Add([&](int _v) {
    if (!again) return;
    // Cleared before the inner raise, which calls this lambda again; otherwise the recursion would
    // not end.
    again = false;
    list.Add(Bind<&Listener::Hear>(b));
    // The inner raise sends 11 to a, c and the newly added b. Back in the outer raise, c still
    // gets 1 although it has just been removed, and b does not, as it was not there at the start.
    list.Raise(_v + 10);
    list.Remove(Bind<&Listener::Hear>(c));
  });
  list.Add(Bind<&Listener::Hear>(c));
  list.Raise(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:1", "a:11", "c:11", "b:11", "c:1"}));
  heard.clear();
  list.Raise(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:2", "b:2"}));
}

TEST_F(CallbackListTest, DoubleSubscriptionIsCalledTwiceAndRemoveTakesTheLastMatch) {
  Listener* a = MakeListener("a");
  list.Add(Bind<&Listener::Hear>(a));
  list.Add(Bind<&Listener::Other>(a));
  list.Add(Bind<&Listener::Hear>(a));
  list.Raise(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:3", "a other:3", "a:3"}));
  EXPECT_EQ(list.Count(), 3);

  heard.clear();
  // Taking the first match instead would leave "a other:4" ahead of "a:4".
  EXPECT_TRUE(list.Remove(Bind<&Listener::Hear>(a)));
  list.Raise(4);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:4", "a other:4"}));

  // Another object's binding of the same function is a different subscriber.
  Listener* b = MakeListener("b");
  EXPECT_FALSE(list.Remove(Bind<&Listener::Hear>(b)));
}

TEST_F(CallbackListTest, RemoveThenAddNeverDoubles) {
  Listener* a = MakeListener("a");
  for (int setup = 0; setup < 3; ++setup) {
    // On the first pass there is nothing to remove, and the call must be harmless.
    list.Remove(Bind<&Listener::Hear>(a));
    list.Add(Bind<&Listener::Hear>(a));
  }
  list.Raise(5);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:5"}));
}

TEST_F(CallbackListTest, DestroyedSubscriberIsDropped) {
  Listener* a = MakeListener("a");
  Listener* b = MakeListener("b");
  list.Add(Bind<&Listener::Hear>(a));
  list.Add(Bind<&Listener::Hear>(b));
  // The second argument makes b the owner of a lambda that has no object of its own, so it goes
  // when b is destroyed.
  list.Add([](int) { g_Heard->push_back("owned"); }, b);
  // One subscriber goes with its whole node, the other as a single component; the list is checked
  // after a step.
  a->GetNode()->Destroy();
  Scene::Destroy(b);
  app.Step();
  list.Raise(6);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(list.Empty());
}

TEST_F(CallbackListTest, LambdaTokenRemovesItsSubscription) {
  int calls = 0;
  const CallbackToken t = list.Add([&calls](int) { ++calls; });
  list.Raise(1);
  EXPECT_TRUE(list.Remove(t));
  EXPECT_FALSE(list.Remove(t));
  list.Raise(1);
  EXPECT_EQ(calls, 1);
}

// Outlives each app, so a subscription left in it could reach the next test.
StaticCallbackList<> g_StaticList;

// Uses no fixture, because the app has to be destroyed inside the test, at the end of the inner
// block.
TEST(StaticCallbackList, IsEmptiedWhenTheSceneIsTornDown) {
  {
    HeadlessApp app;
    g_StaticList.Add([] {});
    EXPECT_FALSE(g_StaticList.Empty());
  }
  EXPECT_TRUE(g_StaticList.Empty());
}

TEST_F(CallbackListTest, RecorderKeepsWhatItHeard) {
  Recorder<int> rec(list);
  list.Raise(1);
  list.Raise(2);
  EXPECT_EQ(rec.Values(), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace df::test
