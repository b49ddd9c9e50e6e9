#include "content/art/PlagueArt.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/art/Palette.h"

namespace df {

namespace {


const Color kDark = Color::Hex(0x0b0410);
const Color kDarkViolet = Color::Hex(0x2a0d3a);

// Builds the arm, palm and fingers into a single shape before painting, so that the halo and the
// gradient run across them without seams at the joints.
void PaintHand(Painter& _p, bool _mirror) {
  // A thin black arm rising from the ground, its fingers spread like claws.
  auto mx = [_mirror](float _x) { return _mirror ? 56.0f - _x : _x; };
  // Mirroring reflects x about the middle of the 56-unit picture, so 20 becomes 36. Every x has to
  // go through mx, or that part would stay behind on the other side.
  Shape arm = Shape::Polygon({{mx(20), 0}, {mx(34), 0}, {mx(32), 48}, {mx(22), 48}});
  Shape palm = Shape::Ellipse({mx(27), 56}, {13, 12});
  Shape hand = arm.Union(palm);
  // Each row holds the base of a finger and then its tip, as x, y, x, y.
  const float fingers[5][4] = {{16, 60, 6, 86}, {23, 64, 18, 94}, {29, 64, 32, 95}, {35, 61, 45, 88}, {37, 52, 50, 62}};
  for (const auto& f : fingers) {
    // The middle point is pushed 15% of the sideways run towards the tip, which bends the finger.
    // The first one passes through x = 11 - 1.5 = 9.5 at y = 73.
    hand = hand.Union(Shape::Polyline({{mx(f[0]), f[1]}, {mx((f[0] + f[2]) * 0.5f + (f[2] - f[0]) * 0.15f), (f[1] + f[3]) * 0.5f}, {mx(f[2]), f[3]}}, 4.2f));
  }
  _p.Shadow(hand, kDarkViolet.WithAlpha(0.9f), 6.0f);
  _p.Fill(hand, Paint::Vertical(0, 96, kDark, Color::Hex(0x3b1450)));
  // Pale claw tips.
  for (const auto& f : fingers) _p.Fill(Shape::Circle({mx(f[2]), f[3]}, 1.8f), Color::Hex(0xd8c8e8, 0.9f));
}

void PaintSplash(Painter& _p) {
  // A pool of living darkness, lumpy at its rim, with two pale eyes and drips rising.
  Shape blob = Shape::Ellipse({85, 40}, {78, 30});
  for (int i = 0; i < 7; ++i) {
    // The angles run from 0.2 to about 2.9 radians, less than half a turn, so the lumps sit only
    // along the upper rim. Their radii repeat as 14, 17 and 20.
    const float a = static_cast<float>(i) / 7.0f * kPi + 0.2f;
    blob = blob.Union(Shape::Circle({85 + std::cos(a) * 62, 46 + std::sin(a) * 26}, 14.0f + 3.0f * static_cast<float>(i % 3)));
  }
  // Without an offset the shadow spreads evenly and reads as a violet halo. It goes first, so that
  // the pool covers its inner part.
  _p.Shadow(blob, Color::Hex(0x6a1a8a, 0.75f), 10.0f);
  _p.Fill(blob, Paint::Radial({85, 44}, 90, Color::Hex(0x1e0a2a), kDark));
  for (int i = 0; i < 4; ++i) {
    // Four drops at x = 40, 70, 100 and 130, with every second one 6 units higher.
    const float x = 40.0f + 30.0f * static_cast<float>(i);
    _p.Fill(Shape::Ellipse({x, 78.0f + 6.0f * static_cast<float>(i % 2)}, {4.0f, 8.0f}), kDark.WithAlpha(0.85f));
  }
  // The eyes stand 15 units either side of the pool's centre at x = 85. Each is laid as glow, pale
  // oval and then a narrow upright pupil.
  for (float x : {70.0f, 100.0f}) {
    _p.Shadow(Shape::Ellipse({x, 50}, {7, 4}), Color::Hex(0xd06aff, 0.9f), 5.0f);
    _p.Fill(Shape::Ellipse({x, 50}, {6, 3.2f}), Color::Hex(0xf2e0ff));
    _p.Fill(Shape::Ellipse({x, 50}, {1.6f, 2.8f}), kDark);
  }
}

// The whole pedestal is two stacked blocks that meet at y = 26, and each gradient spans the height
// of its own block. The ruined one keeps the same outer width, from 14 to 116, and the same ground
// shadow, so either look fills the same place.
void PaintHolder(Painter& _p, bool _ruined) {
  const Color stone = Color::Hex(0x6a5a4a), deep = Color::Hex(0x2e241c);
  if (!_ruined) {
    _p.Shadow(Shape::Ellipse({65, 8}, {60, 7}), Color::Black().WithAlpha(0.6f), 6.0f);
    _p.FillOutlined(Shape::RoundedRect({14, 4, 102, 22}, 3), Paint::Vertical(4, 26, deep, stone), palette::kInk, 2.0f);
    _p.FillOutlined(Shape::RoundedRect({28, 26, 74, 24}, 3), Paint::Vertical(26, 50, deep, Lighter(stone, 0.15f)), palette::kInk, 2.0f);
    _p.Fill(Shape::Line({30, 46}, {100, 46}, 2.0f), palette::kGold.WithAlpha(0.8f));
    _p.Fill(Shape::Star({65, 38}, 6, 2.5f, 5), palette::kGold);
    return;
  }
  // Cracked in two, the upper block slid aside.
  _p.Shadow(Shape::Ellipse({65, 8}, {60, 7}), Color::Black().WithAlpha(0.6f), 6.0f);
  // The two lower halves leave a slanted gap, from 62 to 68 at the ground and from 56 to 74 higher
  // up. The tilted slab comes last because it lies across them.
  _p.FillOutlined(Shape::Polygon({{14, 4}, {62, 4}, {56, 26}, {14, 24}}), Paint::Vertical(4, 26, deep, stone), palette::kInk, 2.0f);
  _p.FillOutlined(Shape::Polygon({{68, 4}, {116, 4}, {116, 22}, {74, 20}}), Paint::Vertical(4, 26, deep, stone), palette::kInk, 2.0f);
  _p.FillOutlined(Shape::Polygon({{60, 22}, {108, 30}, {102, 48}, {56, 40}}), Paint::Vertical(22, 48, deep, Darker(stone, 0.1f)), palette::kInk, 2.0f);
}

// Paints either the standing figure, symmetric about x = 55 apart from its shading, or a low heap
// in the same 110 by 170 picture, so both looks share one ground line.
void PaintFigure(Painter& _p, bool _ruined) {
  const Color robe = Color::Hex(0xe8dcc0), robeShade = Color::Hex(0x9a8a6a);
  if (_ruined) {
    // Rubble: shards of the robe and the broken mask on the ground, smoke above.
    _p.Fill(Shape::Ellipse({55, 24}, {34, 14}), Paint::Radial({55, 28}, 40, Color::Hex(0x3a3030, 0.8f), Color::Hex(0x3a3030, 0.0f)));
    _p.FillOutlined(Shape::Polygon({{24, 6}, {44, 4}, {40, 20}, {28, 18}}), Paint::Vertical(4, 20, robeShade, robe), palette::kInk, 1.6f);
    _p.FillOutlined(Shape::Polygon({{60, 4}, {86, 8}, {78, 22}}), Paint::Vertical(4, 22, robeShade, robe), palette::kInk, 1.6f);
    // The wedge is cut out of the disc before painting, so the ink follows the broken edge as well
    // as the round one.
    _p.FillOutlined(Shape::Circle({52, 16}, 10).Subtract(Shape::Polygon({{52, 6}, {64, 26}, {64, 6}})), Paint::Radial({50, 18}, 12, Color::Hex(0xffe88a), Color::Hex(0xb88a1a)),
                    palette::kInk, 1.6f);
    // Three puffs at x = 38, 54 and 70, the middle one 10 units higher; drawn last, they veil what
    // lies below them.
    for (int i = 0; i < 3; ++i) {
      const float x = 38.0f + 16.0f * static_cast<float>(i);
      _p.Fill(Shape::Circle({x, 44.0f + 10.0f * static_cast<float>(i % 2)}, 8.0f), Color::Hex(0x6a6060, 0.35f));
    }
    return;
  }
  // Robe widening to the ground.
  const Shape body = Shape::Polygon({{20, 0}, {90, 0}, {70, 110}, {40, 110}}).Offset(2.0f);
  _p.Shadow(body, Color::Hex(0xffe8a0, 0.5f), 8.0f);
  _p.FillOutlined(body, Paint::Linear({20, 0}, {90, 110}, robe, robeShade), palette::kInk, 2.0f);
  _p.Fill(Shape::Line({55, 4}, {55, 106}, 2.0f), palette::kGold.WithAlpha(0.8f));
  // Raised arms with open palms.
  for (float s : {-1.0f, 1.0f}) {
    const Shape arm = Shape::Polyline({{55 + s * 14, 100}, {55 + s * 34, 122}, {55 + s * 44, 150}}, 9.0f);
    _p.FillOutlined(arm, Paint::Solid(robe), palette::kInk, 1.8f);
    _p.FillOutlined(Shape::Circle({55 + s * 45, 154}, 6.5f), Paint::Solid(Color::Hex(0xd9b08c)), palette::kInk, 1.5f);
  }
  // Hood and golden mask with a fixed smile.
  _p.FillOutlined(Shape::Ellipse({55, 126}, {22, 26}), Paint::Vertical(100, 152, robeShade, robe), palette::kInk, 2.0f);
  _p.Shadow(Shape::Ellipse({55, 124}, {13, 16}), palette::kGold.WithAlpha(0.8f), 5.0f);
  // The gradient's centre lies up and to the left of the mask's own, which puts the highlight
  // there.
  _p.FillOutlined(Shape::Ellipse({55, 124}, {13, 16}), Paint::Radial({52, 128}, 18, Color::Hex(0xfff0a8), Color::Hex(0xc0901a)), palette::kInk, 1.6f);
  _p.Fill(Shape::Ellipse({49, 128}, {3.2f, 1.6f}), palette::kInk);
  _p.Fill(Shape::Ellipse({61, 128}, {3.2f, 1.6f}), palette::kInk);
  _p.Fill(Shape::Arc({55, 122}, 6.0f, 200.0f, 340.0f, 1.8f), palette::kInk);
}

// The centre is the middle of the 220-unit picture, and the widest glow, with a radius of 108,
// stops 2 units short of the border. The ruined look keeps only a faint haze.
void PaintRays(Painter& _p, bool _ruined) {
  const Vector2 c{110, 110};
  if (_ruined) {
    _p.Fill(Shape::Circle(c, 40), Paint::Radial(c, 40, Color::Hex(0x9a8a7a, 0.25f), Color::Hex(0x9a8a7a, 0.0f)));
    return;
  }
  _p.Fill(Shape::Circle(c, 108), Paint::Radial(c, 108, Color::Hex(0xfff2b0, 0.55f), Color::Hex(0xffd45e, 0.0f)));
  for (int i = 0; i < 12; ++i) {
    const float a = static_cast<float>(i) / 12.0f * 2.0f * kPi;
    const Vector2 d{std::cos(a), std::sin(a)};
    // At right angles to the ray, to give it width: 4 units either side at the centre and 12 at
    // the far end. The first ray runs from y 106..114 at x = 110 to y 98..122 at x = 216.
    const Vector2 n{-d.y, d.x};
    const Shape ray = Shape::Polygon({{c.x + n.x * 4, c.y + n.y * 4}, {c.x + d.x * 106 + n.x * 12, c.y + d.y * 106 + n.y * 12},
                                      {c.x + d.x * 106 - n.x * 12, c.y + d.y * 106 - n.y * 12}, {c.x - n.x * 4, c.y - n.y * 4}});
    // The colour reaches zero alpha at radius 106, where the rays end, so their straight outer
    // edges do not show. Near the centre the rays overlap and build up a brighter core.
    _p.Fill(ray, Paint::Radial(c, 106, Color::Hex(0xfff6c8, 0.6f), Color::Hex(0xffd45e, 0.0f)));
  }
}

void PaintFogBank(Painter& _p) {
  // Overlapping soft billows, thicker along the middle line and thinning to nothing at every edge
  // (the bank is drawn wider than the screen); placed the same way every time.
  uint32_t seed = 29u;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  const Color mist = Color::Hex(0xd8e4dc);
  for (int i = 0; i < 14; ++i) {
    const float x = 110.0f + 320.0f * (static_cast<float>(i) + next()) / 14.0f;
    const float y = 100.0f + (next() - 0.5f) * 44.0f;
    const Vector2 radii{40.0f + 30.0f * next(), 18.0f + 14.0f * next()};
    _p.Shadow(Shape::Ellipse({x, y}, radii), mist.WithAlpha(0.26f + 0.12f * next()), 34.0f);
  }
  _p.Shadow(Shape::RoundedRect({70, 88, 400, 24}, 12), mist.WithAlpha(0.34f), 40.0f);
}

void PaintHeatShimmer(Painter& _p) {
  // The glow of hot ground, strongest at the bottom edge.
  _p.Fill(Shape::RoundedRect({0, 0, 1200, 340}), Paint::Vertical(0, 340, Color::Hex(0xff6a1a, 0.26f), Color::Hex(0xff9a3a, 0.0f)));
  // Wavering bands of bright air, fainter as they rise.
  for (int b = 0; b < 6; ++b) {
    const float base = 40.0f + 48.0f * static_cast<float>(b);
    const float alpha = 0.26f - 0.035f * static_cast<float>(b);
    std::vector<Vector2> wave;
    for (int i = 0; i <= 80; ++i) {
      const float x = -10.0f + 1220.0f * static_cast<float>(i) / 80.0f;
      wave.push_back({x, base + 7.0f * std::sin(x * 0.045f + static_cast<float>(b) * 1.7f)});
    }
    const Shape band = Shape::Polyline(wave, 5.0f);
    _p.Shadow(band, Color::Hex(0xffd08a, alpha), 7.0f);
    _p.Fill(band, Color::Hex(0xffe8c0, alpha * 0.7f));
  }
}

}  // namespace

const Sprite* PlagueParticleSprite(ArtLibrary& _art, PlagueParticle _particle) {
  if (static_cast<int>(_particle) < 0 || _particle >= PlagueParticle::MAX) _particle = PlagueParticle::Ember;
  const Vector2 size = _particle == PlagueParticle::Meteor                                        ? Vector2{40, 40}
                       : _particle == PlagueParticle::Blossom || _particle == PlagueParticle::Petal ? Vector2{24, 24}
                                                                                                  : Vector2{16, 16};
  return _art.Draw("PlagueParticle" + std::to_string(static_cast<int>(_particle)), size, [_particle](Painter& _p) {
    switch (_particle) {
      case PlagueParticle::RainDrop:
        // A falling drop with its streak above it (particles are square).
        _p.Fill(Shape::Circle({8, 3.2f}, 2.2f).Union(Shape::Polygon({{6.2f, 4}, {8, 16}, {9.8f, 4}})),
                Paint::Vertical(0, 16, Color::Hex(0xe0202e), Color::Hex(0x6a0008, 0.2f)));
        _p.Fill(Shape::Circle({7.4f, 3.4f}, 0.7f), Color::White().WithAlpha(0.5f));
        break;
      case PlagueParticle::Meteor: {
        // A burning rock with its fiery tail up and to the right (it falls down and to the left).
        _p.Fill(Shape::Polygon({{12, 14}, {38, 40}, {40, 36}, {18, 10}}), Paint::Linear({14, 12}, {40, 40}, Color::Hex(0xffb03a, 0.9f), Color::Hex(0xff3a0a, 0.0f)));
        _p.Shadow(Shape::Circle({13, 13}, 9), Color::Hex(0xff7a1a, 0.9f), 5.0f);
        _p.FillOutlined(Shape::RegularPolygon({13, 13}, 9, 7, 10), Paint::Radial({11, 11}, 11, Color::Hex(0xfff0a0), Color::Hex(0xa0360a)),
                        Color::Hex(0x3a1406), 1.2f);
        break;
      }
      case PlagueParticle::Ember:
        _p.Shadow(Shape::Circle({8, 8}, 4), Color::Hex(0xff8a2a, 0.9f), 3.0f);
        _p.Fill(Shape::Circle({8, 8}, 3.2f), Paint::Radial({8, 8}, 4, Color::Hex(0xfff0a0), Color::Hex(0xff5a1a)));
        break;
      case PlagueParticle::Bubble:
        _p.Fill(Shape::Circle({8, 8}, 6.5f), Paint::Radial({7, 9}, 8, Color::Hex(0x5a2a7a, 0.9f), Color::Hex(0x12041a, 0.9f)));
        _p.Stroke(Shape::Circle({8, 8}, 6.5f), 1.0f, Color::Hex(0xb06ae0, 0.8f));
        _p.Fill(Shape::Circle({6, 10.5f}, 1.4f), Color::Hex(0xe8d0ff, 0.8f));
        break;
      case PlagueParticle::Smoke:
        _p.Fill(Shape::Circle({8, 8}, 7.5f), Paint::Radial({8, 8}, 8, Color::Hex(0xffffff, 0.8f), Color::Hex(0xffffff, 0.0f)));
        break;
      case PlagueParticle::Shard:
        _p.FillOutlined(Shape::Polygon({{2, 4}, {9, 14}, {14, 6}, {7, 2}}), Paint::Linear({2, 2}, {14, 14}, Color::Hex(0xfff0a8), Color::Hex(0xc0901a)),
                        palette::kInk, 0.8f);
        break;
      case PlagueParticle::Blossom: {
        // Five rounded petals, pink to white at their tips, around a golden heart.
        const Vector2 c{12, 12};
        Shape flower = Shape::Circle(c, 3.0f);
        for (int i = 0; i < 5; ++i) {
          const float a = static_cast<float>(i) / 5.0f * 2.0f * kPi + 0.3f;
          flower = flower.Union(Shape::Circle({c.x + std::cos(a) * 6.0f, c.y + std::sin(a) * 6.0f}, 5.0f));
        }
        _p.Shadow(flower, Color::Hex(0xff9ad0, 0.6f), 2.0f);
        _p.Fill(flower, Paint::Radial(c, 12, Color::Hex(0xff5fa8), Color::Hex(0xffe8f4)));
        _p.Fill(Shape::Circle(c, 2.6f), Paint::Radial({11.4f, 12.6f}, 3, Color::Hex(0xfff6a0), Color::Hex(0xe0a020)));
        break;
      }
      case PlagueParticle::Petal:
        // A single loose petal, turned on its side as it falls.
        _p.Fill(Shape::Ellipse({12, 12}, {8, 4.5f}).Union(Shape::Circle({5.5f, 12}, 3.2f)),
                Paint::Linear({4, 12}, {20, 12}, Color::Hex(0xff7ab8), Color::Hex(0xfff0f6)));
        _p.Fill(Shape::Line({6, 12}, {17, 12}, 0.8f), Color::Hex(0xd04a8a, 0.5f));
        break;
      case PlagueParticle::MAX:
        break;
    }
  });
}

const Sprite* DarknessSplash(ArtLibrary& _art) { return _art.Draw("DarknessSplash", {170, 110}, PaintSplash); }

// The mirrored hand has a name of its own, so the two sides are separate pictures. The width of 56
// is the one that PaintHand mirrors about.
const Sprite* DarknessHand(ArtLibrary& _art, bool _mirror) {
  return _art.Draw(_mirror ? "DarknessHandL" : "DarknessHandR", {56, 96}, [_mirror](Painter& _p) { PaintHand(_p, _mirror); });
}

const Sprite* ProphetHolder(ArtLibrary& _art, bool _ruined) {
  return _art.Draw(_ruined ? "ProphetHolderRuined" : "ProphetHolder", {130, 56}, [_ruined](Painter& _p) { PaintHolder(_p, _ruined); });
}

// The name, like the painting, depends on _ruined, which keeps the standing figure and the rubble
// apart; the pedestal and the rays do the same.
const Sprite* ProphetFigure(ArtLibrary& _art, bool _ruined) {
  return _art.Draw(_ruined ? "ProphetRuined" : "Prophet", {110, 170}, [_ruined](Painter& _p) { PaintFigure(_p, _ruined); });
}

const Sprite* ProphetRays(ArtLibrary& _art, bool _ruined) {
  return _art.Draw(_ruined ? "ProphetRaysRuined" : "ProphetRays", {220, 220}, [_ruined](Painter& _p) { PaintRays(_p, _ruined); });
}

// Soft pictures: fewer pixels per unit.
const Sprite* FogBank(ArtLibrary& _art) { return _art.Draw("FogBank", {540, 200}, PaintFogBank, 0.5f); }

const Sprite* HeatShimmer(ArtLibrary& _art) { return _art.Draw("HeatShimmer", {1200, 340}, PaintHeatShimmer, 0.5f); }

}  // namespace df
