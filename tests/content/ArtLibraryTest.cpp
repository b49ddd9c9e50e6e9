#include <gtest/gtest.h>

#include "content/art/ArtLibrary.h"

namespace df::test {
namespace {

const Color kRed = Color::Red();

bool Near(Color _a, Color _b, float _eps = 0.02f) {
  return std::fabs(_a.r - _b.r) < _eps && std::fabs(_a.g - _b.g) < _eps && std::fabs(_a.b - _b.b) < _eps &&
         std::fabs(_a.a - _b.a) < _eps;
}

/// A 32 × 32 unit picture at two pixels per unit.
const Sprite* Paint32(ArtLibrary& _art, const std::string& _name, const std::function<void(Painter&)>& _paint) {
  return _art.Draw(_name, {32, 32}, _paint);
}

TEST(ArtLibrary, FilledCircleIsSolidInsideClearOutsideAndSoftOnItsEdge) {
  ArtLibrary art(2.0f);
  const Sprite* s = Paint32(art, "Circle", [](Painter& _p) { _p.Fill(Shape::Circle({16, 16}, 12), kRed); });
  const Texture& t = *s->texture;
  ASSERT_EQ(t.Width(), 64);
  EXPECT_TRUE(Near(t.GetPixel(32, 32), kRed));
  EXPECT_TRUE(Near(t.GetPixel(31, 31), kRed));
  for (const auto& [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}, {9, 9}}) {
    EXPECT_EQ(t.GetPixel(x, y).a, 0.0f) << x << "," << y;
  }
  // The edge at radius 24 px crosses the middle of pixel column 8 on the centre row: about half.
  const float edge = t.GetPixel(7, 32).a + t.GetPixel(8, 32).a;
  EXPECT_GT(edge, 0.6f);
  EXPECT_LT(edge, 1.4f);
  // Anti-aliasing: partly covered pixels along the outline, not only 0 and 1.
  int partial = 0;
  for (int x = 0; x < 64; ++x) {
    for (int y = 0; y < 64; ++y) {
      const float a = t.GetPixel(x, y).a;
      partial += a > 0.05f && a < 0.95f ? 1 : 0;
    }
  }
  EXPECT_GT(partial, 40);
}

TEST(ArtLibrary, OutlinesHolesGradientsAndOverCompositing) {
  ArtLibrary art(1.0f);
  const Texture& ring =
      *Paint32(art, "Ring", [](Painter& _p) { _p.Stroke(Shape::Circle({16, 16}, 10), 4, kRed); })->texture;
  EXPECT_EQ(ring.GetPixel(16, 16).a, 0.0f);
  EXPECT_TRUE(Near(ring.GetPixel(6, 16), kRed));  // on the outline, 10 units left of the centre

  const Texture& holed = *Paint32(art, "Holed", [](Painter& _p) {
    _p.Fill(Shape::RoundedRect({0, 0, 32, 32}, 4).Subtract(Shape::Circle({16, 16}, 6)), kRed);
  })->texture;
  EXPECT_EQ(holed.GetPixel(16, 16).a, 0.0f);
  EXPECT_TRUE(Near(holed.GetPixel(4, 16), kRed));

  const Color blue(0, 0, 1, 1);
  const Texture& grad = *Paint32(art, "Gradient", [&](Painter& _p) {
    _p.Fill(Shape::RoundedRect({0, 0, 32, 32}), Paint::Vertical(0, 32, kRed, blue));
  })->texture;
  EXPECT_TRUE(Near(grad.GetPixel(16, 31), kRed, 0.05f));   // bottom row (y counted from the top)
  EXPECT_TRUE(Near(grad.GetPixel(16, 0), blue, 0.05f));    // top row
  EXPECT_TRUE(Near(grad.GetPixel(16, 16), Mix(kRed, blue, 0.5f), 0.05f));

  const Texture& over = *Paint32(art, "Over", [&](Painter& _p) {
    _p.Fill(Shape::RoundedRect({0, 0, 32, 32}), kRed);
    _p.Fill(Shape::RoundedRect({0, 0, 32, 32}), blue.WithAlpha(0.5f));
  })->texture;
  EXPECT_TRUE(Near(over.GetPixel(16, 16), Color(0.5f, 0, 0.5f, 1)));
}

TEST(ArtLibrary, SoftShadowFadesAwayFromTheShape) {
  ArtLibrary art(1.0f);
  const Texture& t = *Paint32(art, "Shadow", [](Painter& _p) {
    _p.Shadow(Shape::Circle({16, 16}, 6), Color::Black(), 4.0f);
  })->texture;
  const float inside = t.GetPixel(16, 16).a, edge = t.GetPixel(22, 16).a, out = t.GetPixel(25, 16).a;
  EXPECT_GT(inside, 0.95f);
  EXPECT_GT(edge, 0.3f);
  EXPECT_LT(edge, 0.7f);
  EXPECT_GT(edge, out);
  EXPECT_EQ(t.GetPixel(31, 16).a, 0.0f);
}

TEST(ArtLibrary, PicturesDrawnIntoPicturesAndGlowsBehindThem) {
  ArtLibrary art(1.0f);
  const Color blue(0, 0, 1, 1);
  const Sprite* square = Paint32(art, "Square", [&](Painter& _p) { _p.Fill(Shape::RoundedRect({8, 8, 16, 16}), blue); });
  // Drawn at twice its size into the upper right quarter of a 64 × 64 picture.
  const Texture& big = *art.Draw("Big", {64, 64}, [&](Painter& _p) {
    _p.Picture(*square->texture, {32, 32, 32, 32});
  })->texture;
  EXPECT_TRUE(Near(big.GetPixel(48, 16), blue));     // the square's middle (y counted from the top)
  EXPECT_EQ(big.GetPixel(35, 28).a, 0.0f);           // its clear border, scaled
  EXPECT_EQ(big.GetPixel(16, 48).a, 0.0f);           // outside the destination
  // A source region and a clip: only the clipped part of the region shows.
  const Texture& clipped = *art.Draw("Clipped", {32, 32}, [&](Painter& _p) {
    const Shape left = Shape::RoundedRect({0, 0, 16, 32});
    _p.Picture(*square->texture, {0, 0, 32, 32}, Color::White(), {8, 8, 16, 16}, &left);
  })->texture;
  EXPECT_TRUE(Near(clipped.GetPixel(8, 16), blue));
  EXPECT_EQ(clipped.GetPixel(24, 16).a, 0.0f);
  // A glow grows round what is painted and stays under it; faint shadows do not glow.
  const Texture& glowing = *Paint32(art, "Glowing", [&](Painter& _p) {
    _p.Shadow(Shape::Circle({6, 26}, 3), Color::Black().WithAlpha(0.4f), 1.0f);
    _p.Fill(Shape::RoundedRect({12, 12, 8, 8}), blue);
    _p.Glow(kRed, 2.0f, 1.0f);
  })->texture;
  EXPECT_TRUE(Near(glowing.GetPixel(16, 16), blue));                    // the square keeps its colour
  EXPECT_GT(glowing.GetPixel(10, 16).a, 0.8f);                          // one unit out: glowing red
  EXPECT_GT(glowing.GetPixel(10, 16).r, 0.9f);
  EXPECT_LT(glowing.GetPixel(4, 16).a, 0.05f);                          // far out: clear
  EXPECT_LT(glowing.GetPixel(6, 6).r, 0.1f);                            // the faint shadow is not outlined
}

TEST(ArtLibrary, PicturesAreKeptByNameAtTheirNativeSize) {
  ArtLibrary art(2.0f);
  int painted = 0;
  const Sprite* first = art.Draw("Panel", {30, 12.5f}, [&](Painter&) { ++painted; });
  EXPECT_EQ(first->nativeSize, Vector2(30, 12.5f));
  EXPECT_EQ(first->texture->Width(), 60);
  EXPECT_EQ(first->texture->Height(), 25);
  EXPECT_EQ(painted, 0);  // painted when its pixels are first read, not when it is named
  EXPECT_FALSE(first->texture->PixelsHeld());
  EXPECT_EQ(first->texture->Pixels().size(), 60u * 25u * 4u);
  EXPECT_EQ(art.Draw("Panel", {99, 99}, [&](Painter&) { ++painted; }), first);
  (void)first->texture->Pixels();
  EXPECT_EQ(painted, 1);
  for (int i = 0; i < 100; ++i) art.Draw("P" + std::to_string(i), {4, 4}, nullptr);
  EXPECT_EQ(art.Find("Panel"), first);  // addresses survive the library growing
  EXPECT_EQ(first->nativeSize, Vector2(30, 12.5f));
  EXPECT_EQ(art.Find("Nothing"), nullptr);
}

TEST(ArtLibrary, EveryMarkPaintsAVisibleCentredPicture) {
  ArtLibrary art(1.0f);
  for (int k = 0; k < static_cast<int>(MarkKind::MAX); ++k) {
    SCOPED_TRACE(k);
    const Texture& t = *art.Mark(static_cast<MarkKind>(k), 64)->texture;
    int covered = 0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) covered += t.GetPixel(x, y).a > 0.5f ? 1 : 0;
    }
    EXPECT_GT(covered, 64 * 64 / 10);  // a mark, not a speck
    EXPECT_LT(t.GetPixel(0, 0).a, 0.1f);  // inside its box, corners clear
  }
  EXPECT_TRUE(Near(art.Mark(MarkKind::Coin, 64)->texture->GetPixel(32, 32).WithAlpha(1), Color::Hex(0xc98300), 0.25f));
  EXPECT_NE(art.Mark(MarkKind::Drop, 64), art.Mark(MarkKind::Drop, 64, Color(0, 0, 1, 1)));
  EXPECT_EQ(art.Mark(MarkKind::Drop, 64), art.Mark(MarkKind::Drop, 64));
}

TEST(ArtLibrary, LonePrimitivesPaintAsTheSameShapeInsideACombination) {
  // A lone circle, ellipse or box (or one moved, as shadows are) is measured in the painter's
  // own loop; moved twice it goes through the general walk. Every way must give the same bytes.
  const Color blue(0.1f, 0.2f, 0.9f, 0.8f);
  const Shape shapes[] = {Shape::Circle({15.3f, 16.7f}, 9.4f), Shape::Ellipse({16, 15}, {12.5f, 5.2f}),
                          Shape::RoundedRect({3.2f, 5.1f, 24.7f, 19.3f}, 4.4f), Shape::RoundedRect({4, 4, 20, 9})};
  for (size_t i = 0; i < std::size(shapes); ++i) {
    SCOPED_TRACE(i);
    // Moved by nothing, then by something and back: through the moved fast path (shadows) and
    // through the walk of two moves.
    const Shape lone = shapes[i], walked = shapes[i].Translate({1.5f, -2.25f}).Translate({-1.5f, 2.25f});
    ArtLibrary art(2.0f);
    const auto paint = [blue](const Shape& _s) {
      return [_s, blue](Painter& _p) {
        _p.Shadow(_s, Color::Black().WithAlpha(0.5f), 2.0f);
        _p.Fill(_s, Paint::Radial({14, 18}, 14, kRed, blue));
        _p.Stroke(_s, 1.5f, blue);
        _p.FillOutlined(_s, Paint::Solid(kRed), blue, 1.0f);
      };
    };
    const Texture& a = *Paint32(art, "Lone", paint(lone))->texture;
    const Texture& b = *Paint32(art, "Walked", paint(walked))->texture;
    EXPECT_EQ(a.Pixels(), b.Pixels());
  }
}

TEST(ArtLibrary, ShapesCombinedWithAnEmptyShapeTreatItAsFarAway) {
  // An empty shape is nowhere: joining it or cutting it away changes nothing, meeting it leaves
  // nothing, and painting it (or anything made from it) paints nothing.
  const Shape circle = Shape::Circle({16, 16}, 8), none{};
  const Vector2 inside{16, 16}, outside{2, 2};
  EXPECT_EQ(circle.Union(none).Distance(inside), circle.Distance(inside));
  EXPECT_EQ(none.Union(circle).Distance(outside), circle.Distance(outside));
  EXPECT_EQ(circle.Subtract(none).Distance(inside), circle.Distance(inside));
  EXPECT_GT(circle.Intersect(none).Distance(inside), 1e8f);
  EXPECT_GT(none.Offset(2).Translate({1, 1}).Rotate(30, {}).Distance(inside), 1e8f);
  ArtLibrary art(2.0f);
  const Texture& t = *Paint32(art, "Nothing", [none](Painter& _p) {
                        _p.Fill(none, kRed);
                        _p.Stroke(none.Offset(3), 2, kRed);
                        _p.Shadow(none, Color::Black(), 3);
                      })->texture;
  for (const uint8_t v : t.Pixels()) ASSERT_EQ(v, 0);
}

}  // namespace
}  // namespace df::test
