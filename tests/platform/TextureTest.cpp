#include <gtest/gtest.h>

#include <atomic>

#include "platform/render/Sprite.h"

namespace df::test {
namespace {

/// Fills a texture with a colour that depends on its pixel and a seed.
void Pattern(Texture& _t, int _seed) {
  for (int y = 0; y < _t.Height(); ++y) {
    for (int x = 0; x < _t.Width(); ++x) {
      _t.SetPixel(x, y, Color::Bytes(static_cast<uint8_t>(x * 7 + _seed), static_cast<uint8_t>(y * 3), 90, 255));
    }
  }
  _t.MarkChanged();  // a painting that marks its change does not change the texture's version
}

TEST(Texture, APaintedTextureIsPaintedOnFirstReadAndAgainOnlyAfterBeingLetGo) {
  std::atomic<int> painted{0};
  Texture t(8, 4, [&painted](Texture& _t) {
    ++painted;
    EXPECT_EQ(_t.Pixels().size(), 8u * 4u * 4u);  // the painting reads what it paints, from clear
    Pattern(_t, 5);
  });
  const uint32_t version = t.Version();
  EXPECT_FALSE(t.PixelsHeld());
  EXPECT_EQ(painted, 0);
  const std::vector<uint8_t> first = t.Pixels();
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(t.Version(), version);
  (void)t.GetPixel(3, 3);
  EXPECT_EQ(painted, 1);

  t.ReleasePixels();
  EXPECT_FALSE(t.PixelsHeld());
  EXPECT_EQ(t.Pixels(), first);
  EXPECT_EQ(painted, 2);
  EXPECT_EQ(t.Version(), version);

  // Edited pixels are the texture's own: letting them go would lose the edit.
  t.SetPixel(0, 0, Color::Red());
  t.ReleasePixels();
  EXPECT_TRUE(t.PixelsHeld());
  EXPECT_EQ(t.GetPixel(0, 0), Color::Red());
  EXPECT_EQ(painted, 2);

  Texture plain(2, 2);
  plain.ReleasePixels();
  EXPECT_TRUE(plain.PixelsHeld());
  EXPECT_EQ(plain.Pixels().size(), 16u);
}

// Painted side by side, every picture comes out as it does alone, also one painted from another.
TEST(Texture, PicturesPaintedSideBySideMatchThePicturesPaintedAlone) {
  auto make = [](std::vector<std::unique_ptr<Texture>>& _out) {
    for (int i = 0; i < 24; ++i) _out.push_back(std::make_unique<Texture>(33 + i, 17, [i](Texture& _t) { Pattern(_t, i); }));
    const Texture* source = _out[3].get();
    _out.push_back(std::make_unique<Texture>(33, 17, [source](Texture& _t) {
      std::vector<uint8_t>& px = _t.MutablePixels();
      const std::vector<uint8_t>& from = source->Pixels();
      for (size_t k = 0; k < px.size(); ++k) px[k] = static_cast<uint8_t>(255 - from[k]);
    }));
  };
  std::vector<std::unique_ptr<Texture>> alone, together;
  make(alone);
  make(together);
  std::vector<const Texture*> list;
  for (auto it = together.rbegin(); it != together.rend(); ++it) list.push_back(it->get());  // the derived one first
  list.push_back(nullptr);
  PaintTextures(list);
  for (size_t i = 0; i < alone.size(); ++i) {
    ASSERT_TRUE(together[i]->PixelsHeld()) << i;
    EXPECT_EQ(together[i]->Pixels(), alone[i]->Pixels()) << i;
  }
}

}  // namespace
}  // namespace df::test
