/*
 * Builds animation tables, an animated image and a popup from short authored descriptions and
 * checks what comes out. The first two table tests read the built records and the log directly,
 * without running the scene. The image and popup tests go on to play what was built, stepping the
 * app's clock and comparing the nodes before and after. The fixture supplies nodes, log and clock,
 * and the animation fixture also owns the sprites that the tables point to.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/scene/AnimTable.h"
#include "content/scene/PopupWindow.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/Dimmer.h"
#include "presentation/ImageAnim.h"
#include "presentation/ImageColor.h"
#include "presentation/ImageMove.h"
#include "presentation/ImageRotate.h"
#include "presentation/ImageScale.h"
#include "presentation/Popup.h"
#include "presentation/PopupAnimation.h"
#include "support/Recorder.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

// Frames refer to sprites by plain pointer, so the fixture keeps them alive for the whole test.
class AnimTableTest : public SceneTest {
 protected:
  // Fills the list up to the index, so Pic(3) on an empty list makes four sprites. The same index
  // gives the same pointer each time, which lets a test compare m_Sprite with Pic(1). The index
  // must not be negative.
  const Sprite* Pic(int _i) {
    while (static_cast<int>(sprites.size()) <= _i) {
      sprites.push_back(std::make_unique<Sprite>(Sprite::Whole(std::make_shared<Texture>(2, 2), "pic", {8, 8})));
    }
    return sprites[static_cast<size_t>(_i)].get();
  }
  // Held by unique_ptr so that a sprite keeps its address when the vector grows.
  std::vector<std::unique_ptr<Sprite>> sprites;
};

TEST_F(AnimTableTest, DefinitionsBecomeTheTableRecords) {
  ParticleEmitter* dust = MakeNode("Dust")->AddComponent<ParticleEmitter>();
  const std::vector<SAnimation> anims = BuildAnims(
      {
          {.name = "Idle", .frames = Frames({Pic(0), Pic(1)}, 0.2f), .loop = true, .rounds = -1},
          {.name = "Jump",
           .frames = {Frame(Pic(2), 0.3f).Key().Move({0, 0}, {0, 40}), Frame(Pic(3)).Particles(dust)},
           .after = 0,
           .constantTime = 0.05f},
          {.name = "Spin", .frames = {Frame(nullptr, 1.0f).Rotate({}, {0, 0, 90}, AnimationCurve::Linear(),
                                                                  RotationMode::Additive)}},
      },
      "Hero");
  // Fatal on a mismatch, because the checks below index into the table.
  ASSERT_EQ(anims.size(), 3u);
  EXPECT_EQ(anims[0].name, "Idle");
  EXPECT_TRUE(anims[0].m_IsLoop);
  EXPECT_EQ(anims[0].m_Rounds, -1);
  ASSERT_EQ(anims[0].m_AnimGoals.size(), 2u);
  EXPECT_EQ(anims[0].m_AnimGoals[1].m_Sprite, Pic(1));
  EXPECT_FLOAT_EQ(anims[0].m_AnimGoals[1].m_Duration, 0.2f);
  EXPECT_FALSE(anims[0].m_AnimGoals[0].m_AdvancedSettings);
  EXPECT_FALSE(anims[0].m_PlayAfterFinish);

  // A movement given as two points is stored as an offset, not as global positions, and switches
  // the advanced settings on; the plain Idle frames leave them off.
  const SAnimGoal& jump = anims[1].m_AnimGoals[0];
  EXPECT_TRUE(jump.m_IsKeyFrame);
  EXPECT_TRUE(jump.m_AdvancedSettings);
  EXPECT_TRUE(jump.m_UseOffset);
  EXPECT_FALSE(jump.m_UseGlobalPositions);
  EXPECT_EQ(jump.m_OffsetTo, (Vector2{0, 40}));
  EXPECT_TRUE(anims[1].m_AnimGoals[1].m_PlayParticles);
  EXPECT_EQ(anims[1].m_AnimGoals[1].m_Particles, dust);
  // Index 0 is a valid follower, so a flag of its own tells "play animation 0 next" from "nothing
  // follows".
  EXPECT_TRUE(anims[1].m_PlayAfterFinish);
  EXPECT_EQ(anims[1].m_AnimToPlayAfterFinish, 0);
  EXPECT_TRUE(anims[1].m_IsConstantTime);
  EXPECT_FLOAT_EQ(anims[1].m_ConstantTime, 0.05f);

  const SAnimGoal& spin = anims[2].m_AnimGoals[0];
  EXPECT_TRUE(spin.m_UseRotation);
  EXPECT_TRUE(spin.m_AdditiveRotation);
  EXPECT_FALSE(spin.m_AddToOriginalRotation);
  // A frame may come without a picture: Spin only turns the node, and no error is logged for it.
  EXPECT_EQ(spin.m_Sprite, nullptr);
  EXPECT_TRUE(log().Lines().empty());
}

// Broken entries are repaired in place, not dropped, so the indices of the other animations stay
// right. An animation without frames receives one, and a follower outside the table is switched
// off: 5 does not exist in a table of two.
TEST_F(AnimTableTest, BrokenTablesAreReportedAndRepaired) {
  const std::vector<SAnimation> anims =
      BuildAnims({{.name = "Empty"}, {.name = "Lost", .frames = Frames({Pic(0)}, 0.1f), .after = 5}}, "Canvas/Seer");
  ASSERT_EQ(anims.size(), 2u);
  EXPECT_EQ(anims[0].m_AnimGoals.size(), 1u);
  EXPECT_FALSE(anims[1].m_PlayAfterFinish);
  EXPECT_EQ(log().Lines(),
            (std::vector<LogLine>{
                {LogLevel::Error, "animation table of Canvas/Seer, animation 0 (Empty): frames: an animation needs at least one frame"},
                {LogLevel::Error, "animation table of Canvas/Seer, animation 1 (Lost): after: no animation 5 in the table"}}));
}

TEST_F(AnimTableTest, AnimatedImageGetsTheCompanionsItsFramesUseAndPlays) {
  Node* plain = MakeNode("Plain", nullptr, true);
  AddAnimatedImage(plain, {{.frames = Frames({Pic(0)}, 0.1f)}});
  // Companions are added only for what the frames use; a picture-only frame needs neither.
  EXPECT_EQ(plain->Get<ImageMove>(), nullptr);
  EXPECT_EQ(plain->Get<ImageColor>(), nullptr);

  Node* n = MakeNode("Bouncer", nullptr, true);
  ImageAnim* player = AddAnimatedImage(
      n,
      {{.name = "Bounce",
        .frames = {Frame(Pic(1), 0.5f).Move({0, 0}, {0, 30}).Scale({1, 1}, {2, 2}),
                   Frame(Pic(2), 0.5f).Tint(Color::White(), Color::Red()).Rotate({}, {0, 0, 45})},
        .loop = true,
        .rounds = 2}},
      {.nativeSize = true, .anchoredMoves = true});
  ASSERT_NE(n->Get<ImageMove>(), nullptr);
  EXPECT_TRUE(n->Get<ImageMove>()->m_UseAnchoredPosition);
  ASSERT_NE(n->Get<ImageScale>(), nullptr);
  ASSERT_NE(n->Get<ImageColor>(), nullptr);
  ASSERT_NE(n->Get<ImageRotate>(), nullptr);
  EXPECT_FALSE(n->Get<Image>()->m_RaycastTarget);
  app.Step();

  // Connected before Play so that no end call can be missed.
  Recorder<int32_t> ends(player->m_AnimEndCallback);
  player->Play(0);
  EXPECT_EQ(n->Get<Image>()->m_Sprite, Pic(1));
  // The size comes from the sprite's 8 by 8 units, not from its 2 by 2 pixel texture.
  EXPECT_EQ(n->Size(), (Vector2{8, 8}));
  app.RunFor(1.0);
  // Two frames of 0.5 s make a round of one second, so with two rounds the end is reported after
  // two seconds, not after the first.
  EXPECT_EQ(ends.Count(), 0);
  app.RunFor(1.0);
  EXPECT_EQ(ends.Values(), std::vector<int32_t>{0});
  // The last frame's tint and rotation remain once the animation has ended.
  EXPECT_EQ(n->Get<Image>()->m_Color, Color::Red());
  EXPECT_FLOAT_EQ(n->LocalRotation().z, 45.0f);
}

using PopupWindowTest = SceneTest;

TEST_F(PopupWindowTest, BuildsAClosedPopupThatOpensAndClosesOverItsDimmer) {
  Node* canvas = MakeNode("Canvas", nullptr, true);
  canvas->SetSizeDelta({540, 960});
  PopupParts parts = MakePopup(canvas, {.name = "Pause",
                                        .contents = {{.fullSize = {400, 500}, .inSize = {40, 50}},
                                                     {.fullSize = {300, 300}, .inSize = {30, 30}}},
                                        .defaultDim = 0.6f});
  ASSERT_EQ(parts.panels.size(), 2u);
  EXPECT_EQ(parts.popup->GetNode()->Name(), "Pause");
  EXPECT_EQ(parts.popup->GetNode()->Size(), (Vector2{540, 960}));
  EXPECT_EQ(parts.Panel(1)->Name(), "Content1");
  EXPECT_EQ(parts.animation->m_PopupContents[0]->m_Alpha, 0.0f);
  EXPECT_FALSE(parts.frame->Get<Image>()->IsEnabled());
  EXPECT_FALSE(parts.dimmer->GetNode()->Get<Image>()->IsEnabled());
  app.Step();
  // With game time stopped, the popup must still open and close, so its animation cannot depend on
  // scaled time.
  Time::SetScale(0.0f);

  parts.popup->Open();
  app.RunFor(0.5);
  EXPECT_EQ(parts.frame->SizeDelta(), (Vector2{400, 500}));
  EXPECT_EQ(parts.Panel(0)->Size(), (Vector2{400, 500}));
  EXPECT_EQ(parts.animation->m_PopupContents[0]->m_Alpha, 1.0f);
  EXPECT_FLOAT_EQ(parts.dimmer->GetNode()->Get<Image>()->m_Color.a, 0.6f);

  parts.dimmer->GetNode()->Get<Button>()->Click();  // exits by click
  // The popup counts as closed at once, while its images are switched off only after the closing
  // animation has had time to run.
  EXPECT_FALSE(parts.popup->m_CurrentlyOpen);
  app.RunFor(0.5);
  EXPECT_FALSE(parts.frame->Get<Image>()->IsEnabled());
  EXPECT_FALSE(parts.dimmer->GetNode()->Get<Image>()->IsEnabled());
}

}  // namespace
}  // namespace df::test
