#include "content/art/AltarArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/art/Palette.h"

namespace df {

namespace {

const Color kAltarInk = palette::kInk;

// The coordinates are fixed for a picture of 520 by 260 with its middle at x = 260. The painting
// goes from the steps up to the floor, and then adds the skull and the candles, which have to lie
// over the finished stone.
void PaintAltarStone(Painter& _p) {
  // A wide dais of dark stone seen from slightly above: the top where the worshippers stand,
  // two steps in front, glowing runes, a candle at each end.
  const Color stoneTop = Color::Hex(0x5c4a66), stoneFront = Color::Hex(0x3a2c44), stoneDeep = Color::Hex(0x1e1626);
  _p.Shadow(Shape::Ellipse({260, 26}, {250, 22}), Color::Black().WithAlpha(0.6f), 14.0f);
  // Lower step.
  const Shape step2 = Shape::Polygon({{6, 14}, {514, 14}, {504, 58}, {16, 58}}).Offset(2.0f);
  _p.FillOutlined(step2, Paint::Vertical(12, 60, stoneDeep, stoneFront), kAltarInk, 2.0f);
  // A light strip along the step's upper edge. It ends at 60, the step's top of 58 plus the offset
  // of 2; the next step starts at 56 and covers the strip's upper part, so only a thin lit edge
  // stays.
  _p.Fill(Shape::Polygon({{16, 52}, {504, 52}, {500, 60}, {20, 60}}), Lighter(stoneFront, 0.2f));
  // Upper step.
  const Shape step1 = Shape::Polygon({{26, 58}, {494, 58}, {484, 100}, {36, 100}}).Offset(2.0f);
  _p.FillOutlined(step1, Paint::Vertical(56, 102, Darker(stoneFront, 0.2f), Lighter(stoneFront, 0.08f)), kAltarInk, 2.0f);
  // The same lit edge for the upper step; the front face starts at 100 and hides what lies above
  // that.
  _p.Fill(Shape::Polygon({{36, 95}, {484, 95}, {481, 102}, {39, 102}}), Lighter(stoneFront, 0.25f));
  // Front face of the dais.
  const Shape face = Shape::RoundedRect({44, 100, 432, 60}, 4.0f);
  _p.FillOutlined(face, Paint::Vertical(100, 160, Darker(stoneFront, 0.1f), Lighter(stoneFront, 0.12f)), kAltarInk, 2.0f);
  // Blocks in the front face.
  for (int i = 1; i < 6; ++i) {
    // Joints at 116, 188, 260, 332 and 404 cut the 432 wide face into six blocks of 72.
    const float x = 44.0f + 72.0f * static_cast<float>(i);
    _p.Fill(Shape::Line({x, 104}, {x, 156}, 1.6f), stoneDeep.WithAlpha(0.7f));
  }
  // Runes glowing in the front face.
  const Color rune = palette::kRune;
  for (int i = 0; i < 6; ++i) {
    // Each rune stands in the middle of its block, the first at 44 + 36 = 80. The two inner ones
    // move 14 outwards, from 224 to 210 and from 296 to 310, to clear the skull, whose horns span
    // 230 to 290.
    const float x = 80.0f + 72.0f * static_cast<float>(i) + (i == 2 ? -14.0f : (i == 3 ? 14.0f : 0.0f));
    const Vector2 c{x, 130};
    // All three glyphs share this upright stroke. The extra mark is joined to it as one shape, so
    // the glow and the fill treat the rune as a whole.
    Shape glyph = Shape::Line({c.x, c.y - 12}, {c.x, c.y + 12}, 2.4f);
    switch (i % 3) {
      case 0: glyph = glyph.Union(Shape::Line({c.x - 7, c.y + 6}, {c.x + 7, c.y - 4}, 2.4f)); break;
      case 1: glyph = glyph.Union(Shape::Arc({c.x, c.y + 2}, 7.0f, 200.0f, 340.0f, 2.4f)); break;
      default: glyph = glyph.Union(Shape::Polyline({{c.x - 7, c.y + 10}, {c.x, c.y + 2}, {c.x + 7, c.y + 10}}, 2.4f)); break;
    }
    _p.Shadow(glyph, rune.WithAlpha(0.8f), 5.0f);
    _p.Fill(glyph, Color::Hex(0xffc2cf));
  }
  // Cracks in the stone, and blood that ran down from the top.
  _p.Fill(Shape::Polyline({{150, 158}, {156, 146}, {150, 134}, {158, 120}}, 1.4f), stoneDeep);
  _p.Fill(Shape::Polyline({{402, 104}, {396, 116}, {404, 128}}, 1.4f), stoneDeep);
  _p.Fill(Shape::Polyline({{300, 60}, {306, 72}, {300, 84}, {308, 96}}, 1.2f), stoneDeep.WithAlpha(0.8f));
  for (const float x : {118.0f, 262.0f, 346.0f, 430.0f}) {
    // The length comes from x itself, so the drips differ and yet come out the same at every
    // painting: 118 % 17 = 16 gives 26, and the others get 17, 16 and 15.
    const float len = 10.0f + static_cast<float>(static_cast<int>(x) % 17);
    // The drip reaches up to 162, past the edge of the floor. The floor is painted afterwards from
    // 157 up and covers that end, so the blood seems to come from under its rim. The circle is the
    // bead at the lower end.
    _p.Fill(Shape::RoundedRect({x - 2.0f, 160.0f - len, 4.0f, len + 2.0f}, 2.0f).Union(Shape::Circle({x, 160.0f - len}, 2.8f)),
            Paint::Vertical(160.0f - len - 3.0f, 162.0f, Color::Hex(0x6a0a14), Color::Hex(0xb8101e)));
  }
  // The top the worshippers stand on: a flagstone floor in perspective.
  const Shape top = Shape::Polygon({{44, 160}, {476, 160}, {444, 226}, {76, 226}}).Offset(3.0f);
  _p.FillOutlined(top, Paint::Vertical(158, 230, stoneTop, Darker(stoneTop, 0.25f)), kAltarInk, 2.0f);
  for (int i = 1; i < 6; ++i) {
    const float u = static_cast<float>(i) / 6.0f;
    // The joints run from the wide near edge to the narrower far edge, which gives the
    // perspective: at u = 1/6 the line leans from x = 116 to about 137, at u = 1/2 it stands
    // upright at 260. The near ends meet the joints of the front face, so a change to the number
    // of blocks belongs in both loops.
    _p.Fill(Shape::Line({44 + 432 * u, 161}, {76 + 368 * u, 225}, 1.2f), stoneDeep.WithAlpha(0.45f));
  }
  _p.Fill(Shape::Line({60, 193}, {460, 193}, 1.2f), stoneDeep.WithAlpha(0.45f));
  _p.Fill(Shape::Line({47, 163}, {473, 163}, 2.0f), Lighter(stoneTop, 0.3f).WithAlpha(0.8f));
  // A ring of blood runes in the middle of the floor, a pentagram inside it.
  _p.Stroke(Shape::Ellipse({260, 193}, {120, 22}), 2.0f, rune.WithAlpha(0.35f));
  _p.Stroke(Shape::Ellipse({260, 193}, {110, 19}), 1.0f, rune.WithAlpha(0.25f));
  {
    std::vector<Vector2> star;
    // Steps of 144 degrees join every second corner of a pentagon. The sixth point, at 90 + 720
    // degrees, falls on the first again and closes the star.
    for (int i = 0; i < 6; ++i) {
      const float a = (90.0f + 144.0f * static_cast<float>(i)) * kDeg2Rad;
      // The radii of 104 and 17 flatten the star like the floor and keep it inside the inner ring
      // of 110 by 19.
      star.push_back({260.0f + std::cos(a) * 104.0f, 193.0f + std::sin(a) * 17.0f});
    }
    _p.Fill(Shape::Polyline(star, 1.4f), rune.WithAlpha(0.22f));
  }
  // A horned skull carved in the middle of the front face, eyes glowing.
  {
    const Vector2 c{260, 130};
    // The horns are a shape of their own so that they can be painted before the skull, which then
    // covers their roots.
    const Shape horns = Shape::Polygon({{c.x - 12, c.y + 8}, {c.x - 30, c.y + 24}, {c.x - 18, c.y + 4}}).Union(
        Shape::Polygon({{c.x + 12, c.y + 8}, {c.x + 30, c.y + 24}, {c.x + 18, c.y + 4}}));
    const Shape skull = Shape::Circle(c + Vector2{0, 3}, 15.0f).Union(Shape::RoundedRect({c.x - 9, c.y - 16, 18, 12}, 3.0f));
    // One shadow for the joined outline; two separate ones would darken where horns and skull
    // overlap. It falls 2 units down.
    _p.Shadow(skull.Union(horns), Color::Black().WithAlpha(0.6f), 3.0f, {0, -2});
    _p.FillOutlined(horns, Paint::Vertical(c.y, c.y + 24, Color::Hex(0x8a7a70), Color::Hex(0xd8ccb8)), kAltarInk, 1.6f);
    _p.FillOutlined(skull, Paint::Vertical(c.y - 16, c.y + 18, Color::Hex(0x9a8e84), Color::Hex(0xe8dccb)), kAltarInk, 1.8f);
    for (const float sx : {-1.0f, 1.0f}) {
      _p.Fill(Shape::Ellipse(c + Vector2{sx * 6.0f, 3.0f}, {4.2f, 4.8f}), Color::Hex(0x1a0a12));
      _p.Shadow(Shape::Circle(c + Vector2{sx * 6.0f, 3.0f}, 1.8f), rune, 3.0f);
      _p.Fill(Shape::Circle(c + Vector2{sx * 6.0f, 3.0f}, 1.6f), Color::Hex(0xffc2cf));
    }
    _p.Fill(Shape::Polygon({c + Vector2{0, -2}, c + Vector2{-2.5f, -7}, c + Vector2{2.5f, -7}}), Color::Hex(0x1a0a12));
    for (const float dx : {-4.5f, 0.0f, 4.5f}) _p.Fill(Shape::Line(c + Vector2{dx, -9}, c + Vector2{dx, -14}, 1.3f), Color::Hex(0x1a0a12, 0.8f));
  }
  // Candles on skull posts at both ends.
  for (const float x : {30.0f, 490.0f}) {
    // Post, plate, candle and flame stack upwards at 100, 212, 222 and 241. The flame's tip is at
    // 258 in a picture 260 high, so a taller candle needs a taller picture.
    _p.FillOutlined(Shape::RoundedRect({x - 10, 100, 20, 118}, 4.0f), Paint::Vertical(100, 218, stoneDeep, stoneFront), kAltarInk, 2.0f);
    _p.FillOutlined(Shape::RoundedRect({x - 14, 212, 28, 10}, 3.0f), Paint::Vertical(212, 222, stoneFront, stoneTop), kAltarInk, 1.6f);
    _p.FillOutlined(Shape::RoundedRect({x - 5, 222, 10, 18}, 2.0f), Paint::Vertical(222, 240, Color::Hex(0xc8b89a), Color::Hex(0xf4ecd8)), kAltarInk, 1.4f);
    const Shape flame = Shape::Circle({x, 245}, 4.0f).Union(Shape::Polygon({{x - 3.6f, 246}, {x, 258}, {x + 3.6f, 246}}));
    _p.Shadow(flame, Color::Hex(0xffb040, 0.8f), 8.0f);
    _p.Fill(flame, Paint::Vertical(241, 258, Color::Hex(0xfff2b0), Color::Hex(0xff7a20)));
    // Skull carved in the post.
    _p.Fill(Shape::Circle({x, 165}, 7.0f).Union(Shape::RoundedRect({x - 4.5f, 154, 9, 8}, 2.0f)), Color::Hex(0xb8aa98));
    _p.Fill(Shape::Circle({x - 2.6f, 165}, 1.8f), stoneDeep);
    _p.Fill(Shape::Circle({x + 2.6f, 165}, 1.8f), stoneDeep);
  }
}

// Ids other than 1 and 2 get gold, and that includes 0, the first drop zone.
Color ServantColor(int _id) {
  switch (_id) {
    case 1: return Color::Hex(0x7ab8ff);
    case 2: return Color::Hex(0xff3a4a);
    default: return palette::kGold;
  }
}

}  // namespace

// The size must stay the one PaintAltarStone's coordinates are written for.
const Sprite* AltarPicture(ArtLibrary& _art) { return _art.Draw("Altar", {520.0f, 260.0f}, PaintAltarStone, 1.5f); }

const Sprite* SlotHighlight(ArtLibrary& _art) {
  return _art.Draw("AltarSlotHighlight", {120.0f, 56.0f}, [](Painter& _p) {
    // The colour has faded to nothing at a radius of 56, the ellipse's half width, so the left and
    // right ends show no hard edge.
    _p.Fill(Shape::Ellipse({60, 28}, {56, 24}),
            Paint::Radial({60, 28}, 56, {{0.0f, Color::Hex(0xffe9a0, 0.75f)}, {0.5f, Color::Hex(0xffb84a, 0.45f)}, {1.0f, Color::Hex(0xff6a2a, 0.0f)}}));
    _p.Stroke(Shape::Ellipse({60, 28}, {40, 15}), 2.5f, Color::Hex(0xfff3c4, 0.9f));
  });
}

// Both states have the same size and the same disc radius of 4.8, so switching a dot changes its
// look but not its place. The gradient's centre lies up and left of the dot's middle, as if lit
// from there.
const Sprite* FaithDot(ArtLibrary& _art, bool _on) {
  return _art.Draw(_on ? "FaithDotOn" : "FaithDotOff", {14.0f, 14.0f}, [_on](Painter& _p) {
    const Vector2 c{7, 7};
    if (_on) {
      _p.Shadow(Shape::Circle(c, 4.5f), Color::Hex(0xffd45e, 0.9f), 2.5f);
      _p.FillOutlined(Shape::Circle(c, 4.8f), Paint::Radial({6, 8}, 6.0f, Color::Hex(0xfffbe0), Color::Hex(0xf2a622)), Color::Hex(0x6a3a00), 1.0f);
      _p.Fill(Shape::Star(c, 3.2f, 1.3f, 4), Color::White().WithAlpha(0.85f));
    } else {
      _p.FillOutlined(Shape::Circle(c, 4.8f), Paint::Radial({6, 8}, 6.0f, Color::Hex(0x4a3a52), Color::Hex(0x1e1626)), kAltarInk, 1.0f);
      _p.Stroke(Shape::Circle(c, 3.2f), 0.8f, Color::Hex(0x8a7a92, 0.6f));
    }
  });
}

const Sprite* DropZonePlace(ArtLibrary& _art, int _servantId) {
  const int id = std::clamp(_servantId, 0, 2);
  return _art.Draw("DropZone" + std::to_string(id), {170.0f, 64.0f}, [id](Painter& _p) {
    const Color tint = ServantColor(id);
    const Vector2 c{85, 32};
    _p.Shadow(Shape::Ellipse(c, {80, 26}), Color::Black().WithAlpha(0.55f), 6.0f);
    _p.Fill(Shape::Ellipse(c, {78, 25}), Paint::Radial(c, 78, {{0.0f, Darker(tint, 0.55f).WithAlpha(0.8f)}, {1.0f, Color::Hex(0x140c18, 0.85f)}}));
    _p.Stroke(Shape::Ellipse(c, {74, 23}), 2.5f, tint.WithAlpha(0.8f));
    // A pale edge just outside the coloured rim: the ring stays in sight for eyes that lose its
    // hue (the guillotine's red would sink into the ground as a dark olive).
    _p.Stroke(Shape::Ellipse(c, {76.2f, 24.2f}), 1.3f, Lighter(tint, 0.65f).WithAlpha(0.85f));
    _p.Stroke(Shape::Ellipse(c, {62, 18}), 1.2f, tint.WithAlpha(0.5f));
    // Tick marks round the rim, and the machine's sign in the middle, flattened to lie on the ground.
    for (int i = 0; i < 16; ++i) {
      const float a = static_cast<float>(i) * 22.5f * kDeg2Rad;
      const Vector2 d{std::cos(a) * 68.0f, std::sin(a) * 20.5f};
      _p.Fill(Shape::Circle(c + d, 1.4f), tint.WithAlpha(0.7f));
    }
    Shape sign;
    switch (id) {
      case 1: sign = Shape::Star(c, 13.0f, 5.5f, 5).Union(Shape::Ring(c + Vector2{0, 2}, 17.0f, 2.5f)); break;
      case 2: {
        const Vector2 t{85, 46};
        sign = Shape::Circle({85, 27}, 9.0f).Union(Shape::Polygon({{77, 30}, t, {93, 30}}));
        break;
      }
      default: sign = Shape::Circle(c, 12.0f).Subtract(Shape::Circle(c, 8.5f)).Union(Shape::Star(c, 6.5f, 3.0f, 5)); break;
    }
    _p.Shadow(sign, tint.WithAlpha(0.7f), 4.0f);
    _p.Fill(sign, Lighter(tint, 0.35f));
  });
}

const Sprite* AltarParticleSprite(ArtLibrary& _art, AltarParticle _particle) {
  // This has to come first, because the size, the name and the painting all depend on the
  // particle. Any value outside the list, MAX included, becomes a spark.
  if (static_cast<int>(_particle) < 0 || _particle >= AltarParticle::MAX) _particle = AltarParticle::Spark;
  const bool large = _particle == AltarParticle::Explosion || _particle == AltarParticle::Upgrade;
  // The large particles are drawn around c and fill a box of 32. Several of the others use fixed
  // points in a box of 16, so making one of those large means redrawing its points.
  const float s = large ? 32.0f : 16.0f;
  return _art.Draw("AltarParticle" + std::to_string(static_cast<int>(_particle)), {s, s}, [_particle, s](Painter& _p) {
    const Vector2 c{s * 0.5f, s * 0.5f};
    switch (_particle) {
      case AltarParticle::Dirt:
        _p.FillOutlined(Shape::Polygon({{3, 5}, {6, 12}, {11, 13}, {13, 7}, {9, 3}}).Offset(0.8f), Paint::Radial({6, 10}, 9, Color::Hex(0x8a6a48), Color::Hex(0x4a3424)),
                        Color::Hex(0x2a1c14), 0.8f);
        break;
      case AltarParticle::Blood:
        // The drop is a circle with a triangle on top whose tip is at 14.5, joined so that one
        // gradient runs over both.
        _p.Fill(Shape::Circle({8, 6.5f}, 4.5f).Union(Shape::Polygon({{4.2f, 8}, {8, 14.5f}, {11.8f, 8}})),
                Paint::Radial({7, 8}, 7, Color::Hex(0xff4a5a), Color::Hex(0x8a0a1a)));
        _p.Fill(Shape::Circle({6.5f, 7.5f}, 1.2f), Color::White().WithAlpha(0.6f));
        break;
      case AltarParticle::Stone:
        _p.FillOutlined(Shape::Polygon({{2, 6}, {6, 14}, {14, 11}, {12, 3}, {6, 2}}), Paint::Linear({2, 14}, {14, 2}, Color::Hex(0xb8b4ac), Color::Hex(0x5a5650)),
                        Color::Hex(0x2a2628), 0.9f);
        _p.Fill(Shape::Line({6, 9}, {10, 6}, 0.8f), Color::Hex(0x2a2628, 0.7f));
        break;
      case AltarParticle::Fly:
        // The wings come first so that the body covers their inner ends. Each turns about its own
        // centre, by 30 and -30 degrees, which keeps them mirrored about x = 8.
        _p.Fill(Shape::Ellipse({5, 11}, {3.5f, 2.2f}).Rotate(30, {5, 11}), Color::Hex(0xd8e4f0, 0.7f));
        _p.Fill(Shape::Ellipse({11, 11}, {3.5f, 2.2f}).Rotate(-30, {11, 11}), Color::Hex(0xd8e4f0, 0.7f));
        _p.Fill(Shape::Ellipse({8, 7}, {2.6f, 3.6f}), Color::Hex(0x1a1a1e));
        _p.Fill(Shape::Circle({8, 10.5f}, 2.0f), Color::Hex(0x2a2a30));
        _p.Fill(Shape::Circle({7.2f, 11}, 0.8f), Color::Hex(0xc82020));
        _p.Fill(Shape::Circle({8.8f, 11}, 0.8f), Color::Hex(0xc82020));
        break;
      case AltarParticle::Gore:
        _p.FillOutlined(Shape::Polygon({{2, 7}, {5, 13}, {10, 14}, {14, 9}, {11, 3}, {5, 3}}).Offset(0.5f),
                        Paint::Radial({7, 10}, 9, Color::Hex(0xd8304a), Color::Hex(0x5a0a14)), Color::Hex(0x2a0408), 0.9f);
        _p.Fill(Shape::Ellipse({9, 9}, {2.5f, 1.5f}), Color::Hex(0xf0c8c0, 0.8f));
        break;
      case AltarParticle::Upgrade:
        _p.Shadow(Shape::Star(c, 13, 5, 4), Color::Hex(0xffd45e, 0.8f), 4.0f);
        _p.Fill(Shape::Star(c, 13, 4.5f, 4), Paint::Radial(c, 13, Color::White(), Color::Hex(0xffc43a)));
        // The smaller star is turned by 45 degrees, so its points fall between those of the large
        // one.
        _p.Fill(Shape::Star(c, 7, 2.5f, 4, 45), Color::White().WithAlpha(0.8f));
        break;
      case AltarParticle::Emp:
        _p.Shadow(Shape::Ring(c, 5.0f, 2.0f), Color::Hex(0x5ab8ff, 0.9f), 2.5f);
        _p.Fill(Shape::Polyline({{5, 14}, {9, 9}, {7, 7}, {11, 2}}, 1.6f), Color::Hex(0xe0f4ff));
        _p.Stroke(Shape::Circle(c, 5.5f), 1.2f, Color::Hex(0xa0dcff));
        break;
      case AltarParticle::Explosion:
        _p.Shadow(Shape::Circle(c, 12), Color::Hex(0xff7a20, 0.7f), 4.0f);
        // The radius of 15 plus the offset of 1 makes 16, half the box, so the burst just reaches
        // the picture's edge.
        _p.Fill(Shape::Star(c, 15, 9, 9).Offset(1.0f), Paint::Radial(c, 15, {{0.0f, Color::Hex(0xfffbe0)}, {0.4f, Color::Hex(0xffc43a)}, {1.0f, Color::Hex(0xd83a10)}}));
        _p.Fill(Shape::Circle(c, 5), Color::White().WithAlpha(0.8f));
        break;
      case AltarParticle::Burn: {
        const Shape flame = Shape::Circle({8, 6}, 4.5f).Union(Shape::Polygon({{3.8f, 7.5f}, {8, 15.5f}, {12.2f, 7.5f}}));
        _p.Shadow(flame, Color::Hex(0xff6a10, 0.7f), 2.0f);
        // The gradient spans the flame exactly: the circle's lowest point is 6 - 4.5 = 1.5 and the
        // tip is at 15.5.
        _p.Fill(flame, Paint::Vertical(1.5f, 15.5f, Color::Hex(0xfff2b0), Color::Hex(0xff4a10)));
        break;
      }
      case AltarParticle::Spark:
      // MAX has already been turned into Spark above; the label only completes the switch.
      case AltarParticle::MAX:
        _p.Shadow(Shape::Circle(c, 3), Color::Hex(0xffe9a0, 0.9f), 3.0f);
        _p.Fill(Shape::Star(c, 7.5f, 1.6f, 4), Color::Hex(0xfffbe0));
        break;
    }
  });
}

}  // namespace df
