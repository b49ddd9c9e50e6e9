// The map's ambience as the map places it, driven by real input: the header's light and rays
// fade as a column is dragged down from its header and come back when the map arrives at a
// world; each world's particles play only while it is in view and slide with its screen; the
// rays and the mist take the colour between two worlds while the map slides; the titles flash
// on a change of world; the world dots follow the world in view; the glows flicker.

#include <cmath>

#include "MapFixture.h"
#include "content/scene/MapAmbienceBuilder.h"
#include "frontend/StageButton.h"
#include "navigation/MenuAmbience.h"
#include "navigation/ScrollBarEx.h"
#include "navigation/SnapControlHorizontal.h"
#include "platform/input/EventSystem.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "presentation/ImageAnim.h"

namespace df::test {
namespace {

class MapAmbienceTest : public MapTest {
 protected:
  MapAmbience& Amb() { return map.ambience; }
  /// Emitters of world _world's particles that play.
  int Playing(int _world) {
    int n = 0;
    for (GlowsOnMenuParticleElement* e : Amb().particles->m_WorldParticles[static_cast<size_t>(_world)].m_ParticleElements) {
      n += e->GetNode()->ActiveInHierarchy() && e->m_Emitter->IsPlaying() ? 1 : 0;
    }
    return n;
  }
  Vector2 Centre() const { return {Screen::Width() * 0.5f, Screen::Height() * 0.5f}; }
};

TEST_F(MapAmbienceTest, TheHeaderLightFadesAsTheColumnIsDraggedDownAndReturnsAtTheNextWorld) {
  Build();
  app.Step(3);
  const float atTop = Amb().headerLight->m_Color.a;
  EXPECT_GT(atTop, 0.5f);
  EXPECT_NEAR(Amb().rays->m_Group->m_Alpha, atTop, 1e-4f);
  // The player drags the column up (its stages come into view): the light and the rays go.
  app.Drag(Centre(), Centre() + Vector2{0, Screen::Height() * 0.6f}, 12);
  app.RunFor(0.5);
  ASSERT_LT(map.columnBars[0]->Value(), 0.8f);
  EXPECT_LT(Amb().headerLight->m_Color.a, 0.01f);
  EXPECT_LT(Amb().rays->m_Group->m_Alpha, 0.01f);
  EXPECT_LT(Amb().headerFade->m_TargetPart->m_StartColor.a, 0.01f);
  // The right arrow: the map glides to the next world and the light is back in full.
  ASSERT_TRUE(app.TapNode(map.arrowRight));
  app.RunFor(0.8);
  EXPECT_EQ(map.snapH->m_CurSnapPoint, 1);
  EXPECT_GT(Amb().headerLight->m_Color.a, 0.5f);
  // While the map is hidden the columns move it no more.
  map.controller->Hide();
  map.columnBars[1]->SetValue(0.2f);
  EXPECT_GT(Amb().headerLight->m_Color.a, 0.5f);
}

TEST_F(MapAmbienceTest, OnlyTheWorldInViewPlaysItsParticlesAndTheySlideWithItsScreen) {
  Build();
  app.Step(3);
  EXPECT_GE(Playing(0), 3);
  for (int w = 1; w < 4; ++w) EXPECT_EQ(Playing(w), 0) << w;
  ParticleEmitter* first = Amb().particles->m_WorldParticles[0].m_ParticleElements[0]->m_Emitter;
  Vector2 before;
  ASSERT_TRUE(EventSystem::ScreenPointOf(first->GetNode(), before));
  // A slow swipe to the left, let go past the middle: world 1 comes, its particles with it.
  app.Drag(Centre() + Vector2{Screen::Width() * 0.3f, 0}, Centre() - Vector2{Screen::Width() * 0.35f, 0}, 20);
  app.RunFor(1.0);
  ASSERT_EQ(map.snapH->m_CurSnapPoint, 1);
  EXPECT_EQ(Playing(0), 0);
  EXPECT_GE(Playing(1), 3);
  Vector2 after;
  ASSERT_TRUE(EventSystem::ScreenPointOf(first->GetNode(), after));
  EXPECT_NEAR(before.x - after.x, static_cast<float>(Screen::Width()), 1.0f);  // one screen to the left
  // The dots light the world in view; the arrow key goes on to world 2 as well.
  EXPECT_TRUE(Amb().worldDots->Toggles()[1]->IsOn());
  EXPECT_FALSE(Amb().worldDots->Toggles()[0]->IsOn());
  Input::PushKey(Key::Right, true);
  app.Step();
  Input::PushKey(Key::Right, false);
  app.RunFor(0.8);
  ASSERT_EQ(map.snapH->m_CurSnapPoint, 2);
  EXPECT_GE(Playing(2), 3);
  EXPECT_EQ(Playing(1), 0);
  EXPECT_TRUE(Amb().worldDots->Toggles()[2]->IsOn());
}

TEST_F(MapAmbienceTest, TheRaysTakeTheColourBetweenWorldsAndTheTitlesFlashOnAChangeOfWorld) {
  Build();
  app.Step(3);
  const auto& colours = Amb().colours->m_MainColors;
  Image* ray = Amb().rays->m_Rays[0]->GetNode()->Get<Image>();
  EXPECT_NEAR(ray->m_Color.g, colours[0].g, 1e-3f);
  // Half-way between worlds 1 and 2.
  map.worldBar->SetValue(0.5f);
  EXPECT_NEAR(ray->m_Color.g, (colours[1].g + colours[2].g) * 0.5f, 1e-3f);
  EXPECT_NEAR(Amb().mist->m_Color.r,
              (Amb().colours->m_SupplementaryColors[1].r + Amb().colours->m_SupplementaryColors[2].r) * 0.5f, 1e-3f);
  map.worldBar->SetValue(0.0f);
  app.Step();
  for (ImageAnim* flash : Amb().flashes->m_Animations) EXPECT_NE(flash->m_CurAnimID, 1);
  // A swipe that reaches the next world flashes every title.
  app.Drag(Centre() + Vector2{Screen::Width() * 0.3f, 0}, Centre() - Vector2{Screen::Width() * 0.35f, 0}, 20);
  app.RunFor(0.1);
  for (ImageAnim* flash : Amb().flashes->m_Animations) EXPECT_EQ(flash->m_CurAnimID, 1);
}

TEST_F(MapAmbienceTest, TheLanternsAndTheWonMedalsFlickerWithinTheirRanges) {
  Save().SetMedal(0, 0, 0);
  Build();
  Image* lantern = Amb().lanterns->m_Glows[0]->GetNode()->Get<Image>();
  Image* medal = ButtonOf(0, 0)->m_MedalIcon;
  ASSERT_TRUE(medal->IsEnabled());
  float lo = 1, hi = 0, medalLo = 1;
  for (int i = 0; i < 90; ++i) {
    app.Step();
    lo = std::min(lo, lantern->m_Color.a);
    hi = std::max(hi, lantern->m_Color.a);
    medalLo = std::min(medalLo, medal->m_Color.a);
  }
  EXPECT_GE(lo, 0.5f);
  EXPECT_GT(hi - lo, 0.1f);
  EXPECT_GE(medalLo, 0.75f);
  EXPECT_LT(medalLo, 1.0f);
}

}  // namespace
}  // namespace df::test
