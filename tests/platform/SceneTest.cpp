#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

std::vector<std::string>* g_Events = nullptr;

// Writes every lifecycle hook into the journal as "<node>.<hook>".
class Hooks : public Component {
 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // The scene is torn down after the journal is gone: nothing is noted then.
  void Note(const char* _hook) {
    if (g_Events != nullptr) g_Events->push_back(Name() + "." + _hook);
  }
};

class OtherKind : public Component {};

class LifecycleTest : public SceneTest {
 protected:
  void SetUp() override { g_Events = &events; }
  void TearDown() override { g_Events = nullptr; }
  std::vector<std::string> Take() {
    std::vector<std::string> out;
    out.swap(events);
    return out;
  }
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, CreationActivationAndDestructionWithinOneFrame) {
  Node* a = MakeNode("a");
  a->AddComponent<Hooks>();
  EXPECT_EQ(Take(), (Events{"a.Awake", "a.OnEnable"}));

  // An inactive node's component waits for its first activation to wake.
  Node* b = MakeNode("b");
  b->SetActive(false);
  b->AddComponent<Hooks>();
  EXPECT_TRUE(Take().empty());

  app.Step();
  EXPECT_EQ(Take(), (Events{"a.Start", "a.Update"}));

  // Within one frame's worth of calls: activate b, deactivate a, destroy both.
  b->SetActive(true);
  a->SetActive(false);
  a->Destroy();
  b->Destroy();
  EXPECT_EQ(Take(), (Events{"b.Awake", "b.OnEnable", "a.OnDisable"}));
  EXPECT_TRUE(a->IsDestroyed());
  app.Step();
  // Neither updates once destruction is requested; b never started; OnDestroy at the frame's end.
  EXPECT_EQ(Take(), (Events{"a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
  EXPECT_EQ(scene().RootCount(), 0);
}

TEST_F(LifecycleTest, ActivationFollowsTheHierarchy) {
  Node* parent = MakeNode("parent");
  Node* child = MakeNode("child", parent);
  child->AddComponent<Hooks>();
  Take();
  parent->SetActive(false);
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_EQ(Take(), (Events{"child.OnDisable"}));
  app.Step();
  EXPECT_TRUE(Take().empty());  // no Start, no Update while inactive
  parent->SetActive(true);
  app.Step();
  EXPECT_EQ(Take(), (Events{"child.OnEnable", "child.Start", "child.Update"}));

  // Moving under an inactive parent switches the component off too.
  Node* off = MakeNode("off");
  off->SetActive(false);
  child->SetParent(off);
  EXPECT_EQ(Take(), (Events{"child.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateAndStartsWhenEnabled) {
  Hooks* h = MakeNode("h")->AddComponent<Hooks>();
  h->SetEnabled(false);
  Take();
  app.Step(2);
  EXPECT_EQ(Take(), (Events{}));
  h->SetEnabled(true);
  app.Step();
  EXPECT_EQ(Take(), (Events{"h.OnEnable", "h.Start", "h.Update"}));
}

TEST_F(LifecycleTest, TypedLookups) {
  Node* root = MakeNode("root");
  Node* mid = MakeNode("mid", root);
  Node* leaf = MakeNode("leaf", mid);
  Node* hidden = MakeNode("hidden", root);
  hidden->SetActive(false);
  Hooks* onLeaf = leaf->AddComponent<Hooks>();
  Hooks* onHidden = hidden->AddComponent<Hooks>();
  OtherKind* other = mid->AddComponent<OtherKind>();

  EXPECT_EQ(root->GetInChildren<Hooks>(), onLeaf);
  EXPECT_EQ(root->GetAllInChildren<Hooks>().size(), 1u);
  EXPECT_EQ(root->GetAllInChildren<Hooks>(true), (std::vector<Hooks*>{onLeaf, onHidden}));
  EXPECT_EQ(leaf->GetInParent<OtherKind>(), other);
  EXPECT_EQ(mid->Get<Hooks>(), nullptr);
  EXPECT_EQ(Scene::Find<OtherKind>(), other);
  EXPECT_EQ(Scene::FindAll<Hooks>(true).size(), 2u);
  EXPECT_EQ(Scene::FindNode("leaf"), leaf);
  EXPECT_EQ(Scene::FindNode("hidden"), nullptr);
  EXPECT_EQ(Scene::FindNode("hidden", true), hidden);
  EXPECT_EQ(root->Find("mid/leaf"), leaf);
  EXPECT_EQ(root->Find("mid/nothing"), nullptr);

  leaf->Destroy();
  EXPECT_EQ(Scene::FindNode("leaf"), nullptr);  // being destroyed: no longer found
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsNode) {
  Node* n = MakeNode("n");
  Hooks* h = n->AddComponent<Hooks>();
  OtherKind* o = n->AddComponent<OtherKind>();
  Take();
  Scene::Destroy(h);
  app.Step();
  EXPECT_EQ(Take(), (Events{"n.OnDisable", "n.OnDestroy"}));
  EXPECT_EQ(n->Get<Hooks>(), nullptr);
  EXPECT_EQ(n->Get<OtherKind>(), o);
  EXPECT_EQ(scene().ComponentCount(), 1);
}

// Notes its OnDestroy and the moment it is freed; it keeps its own tag, its node may be gone.
class Freed : public Component {
 public:
  std::string tag;
  ~Freed() override {
    if (g_Events != nullptr) g_Events->push_back(tag + ".freed");
  }

 protected:
  void OnDestroy() override {
    if (g_Events != nullptr) g_Events->push_back(tag + ".OnDestroy");
  }
};

TEST_F(LifecycleTest, EveryDestroyHookOfAFrameRunsBeforeAnythingIsFreed) {
  // A component destroyed on its own and a node destroyed in the same frame: the node's OnDestroy
  // may still reach the lone component (to leave its callback lists), so neither is freed yet.
  Freed* alone = MakeNode("keeper")->AddComponent<Freed>();
  alone->tag = "alone";
  Node* n = MakeNode("n");
  n->AddComponent<Freed>()->tag = "node";
  Scene::Destroy(alone);
  n->Destroy();
  app.Step();
  EXPECT_EQ(Take(), (Events{"alone.OnDestroy", "node.OnDestroy", "alone.freed", "node.freed"}));
}

TEST_F(LifecycleTest, UnloadKeepsPersistentRoots) {
  Node* keep = MakeNode("keep");
  Node* child = MakeNode("child", MakeNode("temp"));
  Scene::DontDestroyOnLoad(keep);
  Scene::DontDestroyOnLoad(child);  // moved to the roots
  scene().UnloadNonPersistent();
  ASSERT_EQ(scene().RootCount(), 2);
  EXPECT_EQ(scene().Root(0), keep);
  EXPECT_EQ(scene().Root(1), child);
}

TEST_F(SceneTest, WorldTransformsGoThroughTheParentChain) {
  Node* parent = MakeNode("parent");
  parent->SetLocalPosition({100, 50, 0});
  parent->SetLocalRotation({0, 0, 90});
  parent->SetLocalScale({2, 2, 1});
  Node* child = MakeNode("child", parent);
  child->SetLocalPosition({10, 0, 0});
  const Vector3 p = child->Position();
  EXPECT_NEAR(p.x, 100, 1e-4);
  EXPECT_NEAR(p.y, 70, 1e-4);  // (10, 0) scaled by 2 and turned a quarter counter-clockwise

  child->SetPosition({0, 0, 0});
  EXPECT_NEAR(child->Position().x, 0, 1e-4);
  EXPECT_NEAR(child->Position().y, 0, 1e-4);
  EXPECT_NEAR(child->LocalPosition().x, -25, 1e-4);
  EXPECT_NEAR(child->LocalPosition().y, 50, 1e-4);

  // Re-parenting with the world position kept.
  Node* other = MakeNode("other");
  other->SetLocalPosition({5, 5, 0});
  child->SetParent(other, true);
  EXPECT_NEAR(child->Position().x, 0, 1e-4);
  EXPECT_NEAR(child->Position().y, 0, 1e-4);
  EXPECT_NEAR(child->LossyScale().x, 2, 1e-4);
}

// A rotation on screen set through turned parents: the node ends turned as asked, about z (the
// game's case, kept exact) and about all three axes.
TEST_F(SceneTest, ARotationOnScreenHoldsWhateverTheParentsTurn) {
  const struct {
    Vector3 grandparent, parent, wanted;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}, {0, 0, 10}},
      {{0, 0, 10}, {0, 0, 20}, {0, 0, 10}},
      {{0, 0, 0}, {30, 0, 0}, {0, 0, 10}},
      {{10, 20, 30}, {-40, 15, 5}, {25, -35, 60}},
  };
  for (const auto& c : cases) {
    Node* grandparent = MakeNode("grandparent");
    grandparent->SetLocalRotation(c.grandparent);
    Node* parent = MakeNode("parent", grandparent);
    parent->SetLocalRotation(c.parent);
    Node* child = MakeNode("child", parent);
    child->SetRotation(c.wanted);
    const Vector3 r = child->Rotation();
    EXPECT_NEAR(r.x, c.wanted.x, 1e-3);
    EXPECT_NEAR(r.y, c.wanted.y, 1e-3);
    EXPECT_NEAR(r.z, c.wanted.z, 1e-3);
    // What is drawn: a point one unit along x lands where the asked rotation alone puts it.
    const Vector3 drawn = child->WorldMatrix().MultiplyVector({1, 0, 0});
    const Vector3 asked = Matrix::TRS({}, c.wanted, {1, 1, 1}).MultiplyVector({1, 0, 0});
    EXPECT_NEAR(drawn.x, asked.x, 1e-4);
    EXPECT_NEAR(drawn.y, asked.y, 1e-4);
    EXPECT_NEAR(drawn.z, asked.z, 1e-4);
  }
}

TEST_F(SceneTest, RectanglesPlaceThemselvesInTheirParent) {
  Node* canvas = MakeNode("canvas", nullptr, true);
  canvas->SetPivot({0, 0});
  canvas->SetSizeDelta({540, 960});

  // A stretched panel with a 10-unit margin.
  Node* panel = MakeNode("panel", canvas, true);
  panel->SetAnchors({0, 0}, {1, 1});
  panel->SetOffsetMin({10, 10});
  panel->SetOffsetMax({-10, -10});
  EXPECT_EQ(panel->Size(), (Vector2{520, 940}));
  EXPECT_EQ(panel->WorldRect(), (Rect{10, 10, 520, 940}));

  // A button anchored to the top-right corner, pivot at its own top-right.
  Node* button = MakeNode("button", panel, true);
  button->SetAnchors({1, 1}, {1, 1});
  button->SetPivot({1, 1});
  button->SetSizeDelta({64, 32});
  button->SetAnchoredPosition({-5, -5});
  EXPECT_EQ(button->WorldRect(), (Rect{530 - 5 - 64, 950 - 5 - 32, 64, 32}));
  EXPECT_EQ(button->OffsetMin(), (Vector2{-69, -37}));
  EXPECT_EQ(button->OffsetMax(), (Vector2{-5, -5}));

  // Local position and anchored position are two views of one value.
  button->SetLocalPosition({0, 0, 3});
  EXPECT_EQ(button->AnchoredPosition(), (Vector2{-260, -470}));
  EXPECT_EQ(button->LocalPosition(), (Vector3{0, 0, 3}));

  // The rectangle follows its parent's size.
  canvas->SetSizeDelta({600, 1000});
  EXPECT_EQ(panel->Size(), (Vector2{580, 980}));

  // Scaled and rotated, the world corners turn with it.
  button->SetLocalRotation({0, 0, 180});
  Vector3 corners[4];
  button->GetWorldCorners(corners);
  const Vector3 pivot = button->Position();
  EXPECT_NEAR(corners[0].x, pivot.x + 64, 1e-3);
  EXPECT_NEAR(corners[0].y, pivot.y + 32, 1e-3);
}

TEST_F(SceneTest, SiblingOrder) {
  Node* p = MakeNode("p");
  Node* a = MakeNode("a", p);
  Node* b = MakeNode("b", p);
  Node* c = MakeNode("c", p);
  c->SetAsFirstSibling();
  EXPECT_EQ(p->Child(0), c);
  a->SetAsLastSibling();
  EXPECT_EQ(p->Child(2), a);
  EXPECT_EQ(b->SiblingIndex(), 1);
  EXPECT_EQ(a->Path(), "p/a");
}

}  // namespace
}  // namespace df::test
