/*
 * Paints a round 88-unit badge for a plague number and hands it back as a sprite. PlagueBadge
 * brings the number into range, names the sprite after it and gives the art library a callback
 * that paints it. The callback lays down the shared disc and rim first and then one emblem on top,
 * so an emblem can count on a dark ground. Emblems use the badge's own coordinates with y pointing
 * up, and large parts that would run over the rim are cut with Disc. The order of calls is the
 * depth order, as later fills cover earlier ones.
 */
#include "content/art/PlagueIconArt.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/art/Paint.h"
#include "content/art/Painter.h"
#include "content/art/Palette.h"
#include "content/art/Shape.h"

namespace df {

namespace {

// Middle of the 88 x 88 sprite. Most emblems use literal coordinates laid out around it, so moving
// this value alone would shift the disc away from them.
constexpr Vector2 kCentre{44, 44};
// Leaves 4 units between the disc and the sprite's edge (44 - 40) for the rim and the soft shadow.
constexpr float kRadius = 40.0f;

/// The rim colour of each badge.
constexpr std::array<Color, kPlagueBadges> kRims = {Color::Hex(0x8ab03a), Color::Hex(0xc0303a), Color::Hex(0xe0b040),
                                                    Color::Hex(0x50c050), Color::Hex(0x70b0b0), Color::Hex(0x9aa8c0),
                                                    Color::Hex(0xff7a20), Color::Hex(0xb07ad0), Color::Hex(0x6a4aa0)};

// Clip shape of radius 37, just inside the rim, for emblem parts that would otherwise run over it.
Shape Disc() { return Shape::Circle(kCentre, kRadius - 3.0f); }

/// The dark disc in its rim, shared by every badge.
void Badge(Painter& _p, Color _rim) {
  // The shadow has to come before the disc, which then hides all but its soft edge. The offset of
  // -3 moves it down, as y points up.
  _p.Shadow(Shape::Circle(kCentre, kRadius), Color::Black().WithAlpha(0.5f), 5.0f, {0, -3});
  _p.FillOutlined(Shape::Circle(kCentre, kRadius), Paint::Radial({36, 56}, 52, Color::Hex(0x3a2650), Color::Hex(0x0c0612)), _rim,
                  4.0f);
  // This inner line lies 36 units from the centre. Emblem parts that are not cut with Disc should
  // stay within that distance to keep off it.
  _p.Stroke(Shape::Circle(kCentre, kRadius - 4.0f), 1.5f, palette::kInk);
}

/// A drop hanging from _top: round below, pointed above.
Shape Drop(Vector2 _centre, float _r) {
  // _centre is the middle of the round part. The triangle's lower corners sit at 0.92 and 0.4
  // radii, almost exactly on the circle, so the sides leave it without a step. With _r = 5 the tip
  // is 11.5 above the centre and the whole drop is 16.5 high.
  return Shape::Circle(_centre, _r).Union(
      Shape::Polygon({{_centre.x - _r * 0.92f, _centre.y + _r * 0.4f}, {_centre.x + _r * 0.92f, _centre.y + _r * 0.4f},
                      {_centre.x, _centre.y + _r * 2.3f}}));
}

/// A wavy band across the badge at height _y.
Shape FogBand(float _y, float _phase, float _width) {
  std::vector<Vector2> points;
  for (int i = 0; i <= 16; ++i) {
    // The 17 points run from x = 6 to x = 82, just past the disc's 7 to 81, so the cut with Disc
    // shapes the ends of the band. At 0.16 radians per unit the wave rises and falls about twice
    // on the way.
    const float x = 6.0f + static_cast<float>(i) * 4.75f;
    points.push_back({x, _y + 3.0f * std::sin(x * 0.16f + _phase)});
  }
  return Shape::Polyline(points, _width).Intersect(Disc());
}

void Flies(Painter& _p) {
  // The looping flight path, dashed.
  for (int i = 0; i < 10; ++i) {
    // Ten steps of 36 degrees close the circle; a dash takes 20 of them and leaves a gap of 16.
    const float a0 = static_cast<float>(i) * 36.0f;
    _p.Fill(Shape::Arc(kCentre, 24, a0, a0 + 20.0f, 2.0f), Color::Hex(0xc8e08a).WithAlpha(0.55f));
  }
  const std::array<Vector2, 3> at = {Vector2{27, 56}, Vector2{61, 52}, Vector2{44, 22}};
  const std::array<float, 3> turn = {-30.0f, 25.0f, 90.0f};
  for (size_t i = 0; i < at.size(); ++i) {
    const Vector2 c = at[i];
    const Color wing = Color::Hex(0xeaf4ff).WithAlpha(0.85f);
    // The wings are placed beside an upright fly and then rotated about the body's centre, so they
    // follow its turn. The extra 30 degrees, with opposite signs, splay them apart.
    _p.FillOutlined(Shape::Ellipse({c.x - 6, c.y + 4}, {6, 3.5f}).Rotate(turn[i] + 30.0f, c), Paint::Solid(wing), palette::kInk, 1.0f);
    _p.FillOutlined(Shape::Ellipse({c.x + 6, c.y + 4}, {6, 3.5f}).Rotate(turn[i] - 30.0f, c), Paint::Solid(wing), palette::kInk, 1.0f);
    // Painted after the wings so that the body covers their roots.
    _p.FillOutlined(Shape::Ellipse(c, {4.5f, 7.5f}).Rotate(turn[i], c), Paint::Solid(Color::Hex(0x1c2410)), Color::Hex(0xd8e8a0), 1.5f);
    // The eyes turn about the body's centre too, not their own, which keeps them at the head end
    // of a tilted fly.
    _p.Fill(Shape::Circle({c.x - 2, c.y + 5}, 1.6f).Rotate(turn[i], c), Color::Hex(0xff4040));
    _p.Fill(Shape::Circle({c.x + 2, c.y + 5}, 1.6f).Rotate(turn[i], c), Color::Hex(0xff4040));
  }
}

void BloodyRain(Painter& _p) {
  // The puffs are joined into one shape before painting, so the outline runs around the whole
  // cloud and not through it.
  const Shape cloud = Shape::Circle({30, 58}, 11)
                          .Union(Shape::Circle({45, 64}, 14))
                          .Union(Shape::Circle({59, 57}, 11))
                          .Union(Shape::RoundedRect({20, 46, 48, 14}, 7));
  _p.FillOutlined(cloud, Paint::Vertical(46, 78, Color::Hex(0x4a3a5a), Color::Hex(0x9a8aaa)), palette::kInk, 2.0f);
  // These are the centres of the round parts; the tips stand 11.5 higher. The drop at {60, 34}
  // ends at 45.5, just under the cloud's flat base at 46.
  const std::array<Vector2, 4> drops = {Vector2{29, 32}, Vector2{45, 24}, Vector2{60, 34}, Vector2{37, 14}};
  for (const Vector2& d : drops) {
    _p.FillOutlined(Drop(d, 5.0f), Paint::Radial({d.x - 1.5f, d.y + 1.5f}, 8, Color::Hex(0xff5a5a), Color::Hex(0xa0101a)),
                    palette::kInk, 1.5f);
  }
}

void FalseProphet(Painter& _p) {
  const Color gold = palette::kGold;
  for (int i = 0; i < 8; ++i) {
    // Eight rays 45 degrees apart (0.785 radians), turned by half a step so that none points
    // straight up. The upper ones reach about 38 units from the badge's centre, so they need the
    // cut with Disc.
    const float a = static_cast<float>(i) * 0.785f + 0.39f;
    _p.Fill(Shape::Line({44 + 19 * std::cos(a), 56 + 19 * std::sin(a)}, {44 + 27 * std::cos(a), 56 + 27 * std::sin(a)}, 2.5f)
                .Intersect(Disc()),
            gold.WithAlpha(0.8f));
  }
  _p.Fill(Shape::Ring({44, 56}, 15, 3), gold);
  const Color robe = Color::Hex(0xe8dcc8);
  // Arms, robe and mask go from back to front: the robe covers where the arms join, and the mask
  // lies over the arms and the halo.
  _p.FillOutlined(Shape::Line({40, 40}, {26, 58}, 6).Union(Shape::Line({48, 40}, {62, 58}, 6)), Paint::Solid(robe), palette::kInk,
                  1.5f);
  _p.FillOutlined(Shape::Polygon({{28, 12}, {60, 12}, {51, 44}, {37, 44}}), Paint::Vertical(12, 44, Color::Hex(0xa89880), robe),
                  palette::kInk, 1.5f);
  _p.FillOutlined(Shape::Circle({44, 52}, 7.5f), Paint::Radial({42, 55}, 9, Color::Hex(0xfff0a0), Color::Hex(0xc89020)),
                  palette::kInk, 1.5f);
  _p.Fill(Shape::Line({39.5f, 53}, {42.5f, 53}, 1.6f).Union(Shape::Line({45.5f, 53}, {48.5f, 53}, 1.6f)), palette::kInk);
}

void NatureBoon(Painter& _p) {
  const Color stem = Color::Hex(0x2e7a24);
  _p.Fill(Shape::Polyline({{44, 10}, {43, 28}, {46, 46}}, 4), stem);
  const Paint leaf = Paint::Linear({30, 26}, {40, 40}, Color::Hex(0x2e8a28), Color::Hex(0x8ee070));
  _p.FillOutlined(Shape::Ellipse({31, 32}, {13, 6}).Rotate(28, {31, 32}), leaf, palette::kInk, 1.5f);
  _p.FillOutlined(Shape::Ellipse({57, 28}, {13, 6}).Rotate(-28, {57, 28}), leaf, palette::kInk, 1.5f);
  _p.Stroke(Shape::Line({22, 28}, {40, 36}, 1.0f), 0.6f, Color::Hex(0x1a4a14));
  for (int i = 0; i < 5; ++i) {
    // Five petals a fifth of a turn apart, starting at a quarter turn so that the first points up.
    // Neighbouring centres are about 8.8 apart with a radius of 6, so the petals overlap and close
    // the ring.
    const float a = static_cast<float>(i) * 1.2566f + 1.5708f;
    const Vector2 c{46 + 7.5f * std::cos(a), 56 + 7.5f * std::sin(a)};
    _p.FillOutlined(Shape::Circle(c, 6), Paint::Radial(c, 7, Color::Hex(0xffd0e8), Color::Hex(0xf070b0)), palette::kInk, 1.2f);
  }
  _p.FillOutlined(Shape::Circle({46, 56}, 4.5f), Paint::Solid(palette::kGold), palette::kInk, 1.2f);
}

void DeathlyFog(Painter& _p) {
  const Color bone = Color::Hex(0xe8e0d0);
  const Shape skull = Shape::Circle({44, 52}, 15).Union(Shape::RoundedRect({35, 30, 18, 14}, 4));
  _p.FillOutlined(skull, Paint::Radial({40, 58}, 20, Color::White(), bone), palette::kInk, 2.0f);
  _p.Fill(Shape::Circle({38, 50}, 4.5f).Union(Shape::Circle({50, 50}, 4.5f)), palette::kInk);
  _p.Fill(Shape::Polygon({{44, 46}, {41, 40}, {47, 40}}), palette::kInk);
  for (int i = 0; i < 3; ++i) _p.Fill(Shape::Line({39.0f + i * 5.0f, 31}, {39.0f + i * 5.0f, 36}, 1.4f), palette::kInk);
  const Color fog = Color::Hex(0xa8d8d0);
  // The fog comes last so that it veils the jaw and teeth. Different phases keep the bands from
  // waving in step, and the lower ones are denser.
  _p.Fill(FogBand(34, 0.0f, 6.0f), fog.WithAlpha(0.75f));
  _p.Fill(FogBand(24, 1.7f, 7.0f), fog.WithAlpha(0.85f));
  _p.Fill(FogBand(14, 3.1f, 7.0f), fog.WithAlpha(0.9f));
}

void Robots(Painter& _p) {
  // The fuse on the antenna, lit: the robot is about to blow.
  _p.Fill(Shape::Line({44, 54}, {44, 64}, 2.5f), Color::Hex(0x8a92a0));
  _p.Fill(Shape::Star({44, 67}, 10, 3.5f, 8, 0), Color::Hex(0xffe060).WithAlpha(0.9f));
  _p.FillOutlined(Shape::Circle({44, 67}, 4), Paint::Solid(Color::Hex(0xff8a20)), palette::kInk, 1.2f);
  const Shape head = Shape::RoundedRect({25, 20, 38, 34}, 6);
  _p.FillOutlined(head, Paint::Vertical(20, 54, Color::Hex(0x5a6270), Color::Hex(0xc8d0dc)), palette::kInk, 2.0f);
  // With a radius of 4 the ears just touch the head's sides at x = 25 and x = 63.
  _p.FillOutlined(Shape::Circle({21, 37}, 4).Union(Shape::Circle({67, 37}, 4)), Paint::Solid(Color::Hex(0x8a92a0)), palette::kInk, 1.2f);
  _p.Fill(Shape::Circle({35, 42}, 5.5f).Union(Shape::Circle({53, 42}, 5.5f)), palette::kInk);
  _p.Fill(Shape::Circle({35, 42}, 3.5f).Union(Shape::Circle({53, 42}, 3.5f)), Color::Hex(0xff3030));
  _p.Fill(Shape::RoundedRect({33, 25, 22, 8}, 2), palette::kInk);
  // Three bars 5.5 apart split the 22-unit mouth into four equal gaps.
  for (int i = 1; i < 4; ++i) _p.Fill(Shape::Line({33.0f + i * 5.5f, 26}, {33.0f + i * 5.5f, 32}, 1.2f), Color::Hex(0xc8d0dc));
}

void VolcanicHeat(Painter& _p) {
  const Shape plume = Shape::Circle({44, 60}, 8).Union(Shape::Circle({35, 67}, 6)).Union(Shape::Circle({53, 68}, 7));
  _p.Fill(plume.Intersect(Disc()), Paint::Radial({44, 58}, 16, Color::Hex(0xffe060), Color::Hex(0xe0401a)));
  for (const Vector2& e : {Vector2{26, 58}, Vector2{62, 60}, Vector2{30, 72}, Vector2{58, 76}}) {
    _p.Fill(Shape::Circle(e, 2.2f), Color::Hex(0xffb040));
  }
  // The foot's corners lie about 42 units from the centre, beyond the rim, so the cut with Disc
  // rounds them off.
  const Shape mountain = Shape::Polygon({{12, 16}, {76, 16}, {55, 50}, {33, 50}}).Intersect(Disc());
  _p.FillOutlined(mountain, Paint::Vertical(16, 50, Color::Hex(0x2a1410), Color::Hex(0x7a4a30)), palette::kInk, 2.0f);
  _p.Fill(Shape::Polygon({{35, 50}, {53, 50}, {50, 45}, {38, 45}}), Color::Hex(0xffa030));
  _p.Fill(Shape::Polyline({{44, 47}, {39, 36}, {42, 24}, {38, 17}}, 3.5f), Color::Hex(0xff7a20));
  _p.Fill(Shape::Polyline({{47, 47}, {53, 34}, {57, 22}}, 3.0f), Color::Hex(0xff7a20));
}

void Meteors(Painter& _p) {
  struct Stone {
    Vector2 at;
    float r;
    Vector2 from;
  };
  for (const Stone& s : {Stone{{56, 34}, 10, {18, 72}}, Stone{{30, 24}, 6, {10, 48}}}) {
    // d points from the stone back to its tail end and n lies across it. The trail is a triangle
    // as wide as the stone, narrowing to a point at from. For the larger stone d is about {-0.71,
    // 0.71}, which puts the base corners near {49, 27} and {63, 41}. The two points must differ,
    // or there is no direction.
    const Vector2 d = Normalized(s.from - s.at);
    const Vector2 n{-d.y, d.x};
    const Shape trail = Shape::Polygon({s.at + n * s.r, s.at - n * s.r, s.from}).Intersect(Disc());
    _p.Fill(trail, Paint::Linear(s.at, s.from, Color::Hex(0xffd040), Color::Hex(0xff3010).WithAlpha(0.0f)));
    _p.FillOutlined(Shape::RegularPolygon(s.at, s.r, 7, 12), Paint::Radial(s.at + Vector2{-2, 2}, s.r * 1.4f, Color::Hex(0xb0a8a0),
                                                                             Color::Hex(0x4a4440)),
                    palette::kInk, 1.5f);
    _p.Fill(Shape::Circle(s.at + Vector2{s.r * 0.3f, -s.r * 0.2f}, s.r * 0.25f), Color::Hex(0x2a2420));
  }
}

void Darkness(Painter& _p) {
  const Color pale = Color::Hex(0xc8aaf0);
  for (int i = 0; i < 5; ++i) {
    // The angles run from -0.5 to about -2.6 radians, so the fingers fan out below the eclipse.
    // The bend leans one way and the tip the other, which crooks them.
    const float a = -0.5f - static_cast<float>(i) * 0.53f;
    const Vector2 root{44 + 20 * std::cos(a), 44 + 20 * std::sin(a)};
    const Vector2 tip{44 + 34 * std::cos(a + 0.18f), 44 + 34 * std::sin(a + 0.18f)};
    const Vector2 mid{44 + 28 * std::cos(a - 0.12f), 44 + 28 * std::sin(a - 0.12f)};
    _p.FillOutlined(Shape::Polyline({root, mid, tip}, 3.5f), Paint::Solid(Color::Hex(0x140a20)), pale, 1.2f);
  }
  _p.Fill(Shape::Ring(kCentre, 24, 4), pale.WithAlpha(0.9f));
  // Painted over the fingers, whose roots start at radius 20 and are hidden under this disc of 22.
  _p.Fill(Shape::Circle(kCentre, 22), Color::Hex(0x05030a));
  _p.Fill(Shape::Ellipse({36, 48}, {4.5f, 2.5f}).Union(Shape::Ellipse({52, 48}, {4.5f, 2.5f})), Color::Hex(0xf4f0ff));
}

}  // namespace

const Sprite* PlagueBadge(ArtLibrary& _art, int _plague) {
  // The number is clamped before it is used in the name, so -1 and 12 both share the sprite of
  // badge 8.
  const int k = _plague < 0 || _plague >= kPlagueBadges ? kPlagueBadges - 1 : _plague;
  return _art.Draw("PlagueBadge" + std::to_string(k), {88, 88}, [k](Painter& _p) {
    Badge(_p, kRims[static_cast<size_t>(k)]);
    // The cases follow the order of kRims. The last badge has no case of its own and falls to the
    // default, so a badge added after it needs a case, a rim colour and a higher kPlagueBadges.
    switch (k) {
      case 0:
        Flies(_p);
        break;
      case 1:
        BloodyRain(_p);
        break;
      case 2:
        FalseProphet(_p);
        break;
      case 3:
        NatureBoon(_p);
        break;
      case 4:
        DeathlyFog(_p);
        break;
      case 5:
        Robots(_p);
        break;
      case 6:
        VolcanicHeat(_p);
        break;
      case 7:
        Meteors(_p);
        break;
      default:
        Darkness(_p);
        break;
    }
  });
}

}  // namespace df
