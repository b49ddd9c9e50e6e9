/*
 * Requests the machine, figure, statue and meter pictures from the art functions and checks their
 * sizes, their number and that variants differ. Every test owns a library at one pixel per unit,
 * so a position in units is also a pixel position, except that pixel rows count from the top.
 * Pictures are told apart by sprite address, while coverage and single pixels show that something
 * sensible was painted.
 */
#include <gtest/gtest.h>

#include <set>

#include "ArtChecks.h"
#include "content/art/MachineArt.h"

namespace df::test {
namespace {

/// Every frame has the size, shows something and no two frames of a pose are the same picture.
void ExpectFrames(const std::vector<const Sprite*>& _frames, size_t _count, Vector2 _size) {
  // Fatal only within this helper: it returns here, but the calling test goes on to its next set.
  ASSERT_EQ(_frames.size(), _count);
  // Compares addresses, not pixels: two frames that share one library picture make the set smaller
  // than the count.
  std::set<const Sprite*> distinct;
  for (const Sprite* s : _frames) {
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->nativeSize, _size);
    // At least a twentieth must be painted: 1530 pixels of a 170 by 180 frame.
    EXPECT_GT(Covered(*s->texture), s->texture->Width() * s->texture->Height() / 20);
    distinct.insert(s);
  }
  EXPECT_EQ(distinct.size(), _count);
}

TEST(MachineArt, MachineAndFigureFramesHaveTheirCountsAndSizes) {
  ArtLibrary art(1.0f);
  const Vector2 box = MachineSize(0);
  EXPECT_EQ(box, Vector2(170, 180));
  EXPECT_EQ(MachineSize(1), box);
  EXPECT_EQ(MachineSize(2), Vector2(170, 200));
  ExpectFrames(VaultFrames(art, VaultPose::Standing), 2, box);
  ExpectFrames(VaultFrames(art, VaultPose::Shaking), 4, box);
  ExpectFrames(VaultFrames(art, VaultPose::Open), 2, box);
  ExpectFrames(VaultFrames(art, VaultPose::Destroyed), 1, box);
  ExpectFrames(TruckFrames(art, TruckPose::Idle), 2, box);
  ExpectFrames(TruckFrames(art, TruckPose::Active), 2, box);
  ExpectFrames(TruckFrames(art, TruckPose::Dead), 1, box);
  // Frame counts in the order of the pose values. A new pose needs an entry here, or the loop
  // reads past the end; the same holds for the two arrays below.
  const size_t priest[] = {2, 4, 2, 2};
  for (int p = 0; p < static_cast<int>(PriestPose::MAX); ++p) ExpectFrames(PriestFrames(art, static_cast<PriestPose>(p)), priest[p], {64, 84});
  ExpectFrames(TruckFlameFrames(art, false), 3, {28, 44});
  ExpectFrames(TruckFlameFrames(art, true), 3, {28, 44});
  const size_t guillotine[] = {1, 1, 3, 2, 3};
  for (int p = 0; p < static_cast<int>(GuillotinePose::MAX); ++p) {
    ExpectFrames(GuillotineFrames(art, static_cast<GuillotinePose>(p)), guillotine[p], MachineSize(2));
  }
  const size_t executioner[] = {2, 3, 1};
  for (int p = 0; p < static_cast<int>(ExecutionerPose::MAX); ++p) {
    ExpectFrames(ExecutionerFrames(art, static_cast<ExecutionerPose>(p)), executioner[p], {80, 120});
  }
  ExpectFrames(FlyingSoulFrames(art), 3, {40, 40});
  EXPECT_EQ(GuillotineBlade(art)->nativeSize, Vector2(80, 46));
  // The back is the open guillotine without its blade: they differ just where the blade hangs.
  const Texture& back = *GuillotineBack(art)->texture;
  const Texture& open = *GuillotineFrames(art, GuillotinePose::Open)[0]->texture;
  // The spot is the blade's lower left corner, so half of its 80 by 46 size leads to the middle.
  const Vector2 blade = GuillotineBladeSpot(0.0f) + Vector2{40, 23};  // the blade's middle
  // Spots measure height from the bottom and pixel rows from the top of the 200 high picture. A
  // spot at height 66 has its middle at 89, which is row 111.
  const int bx = static_cast<int>(blade.x), by = static_cast<int>(200 - blade.y);
  EXPECT_GT(Difference(back, open), 0.0f);
  EXPECT_GT(open.GetPixel(bx, by).a, 0.9f);
  EXPECT_LT(back.GetPixel(bx, by).a, 0.1f);
  EXPECT_EQ(back.GetPixel(20, 190).a, open.GetPixel(20, 190).a);  // the base is the same
  EXPECT_EQ(GuillotineBladeSpot(1.0f).y, 66.0f);
  // Progress beyond 1 is held at the lowest position.
  EXPECT_EQ(GuillotineBladeSpot(5.0f), GuillotineBladeSpot(1.0f));
  EXPECT_EQ(FaithBeam(art)->nativeSize, Vector2(150, 420));
  // The low threshold counts faint light too, which the usual 0.5 would miss.
  EXPECT_GT(Covered(*FaithBeam(art)->texture, 0.05f), 150 * 420 / 4);
  // The flame and priest spots lie on the truck picture.
  for (const Vector2 at : {TruckPriestSpot(), TruckFlameSpot(0), TruckFlameSpot(1)}) {
    EXPECT_TRUE(at.x > 0 && at.x < box.x && at.y > 0 && at.y < box.y);
  }
}

TEST(MachineArt, StatuesLevelsTagsAndOutlinesAreDistinctPictures) {
  ArtLibrary art(1.0f);
  std::set<const Sprite*> statues;
  for (int id = 0; id < 3; ++id) {
    SCOPED_TRACE(id);
    int previous = 0;
    for (int level = 0; level <= 3; ++level) {
      const Sprite* plain = StatuePicture(art, id, level, false);
      const Sprite* lit = StatuePicture(art, id, level, true);
      EXPECT_EQ(plain->nativeSize, Vector2(96, 140));
      EXPECT_GT(Covered(*lit->texture), Covered(*plain->texture));  // the lit look glows
      // Higher levels are grander: the statue covers more of its picture.
      const int covered = Covered(*plain->texture);
      // Level 1 is not compared with level 0; only the steps from 1 to 2 and from 2 to 3 must
      // grow.
      if (level >= 2) {
        EXPECT_GT(covered, previous) << level;
      }
      previous = covered;
      statues.insert(plain);
      statues.insert(lit);
    }
    for (int level = 1; level <= 3; ++level) EXPECT_EQ(ServantLevelIcon(art, id, level)->nativeSize, Vector2(40, 40));
    EXPECT_NE(ServantLevelIcon(art, id, 1), ServantLevelIcon(art, id, 3));
    const Sprite* outline = MachineOutline(art, id);
    EXPECT_EQ(outline->nativeSize, MachineSize(id));
    EXPECT_EQ(MachineSite(art, id)->nativeSize, MachineSize(id));
    EXPECT_NE(MachineDropIcon(art, id, true), MachineDropIcon(art, id, false));
  }
  // Three statues, four levels and two looks give 3 * 4 * 2 = 24 pictures, none shared.
  EXPECT_EQ(statues.size(), 24u);
  EXPECT_EQ(StatueFlash(art)->nativeSize, Vector2(140, 140));
  // An id or level out of range falls back to the highest one: 9 becomes 2 and 7 becomes 3.
  EXPECT_EQ(StatuePicture(art, 9, 7, false), StatuePicture(art, 2, 3, false));
  // The vault's highlight spreads past the standing vault.
  EXPECT_GT(Covered(*MachineOutline(art, 0)->texture), Covered(*VaultFrames(art, VaultPose::Standing)[0]->texture) + 300);
  // Price tags: gold when affordable, dark red when not (sampled on the plate beside the dark well
  // that keeps the price readable).
  const Color on = PriceTag(art, true)->texture->GetPixel(90, 8), off = PriceTag(art, false)->texture->GetPixel(90, 37);
  EXPECT_GT(on.r + on.g, 1.0f);
  // Red has to lead green, and the sum of all three channels stays low, which together make a dark
  // red.
  EXPECT_GT(off.r, off.g + 0.05f);
  EXPECT_LT(off.r + off.g + off.b, 0.6f);
}

TEST(MachineArt, MeterAndCooldownPieces) {
  ArtLibrary art(1.0f);
  EXPECT_EQ(MeterSlot(art, false)->nativeSize, Vector2(40, 22));
  EXPECT_NE(MeterSlot(art, false), MeterSlot(art, true));
  std::set<const Sprite*> faces;
  for (int f = 0; f < static_cast<int>(MeterFace::MAX); ++f) faces.insert(MeterSlotFace(art, static_cast<MeterFace>(f)));
  // One picture for each face; a repeated one would leave fewer than three.
  EXPECT_EQ(faces.size(), 3u);
  EXPECT_EQ(MeterGauge(art)->nativeSize, Vector2(48, 200));
  EXPECT_EQ(MeterGaugeBottom(art)->nativeSize, Vector2(48, 20));
  EXPECT_EQ(MeterFill(art)->nativeSize, Vector2(30, 180));
  EXPECT_EQ(MeterMarker(art)->nativeSize, Vector2(56, 16));
  EXPECT_NE(MeterIcon(art, true), MeterIcon(art, false));
  EXPECT_NE(MeterButton(art, true), MeterButton(art, false));
  EXPECT_EQ(CooldownRing(art, true)->nativeSize, Vector2(100, 100));
  // The ring's fill is a ring: clear in the middle, painted on the band.
  const Texture& fill = *CooldownRing(art, true)->texture;
  // The picture is 100 by 100, so (50, 50) is its centre and (50, 10) lies on the band 40 units
  // above it.
  EXPECT_LT(fill.GetPixel(50, 50).a, 0.05f);
  EXPECT_GT(fill.GetPixel(50, 10).a, 0.9f);
  // The overlay, unlike the ring, also covers the centre.
  EXPECT_GT(CooldownOverlay(art)->texture->GetPixel(50, 50).a, 0.3f);
  for (int v = 0; v < 4; ++v) EXPECT_EQ(VaultCoin(art, v)->nativeSize, Vector2(24, 24));
  EXPECT_EQ(VaultCoinHeap(art)->nativeSize, Vector2(90, 36));
  EXPECT_EQ(NotEnoughFaithSign(art)->nativeSize, Vector2(64, 64));
}

}  // namespace
}  // namespace df::test
