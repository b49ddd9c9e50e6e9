#include <gtest/gtest.h>

#include "content/art/EmblemArt.h"

namespace df::test {
namespace {

/// The pixel at a point of the emblem's 100 x 100 units (y up).
Color At(const Texture& _t, float _x, float _y) {
  const float px = static_cast<float>(_t.Width()) / 100.0f;
  return _t.GetPixel(static_cast<int>(_x * px), static_cast<int>((100.0f - _y) * px));
}

bool Reddish(Color _c) { return _c.a > 0.95f && _c.r > 0.5f && _c.r > _c.g * 1.5f && _c.r > _c.b * 1.5f; }

TEST(Emblem, EachSizeIsItsOwnPictureWithTheMoonOverTheTempleOnItsTile) {
  ArtLibrary art;
  for (const int pixels : {16, 48, 512}) {
    SCOPED_TRACE(pixels);
    const Texture& rounded = *emblemart::Emblem(art, pixels)->texture;
    const Texture& full = *emblemart::Emblem(art, pixels, emblemart::EmblemTile::Full)->texture;
    ASSERT_EQ(rounded.Width(), pixels);
    ASSERT_EQ(rounded.Height(), pixels);
    ASSERT_EQ(full.Width(), pixels);
    // The rounded tile leaves its corners clear; the full one covers them (a launcher's mask
    // cuts it).
    for (const auto& [x, y] : {std::pair{0, 0}, {pixels - 1, 0}, {0, pixels - 1}, {pixels - 1, pixels - 1}}) {
      EXPECT_EQ(rounded.GetPixel(x, y).a, 0.0f) << x << "," << y;
      EXPECT_EQ(full.GetPixel(x, y).a, 1.0f) << x << "," << y;
    }
    // The blood moon high in the middle, the temple's roof dark against it.
    EXPECT_TRUE(Reddish(At(rounded, 50, 76))) << At(rounded, 50, 76).r;
    EXPECT_TRUE(Reddish(At(full, 50, 70)));
    const Color temple = At(rounded, 50, 52);
    EXPECT_EQ(temple.a, 1.0f);
    EXPECT_LT(temple.r + temple.g + temple.b, 0.2f);
  }
  EXPECT_NE(emblemart::Emblem(art, 48), emblemart::Emblem(art, 64));
  EXPECT_EQ(emblemart::Emblem(art, 48), emblemart::Emblem(art, 48));
}

}  // namespace
}  // namespace df::test
