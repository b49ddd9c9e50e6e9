// Every button and drop zone of every screen can be hit by a finger and is seen as big enough:
// its tappable area — what the ray-cast really delivers to it, with whatever is drawn over it —
// and its drawn picture — the opaque pixels of the pictures of the target through its centre —
// each measure at least 44 × 44 units at the 540 × 960 reference, in each language and at each
// size of the larger-text option (a longer caption must not push a button under another).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>

#include "ScreenFixture.h"
#include "platform/input/PointerBinding.h"
#include "platform/input/Raycast.h"
#include "platform/render/Graphic.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "servants/Statue.h"
#include "summoning/MinionSlider.h"
#include "support/LabelChecks.h"

namespace df::test {
namespace {

constexpr float kMinTarget = 44.0f;

bool TakesTouch(const Node* _node) {
  if (const Button* button = _node->Get<Button>(); button != nullptr && button->m_Interactable) return true;
  return _node->Get<PointerBinding>() != nullptr;
}

/// The node that a touch at _screen is delivered to: the nearest one up from the front-most
/// graphic that takes touches.
const Node* TouchedAt(Vector2 _screen) {
  const RaycastHit hit = Raycaster::Raycast(_screen);
  if (!hit) return nullptr;
  for (const Node* n = hit.graphic->GetNode(); n != nullptr; n = n->Parent()) {
    if (TakesTouch(n)) return n;
  }
  return nullptr;
}

/// How far from _centre along _step a touch still reaches _target (in screen points), looking no
/// further than _limit.
float Reach(const Node* _target, Vector2 _centre, Vector2 _step, float _limit) {
  float d = 0.0f;
  while (d < _limit && TouchedAt(_centre + _step * (d + 1.0f)) == _target) d += 1.0f;
  return d;
}

/// The width of _target through _centre along _step: exact up to _enough, and just _enough when
/// it is at least that (the far side is measured only as far as it still matters).
float Across(const Node* _target, Vector2 _centre, Vector2 _step, float _enough) {
  const float back = Reach(_target, _centre, _step * -1.0f, _enough - 1.0f);
  return back + Reach(_target, _centre, _step, _enough - 1.0f - back) + 1.0f;
}

struct Target {
  std::string path;
  float width = 0.0f;
  float height = 0.0f;
  /// The drawn picture through the centre (0 when the target shows no picture of its own).
  float drawnWidth = 0.0f;
  float drawnHeight = 0.0f;
};

/// How a picture of _target (its own or a descendant's) shows at _screen: 0 not at all (less
/// than half covering, as the eye takes an edge), 1 as the near-black of an outline or a shadow
/// (which melts into the dark around at the picture's rim), 2 plainly.
int SeenAt(const std::vector<const Image*>& _pictures, Vector2 _screen) {
  int seen = 0;
  for (const Image* image : _pictures) {
    const Node* n = image->GetNode();
    Vector3 world;
    if (!Raycaster::ScreenToWorld(n, _screen, nullptr, world)) continue;
    const Vector2 local = n->WorldMatrix().Inverse().MultiplyPoint(world).XY();
    const Rect r = n->GetRect();
    if (r.width <= 0.0f || r.height <= 0.0f) continue;
    const float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
    if (u < 0.0f || u > 1.0f || v < 0.0f || v > 1.0f) continue;
    Color c = image->m_Color;
    if (const Sprite* s = image->m_Sprite; s != nullptr && s->texture != nullptr) {
      const int x = static_cast<int>(s->region.x + u * s->region.width);
      const int y = static_cast<int>(s->region.y + (1.0f - v) * s->region.height);
      c = c * s->texture->GetPixel(std::clamp(x, 0, s->texture->Width() - 1), std::clamp(y, 0, s->texture->Height() - 1));
    }
    if (c.a < 0.5f) continue;
    const Color ink = Color::Hex(0x1a0d22);
    const float fromInk = std::fabs(c.r - ink.r) + std::fabs(c.g - ink.g) + std::fabs(c.b - ink.b);
    seen = std::max(seen, fromInk > 0.15f ? 2 : 1);
    if (seen == 2) break;
  }
  return seen;
}

/// The visible pictures of _target: its own and its descendants' images that are drawn; for a
/// target that draws none (an invisible area over a picture), the pictures beside it under its
/// centre _at — its parent's other images there, short of a backdrop.
std::vector<const Image*> PicturesOf(const Node* _target, Vector2 _at) {
  auto drawn = [](const Image* _image) {
    const Node* n = _image->GetNode();
    return _image->IsEnabled() && n->ActiveInHierarchy() && _image->m_Color.a > 0.0f && CanvasGroup::GroupAlpha(n) > 0.0f;
  };
  std::vector<const Image*> out;
  for (const Image* image : Scene::FindAll<Image>()) {
    const Node* n = image->GetNode();
    if (drawn(image) && (n == _target || n->IsChildOf(_target))) out.push_back(image);
  }
  if (!out.empty() || _target->Parent() == nullptr) return out;
  for (const Image* image : Scene::FindAll<Image>()) {
    const Node* n = image->GetNode();
    if (!drawn(image) || !n->IsChildOf(_target->Parent()) || n->IsChildOf(_target)) continue;
    const Rect r = n->WorldRect();
    if (r.width > 300.0f || r.height > 300.0f) continue;
    if (SeenAt({image}, _at) > 0) out.push_back(image);
  }
  return out;
}

/// The width of the drawn picture through _at along _step: the opaque run holding _at, less the
/// outline at its two ends, as far as _limit each way.
float DrawnAcross(const std::vector<const Image*>& _pictures, Vector2 _at, Vector2 _step, float _limit) {
  const Vector2 at = _at;
  std::vector<int> back{SeenAt(_pictures, at)}, ahead;
  for (float d = 1.0f; d <= _limit; d += 1.0f) {
    const int s = SeenAt(_pictures, at - _step * d);
    if (s == 0) break;
    back.push_back(s);
  }
  for (float d = 1.0f; d <= _limit; d += 1.0f) {
    const int s = SeenAt(_pictures, at + _step * d);
    if (s == 0) break;
    ahead.push_back(s);
  }
  // The run from its far back end to its far front end, without the outline at either end.
  std::vector<int> run(back.rbegin(), back.rend());
  run.insert(run.end(), ahead.begin(), ahead.end());
  size_t first = 0, last = run.size();
  while (first < last && run[first] == 1) ++first;
  while (last > first && run[last - 1] == 1) --last;
  return static_cast<float>(last - first);
}

/// The widest drawn run along _step over the lines across it within _reach of _centre: on each
/// line, the run through the drawn point nearest to the centre (within _reach). 0 when the
/// pictures show nothing there.
float DrawnExtent(const std::vector<const Image*>& _pictures, Vector2 _centre, Vector2 _step, float _reach, float _limit) {
  if (_pictures.empty()) return 0.0f;
  const Vector2 across{_step.y, _step.x};
  float widest = 0.0f;
  for (float o = -_reach; o <= _reach; o += 2.0f) {
    const Vector2 line = _centre + across * o;
    for (float d = 0.0f; d <= _reach; d += 1.0f) {
      const bool ahead = SeenAt(_pictures, line + _step * d) > 0;
      if (ahead || SeenAt(_pictures, line - _step * d) > 0) {
        widest = std::max(widest, DrawnAcross(_pictures, ahead ? line + _step * d : line - _step * d, _step, _limit));
        break;
      }
    }
    if (widest >= _limit) break;
  }
  return widest;
}

/// Every node of the scene that takes touches and that a touch at its centre reaches. Sizes are
/// exact up to _enough units; a target at least that wide (or tall) measures _enough.
std::vector<Target> MeasureTargets(const Scene& _scene, float _enough) {
  std::vector<const Node*> nodes;
  for (const Button* b : Scene::FindAll<Button>()) nodes.push_back(b->GetNode());
  for (const PointerBinding* p : Scene::FindAll<PointerBinding>()) nodes.push_back(p->GetNode());
  std::sort(nodes.begin(), nodes.end());
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  (void)_scene;
  std::vector<Target> out;
  for (const Node* n : nodes) {
    // The statue of a machine not bought yet stands as a ruin with no price, and a press on it
    // buys nothing: it is not a target until the machine is bought.
    if (const Statue* statue = n->Get<Statue>(); statue != nullptr && statue->GetLevel() == 0) continue;
    Vector2 centre;
    if (!TakesTouch(n) || !Raycaster::ScreenPointOf(n, centre) || TouchedAt(centre) != n) {
      if (std::getenv("DARKFLOCK_A11Y_VERBOSE") != nullptr) {
        const Node* got = Raycaster::ScreenPointOf(n, centre) ? TouchedAt(centre) : nullptr;
        std::cout << "  not reachable: " << NodePath(n) << " at " << centre.x << "," << centre.y << " -> "
                  << (got ? NodePath(got) : std::string("none")) << "\n";
      }
      continue;
    }
    const float w = Across(n, centre, {1, 0}, _enough);
    const float h = Across(n, centre, {0, 1}, _enough);
    const std::vector<const Image*> pictures = PicturesOf(n, centre);
    // The picture's extent each way over the area a tap reaches: a figure (a statue) is seen
    // as wide as its widest part, not as its waist through the centre.
    const float reach = std::clamp(std::max(w, h) * 0.5f, 22.0f, 60.0f);
    const float dw = DrawnExtent(pictures, centre, {1, 0}, reach, _enough);
    const float dh = DrawnExtent(pictures, centre, {0, 1}, reach, _enough);
    // Screen points are reference units at the 540 × 960 reference size.
    out.push_back({NodePath(n), w, h, dw, dh});
  }
  return out;
}

/// Everything a touch's delivery depends on that a change of language or text size may move:
/// which graphics take touches and where their corners lie, the masks that clip them, and which
/// nodes take touches. Two equal layouts deliver every touch alike, so one measures for both.
std::string TouchLayout() {
  std::ostringstream out;
  out.precision(9);
  Vector3 c[4];
  for (const Graphic* g : Scene::FindAll<Graphic>()) {
    const Node* n = g->GetNode();
    out << n << g->IsEnabled() << g->m_RaycastTarget << CanvasGroup::GroupBlocksRaycasts(n)
        << CanvasGroup::GroupInteractable(n) << TakesTouch(n);
    if (n->HasRect()) {
      n->GetWorldCorners(c);
      for (const Vector3& v : c) out << ' ' << v.x << ' ' << v.y;
    }
    out << '\n';
  }
  for (const RectMask2D* m : Scene::FindAll<RectMask2D>()) {
    const Node* n = m->GetNode();
    out << n << m->IsEnabled();
    if (n->HasRect()) {
      const Rect r = n->WorldRect();
      out << ' ' << r.x << ' ' << r.y << ' ' << r.width << ' ' << r.height;
    }
    out << '\n';
  }
  for (const Canvas* v : Scene::FindAll<Canvas>()) out << v->GetNode() << v->IsEnabled() << '\n';
  for (const Button* b : Scene::FindAll<Button>()) out << b->GetNode() << b->m_Interactable << '\n';
  for (const PointerBinding* p : Scene::FindAll<PointerBinding>()) out << p->GetNode() << '\n';
  return out.str();
}

class TargetFixture : public ScreenFixture {
 protected:
  /// Measures every target of the open screen in each language and at each text size; the
  /// targets under 44 units each way, tapped or drawn, are failures.
  void CheckTargets(const std::string& _screen);
};

void TargetFixture::CheckTargets(const std::string& _screen) {
  std::ostringstream small;
  float smallest = 1e9f;
  std::string smallestPath;
  size_t count = 0;
  std::set<std::string> measured;
  bool first = true;
  for (const AccessibilityOptions::TextSize size : kTextSizes) {
    AccessibilityOptions::SetTextSize(size);
    for (int lang = 0; lang < 3; ++lang) {
      texts->SelectedLang = static_cast<LanguageManager::Lang>(lang);
      texts->OnLanguangeChange.Raise();
      app.Step(2);
      // A layout already measured in another language or size gives the same sizes again.
      if (!measured.insert(TouchLayout()).second) continue;
      // The first layout is measured in full for the smallest size; the others only as far as
      // telling a target under 44 units from one that is not.
      const float enough = first ? 601.0f : kMinTarget;
      const std::vector<Target> targets = MeasureTargets(scene(), enough);
      ASSERT_FALSE(targets.empty());
      count = std::max(count, targets.size());
      for (const Target& t : targets) {
        if (std::getenv("DARKFLOCK_A11Y_VERBOSE") != nullptr && first) {
          std::cout << "  " << t.path << ": taps " << t.width << " x " << t.height << ", drawn " << t.drawnWidth << " x "
                    << t.drawnHeight << "\n";
        }
        const float least = std::min(t.width, t.height);
        if (least < smallest && (first || least < kMinTarget)) {
          smallest = least;
          smallestPath = t.path;
        }
        if (t.width < kMinTarget || t.height < kMinTarget) {
          small << "[" << lang << " x" << AccessibilityOptions::ScaleOf(size) << "] " << t.path << ": " << t.width << " x "
                << t.height << "\n";
        }
        // A picture it draws must be as big: a finger aims at what it sees.
        const bool drawn = t.drawnWidth > 0.0f || t.drawnHeight > 0.0f;
        if (drawn && (t.drawnWidth < kMinTarget || t.drawnHeight < kMinTarget)) {
          small << "[" << lang << " x" << AccessibilityOptions::ScaleOf(size) << "] " << t.path << ": drawn "
                << t.drawnWidth << " x " << t.drawnHeight << " (taps " << t.width << " x " << t.height << ")\n";
        }
      }
      first = false;
    }
  }
  std::cout << "[targets] " << _screen << ": " << count << " targets in " << measured.size() << " layouts, smallest "
            << smallest << " units (" << smallestPath << ")\n";
  EXPECT_TRUE(small.str().empty()) << "targets smaller than 44 x 44 on the " << _screen << ":\n" << small.str();
}

class TargetSize : public TargetFixture, public ::testing::WithParamInterface<GameScreen> {};

TEST_P(TargetSize, EveryButtonAndDropZoneIsAtLeast44UnitsEachWay) {
  ASSERT_TRUE(Open(GetParam()));
  CheckTargets(ScreenName(GetParam()));
}

// The stage with its three machines bought: the statues show their prices and the guillotine's
// meter its trigger, each a target of its own.
class TargetSizeBought : public TargetFixture {};

TEST_F(TargetSizeBought, TheStatuesAndTheMeterOfBoughtMachinesAreAtLeast44UnitsEachWay) {
  adjustStage = [](StageData& _data) {
    _data.m_ServantFortuneLvl = 1;
    _data.m_ServantFaithLvl = 1;
    _data.m_ServantFearLvl = 1;
  };
  ASSERT_TRUE(Open(GameScreen::Stage));
  CheckTargets("stage with its machines bought");
}

// The contractor popup on a kind other than the one in use: its summon button shows.
TEST_F(TargetSizeBought, TheContractorsSummonButtonIsAtLeast44UnitsEachWay) {
  ASSERT_TRUE(Open(GameScreen::Contractor));
  ASSERT_TRUE(app.TapNode(stage.seer.buttons[1]->GetNode()));
  app.RunFor(0.5);
  ASSERT_TRUE(stage.seer.summonButton->GetNode()->ActiveInHierarchy());
  CheckTargets("contractor popup with the summon button");
}

INSTANTIATE_TEST_SUITE_P(Screens, TargetSize,
                         ::testing::Values(GameScreen::Map, GameScreen::Stage, GameScreen::Pause, GameScreen::Contractor,
                                           GameScreen::Options, GameScreen::Credits, GameScreen::Briefing,
                                           GameScreen::BriefingPlague, GameScreen::VictoryGold, GameScreen::VictorySilver,
                                           GameScreen::VictoryBronze, GameScreen::Defeat, GameScreen::Tutorial,
                                           GameScreen::ExitQuestion),
                         ScreenTestName);

}  // namespace
}  // namespace df::test
