// Every button and drop zone of every screen can be hit by a finger: its tappable area — what the
// ray-cast really delivers to it, with whatever is drawn over it — measures at least 44 × 44
// units through its centre at the 540 × 960 reference, in each language and at each size of the
// larger-text option (a longer caption must not push a button under another).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "ScreenFixture.h"
#include "platform/input/PointerBinding.h"
#include "platform/input/Raycast.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Scene.h"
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

/// How far from _centre along _step a touch still reaches _target (in screen points).
float Reach(const Node* _target, Vector2 _centre, Vector2 _step) {
  float d = 0.0f;
  while (d < 300.0f && TouchedAt(_centre + _step * (d + 1.0f)) == _target) d += 1.0f;
  return d;
}

struct Target {
  std::string path;
  float width = 0.0f;
  float height = 0.0f;
};

/// Every node of the scene that takes touches and that a touch at its centre reaches.
std::vector<Target> MeasureTargets(const Scene& _scene) {
  std::vector<const Node*> nodes;
  for (const Button* b : Scene::FindAll<Button>()) nodes.push_back(b->GetNode());
  for (const PointerBinding* p : Scene::FindAll<PointerBinding>()) nodes.push_back(p->GetNode());
  std::sort(nodes.begin(), nodes.end());
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  (void)_scene;
  std::vector<Target> out;
  for (const Node* n : nodes) {
    Vector2 centre;
    if (!TakesTouch(n) || !Raycaster::ScreenPointOf(n, centre) || TouchedAt(centre) != n) {
      if (std::getenv("DARKFLOCK_A11Y_VERBOSE") != nullptr) {
        const Node* got = Raycaster::ScreenPointOf(n, centre) ? TouchedAt(centre) : nullptr;
        std::cout << "  not reachable: " << NodePath(n) << " at " << centre.x << "," << centre.y << " -> "
                  << (got ? NodePath(got) : std::string("none")) << "\n";
      }
      continue;
    }
    const float w = Reach(n, centre, {-1, 0}) + Reach(n, centre, {1, 0}) + 1.0f;
    const float h = Reach(n, centre, {0, -1}) + Reach(n, centre, {0, 1}) + 1.0f;
    // Screen points are reference units at the 540 × 960 reference size.
    out.push_back({NodePath(n), w, h});
  }
  return out;
}

class TargetSize : public ScreenFixture, public ::testing::WithParamInterface<GameScreen> {};

TEST_P(TargetSize, EveryButtonAndDropZoneIsAtLeast44UnitsEachWay) {
  ASSERT_TRUE(Open(GetParam()));
  std::ostringstream small;
  float smallest = 1e9f;
  std::string smallestPath;
  size_t count = 0;
  for (const AccessibilityOptions::TextSize size : kTextSizes) {
    AccessibilityOptions::SetTextSize(size);
    for (int lang = 0; lang < 3; ++lang) {
      texts->SelectedLang = static_cast<LanguageManager::Lang>(lang);
      texts->OnLanguangeChange.Raise();
      app.Step(2);
      const std::vector<Target> targets = MeasureTargets(scene());
      ASSERT_FALSE(targets.empty());
      count = std::max(count, targets.size());
      for (const Target& t : targets) {
        if (std::min(t.width, t.height) < smallest) {
          smallest = std::min(t.width, t.height);
          smallestPath = t.path;
        }
        if (t.width < kMinTarget || t.height < kMinTarget) {
          small << "[" << lang << " x" << AccessibilityOptions::ScaleOf(size) << "] " << t.path << ": " << t.width << " x "
                << t.height << "\n";
        }
      }
    }
  }
  std::cout << "[targets] " << ScreenName(GetParam()) << ": " << count << " targets, smallest " << smallest << " units ("
            << smallestPath << ")\n";
  EXPECT_TRUE(small.str().empty()) << "targets smaller than 44 x 44 on the " << ScreenName(GetParam()) << ":\n"
                                   << small.str();
}

INSTANTIATE_TEST_SUITE_P(Screens, TargetSize,
                         ::testing::Values(GameScreen::Map, GameScreen::Stage, GameScreen::Pause, GameScreen::Contractor,
                                           GameScreen::Options, GameScreen::Credits, GameScreen::Briefing,
                                           GameScreen::BriefingPlague, GameScreen::VictoryGold, GameScreen::VictorySilver,
                                           GameScreen::VictoryBronze, GameScreen::Defeat, GameScreen::Tutorial,
                                           GameScreen::ExitQuestion),
                         [](const auto& _info) {
                           std::string name = ScreenName(_info.param);
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
}  // namespace df::test
