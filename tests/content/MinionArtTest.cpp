/*
 * Paints minion and altar pictures through an ArtLibrary and judges them by measurement rather
 * than against stored images. Covered counts the painted pixels of a texture, Difference compares
 * two textures, and sprite pointers tell whether two requests were answered with the same picture.
 * Each test builds its own library at scale 1, so pointers and counts are compared only within one
 * test. The size and coverage limits are loose on purpose: they catch empty, repeated or mixed-up
 * pictures while leaving the drawing itself free to change.
 */
#include <gtest/gtest.h>

#include <set>

#include "ArtChecks.h"
#include "content/art/AltarArt.h"
#include "content/art/MinionArt.h"

namespace df::test {
namespace {

TEST(MinionArt, EveryKindLookAndPoseGivesVisibleFramesOfTheBodySize) {
  ArtLibrary art(1.0f);
  const Vector2 size = MinionBodySize();
  EXPECT_EQ(size, Vector2(90, 120));
  EXPECT_GE(MinionLookCount(0), 3);
  EXPECT_GE(MinionLookCount(11), 2);
  // Frame counts indexed by the number of the pose. The pose loop runs up to MinionPose::MAX, so a
  // new pose needs an entry here at the matching place.
  const int expected[] = {2, 2, 4, 2, 2, 2, 2, 1};
  for (int kind = 0; kind < kMinionKinds; ++kind) {
    EXPECT_GE(MinionLookCount(kind), 1);
    for (int look = 0; look < MinionLookCount(kind); ++look) {
      for (int pose = 0; pose < static_cast<int>(MinionPose::MAX); ++pose) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << " look " << look << " pose " << pose);
        const auto frames = MinionPoseFrames(art, kind, look, static_cast<MinionPose>(pose));
        ASSERT_EQ(static_cast<int>(frames.size()), expected[pose]);
        std::set<const Sprite*> distinct;
        for (const Sprite* s : frames) {
          ASSERT_NE(s, nullptr);
          EXPECT_EQ(s->nativeSize, size);
          // The limit is 1080 pixels, a tenth of the 90 by 120 body.
          EXPECT_GT(Covered(*s->texture), 90 * 120 / 10);  // a figure, not a speck
          EXPECT_LT(s->texture->GetPixel(0, 0).a, 0.05f);    // corners stay clear
          distinct.insert(s);
        }
        EXPECT_EQ(distinct.size(), frames.size());  // an animation, not one picture repeated
      }
    }
  }
  // A second request paints nothing new.
  const int count = art.Count();
  // The loops above already requested this kind, look and pose, so the library must answer from
  // what it holds and its count must stay put.
  MinionPoseFrames(art, 4, 0, MinionPose::Intro);
  EXPECT_EQ(art.Count(), count);
}

TEST(MinionArt, KindsLooksAndVariantsDiffer) {
  ArtLibrary art(1.0f);
  auto idle = [&](int _kind, int _look) { return MinionPoseFrames(art, _kind, _look, MinionPose::Idle)[0]->texture.get(); };
  for (int a = 0; a < kMinionKinds; ++a) {
    // Starting at a + 1 compares each pair once and skips a kind against itself; 12 kinds give 66
    // pairs.
    for (int b = a + 1; b < kMinionKinds; ++b) {
      EXPECT_GT(Difference(*idle(a, 0), *idle(b, 0)), 0.04f) << "kinds " << a << " and " << b;
    }
  }
  for (const int kind : {0, 11}) {
    for (int look = 1; look < MinionLookCount(kind); ++look) EXPECT_GT(Difference(*idle(kind, 0), *idle(kind, look)), 0.02f);
  }
  // The outlined frames glow beyond the plain ones; petrified ones are grey.
  const Texture& plain = *MinionPoseFrames(art, 0, 0, MinionPose::Idle)[0]->texture;
  const Texture& outlined = *MinionPoseFrames(art, 0, 0, MinionPose::IdleOutline)[0]->texture;
  EXPECT_GT(Covered(outlined), Covered(plain) + 200);
  const Texture& stone = *MinionPoseFrames(art, 7, 0, MinionPose::Petrified)[0]->texture;
  // Looking at one pixel in three both ways samples about a ninth of the picture.
  for (int y = 0; y < stone.Height(); y += 3) {
    for (int x = 0; x < stone.Width(); x += 3) {
      const Color c = stone.GetPixel(x, y);
      // Pixels that are not nearly opaque are left out, so soft edges do not count towards the
      // grey test.
      if (c.a < 0.9f) continue;
      // Grey means near-equal channels: 0.50, 0.55 and 0.48 spread by 0.07 and pass, whatever
      // their brightness.
      EXPECT_LT(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}), 0.1f) << x << "," << y;
    }
  }
  // Out-of-range kinds and looks paint as the nearest valid one instead of failing.
  EXPECT_EQ(MinionPoseFrames(art, 99, 0, MinionPose::Idle)[0], MinionPoseFrames(art, 11, 0, MinionPose::Idle)[0]);
  // This holds only while kind 4 has a single look, because look 5 then falls back to look 0. With
  // more looks the nearest valid one would be another picture.
  EXPECT_EQ(MinionPoseFrames(art, 4, 5, MinionPose::Idle)[0], MinionPoseFrames(art, 4, 0, MinionPose::Idle)[0]);
  EXPECT_EQ(MinionPoseFrames(art, 0, -3, MinionPose::Idle)[0], MinionPoseFrames(art, 0, 0, MinionPose::Idle)[0]);
}

TEST(MinionArt, SoulsAndHeadsPerKind) {
  ArtLibrary art(1.0f);
  std::set<const Sprite*> souls, minis, scared;
  for (int kind = 0; kind < kMinionKinds; ++kind) {
    SCOPED_TRACE(kind);
    const Sprite* soul = MinionSoul(art, kind);
    const Sprite* mini = MiniMinion(art, kind);
    const Sprite* fear = ScaredMinion(art, kind);
    ASSERT_TRUE(soul && mini && fear);
    EXPECT_EQ(soul->nativeSize, Vector2(64, 64));
    EXPECT_EQ(mini->nativeSize, Vector2(48, 48));
    EXPECT_EQ(fear->nativeSize, Vector2(48, 48));
    // The limit follows the texture's own size: a 48 by 48 texture must have more than 460 painted
    // pixels.
    for (const Sprite* s : {soul, mini, fear}) EXPECT_GT(Covered(*s->texture), s->texture->Width() * s->texture->Height() / 5);
    EXPECT_GT(Difference(*mini->texture, *fear->texture), 0.02f);
    souls.insert(soul);
    minis.insert(mini);
    scared.insert(fear);
  }
  // The sets hold pointers, so a sprite shared by two kinds would leave fewer than twelve.
  EXPECT_EQ(souls.size(), 12u);
  EXPECT_EQ(minis.size(), 12u);
  EXPECT_EQ(scared.size(), 12u);
}

TEST(AltarArt, PicturesHaveTheirSizesAndDiffer) {
  ArtLibrary art(1.0f);
  EXPECT_EQ(AltarPicture(art)->nativeSize, Vector2(520, 260));
  EXPECT_EQ(SlotHighlight(art)->nativeSize, Vector2(120, 56));
  EXPECT_EQ(FaithDot(art, true)->nativeSize, Vector2(14, 14));
  EXPECT_NE(FaithDot(art, true), FaithDot(art, false));
  EXPECT_GT(Difference(*FaithDot(art, true)->texture, *FaithDot(art, false)->texture), 0.1f);
  std::set<const Sprite*> zones;
  for (int id = 0; id < 3; ++id) {
    const Sprite* z = DropZonePlace(art, id);
    EXPECT_EQ(z->nativeSize, Vector2(170, 64));
    zones.insert(z);
  }
  EXPECT_EQ(zones.size(), 3u);
  // An id past the last place falls back to place 2.
  EXPECT_EQ(DropZonePlace(art, 7), DropZonePlace(art, 2));
  std::set<const Sprite*> particles;
  for (int i = 0; i < static_cast<int>(AltarParticle::MAX); ++i) {
    const Sprite* s = AltarParticleSprite(art, static_cast<AltarParticle>(i));
    ASSERT_NE(s, nullptr);
    EXPECT_GT(Covered(*s->texture), 8) << i;
    particles.insert(s);
  }
  EXPECT_EQ(particles.size(), static_cast<size_t>(AltarParticle::MAX));
}

}  // namespace
}  // namespace df::test
