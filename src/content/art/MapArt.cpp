#include "content/art/MapArt.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/art/ArtLibrary.h"
#include "content/art/Marks.h"
#include "content/art/MedalArt.h"
#include "content/art/Palette.h"

namespace df {

// Rows are counted down from the header, so a stage keeps its distance from the column's top
// whatever the stage count. With 20 stages the column is 560 + 3000 + 240 = 3800 tall: stage 0
// lies at y = 3165 and stage 19 at 315. _stage isn't checked against stages.
Vector2 MapColumnLayout::StagePoint(int _stage) const {
  const float y = Height() - kHeaderHeight - kRowHeight * (static_cast<float>(_stage) + 0.5f);
  // The swing repeats about every seven stages (2 pi / 0.9) and keeps x between 120 and 420. Stage
  // 0 has a sine of zero and sits in the middle, at 270.
  const float x = kWidth * 0.5f + 150.0f * std::sin(static_cast<float>(_stage) * 0.9f);
  return {x, y};
}

namespace {

/// The colours of one world.
struct WorldPalette {
  Color skyTop, skyBottom;  ///< the header's sky
  Color groundTop, groundBottom;
  Color path, pathEdge;
  Color accent;  ///< medallion ring and scenery lights
  Color silhouette;
};

// Indexed by world number. The initialisers are positional, so reordering the fields of
// WorldPalette would silently swap colours here.
const std::array<WorldPalette, 4> kWorlds{{
    // dusk village: orange sky over purple hills, lit windows
    {Color::Hex(0x3b1d5e), Color::Hex(0xf08a4b), Color::Hex(0x40285a), Color::Hex(0x1c1230), Color::Hex(0xd9b27c),
     Color::Hex(0x6b4a2f), Color::Hex(0xffc861), Color::Hex(0x22142e)},
    // swamp: murky greens, still pools
    {Color::Hex(0x1d3b34), Color::Hex(0x7fa36a), Color::Hex(0x2e4a2c), Color::Hex(0x122016), Color::Hex(0x7a6a3c),
     Color::Hex(0x3a321a), Color::Hex(0x9be36b), Color::Hex(0x0e1a12)},
    // desert ruins: ochre sand under a white-hot sky
    {Color::Hex(0x6a8fc4), Color::Hex(0xf5d7a0), Color::Hex(0xd9a55a), Color::Hex(0x8a5a2a), Color::Hex(0xf2e2bc),
     Color::Hex(0x9c7444), Color::Hex(0xffe08a), Color::Hex(0x6b4220)},
    // hell: black rock, lava and a volcano
    {Color::Hex(0x1a0505), Color::Hex(0x8f1d0c), Color::Hex(0x3a0d0a), Color::Hex(0x120404), Color::Hex(0x5a1a10),
     Color::Hex(0xff6a1a), Color::Hex(0xff7a22), Color::Hex(0x0a0202)},
}};

// Out-of-range numbers take the nearest entry: 7 reads entry 3 and -2 reads entry 0.
const WorldPalette& PaletteOf(int _world) { return kWorlds[static_cast<size_t>(std::clamp(_world, 0, 3))]; }

/// A small repeatable sequence for scenery placement, so every run paints the same picture.
struct Scatter {
  // Each draw advances this value, so adding, removing or reordering a draw in a painter moves
  // everything placed after it.
  uint32_t state;
  float Next() {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits are used because a float holds 24-bit integers exactly: the result is at
    // most 16777215 / 16777216 and never reaches 1.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
  float Range(float _a, float _b) { return _a + (_b - _a) * Next(); }
};

void VillageSkyline(Painter& _p, const WorldPalette& _c, float _base, float _w) {
  Scatter s{7u};
  // The step is drawn after the house's own width and height. Walls are 52 to 80 wide and steps 70
  // to 100, so neighbours may stand apart or merge into one silhouette.
  for (float x = 10.0f; x < _w; x += s.Range(70.0f, 100.0f)) {
    const float hw = s.Range(26.0f, 40.0f);
    const float h = s.Range(50.0f, 90.0f);
    const Shape body = Shape::RoundedRect({x, _base, hw * 2.0f, h}, 2.0f);
    const Shape roof = Shape::Polygon({{x - 8.0f, _base + h}, {x + hw, _base + h + hw * 0.9f}, {x + hw * 2.0f + 8.0f, _base + h}});
    _p.Fill(body.Union(roof), _c.silhouette);
    // The glow goes down first; the sharp pane painted over it leaves a halo.
    _p.Shadow(Shape::RoundedRect({x + hw - 8.0f, _base + h * 0.4f, 16.0f, 18.0f}, 2.0f), _c.accent.WithAlpha(0.6f), 8.0f);
    _p.Fill(Shape::RoundedRect({x + hw - 7.0f, _base + h * 0.4f, 14.0f, 16.0f}, 2.0f), _c.accent);
  }
  // a chapel spire
  _p.Fill(Shape::Polygon({{_w * 0.62f, _base}, {_w * 0.62f, _base + 150.0f}, {_w * 0.66f, _base + 230.0f},
                          {_w * 0.70f, _base + 150.0f}, {_w * 0.70f, _base}}),
          _c.silhouette);
}

void SwampTrees(Painter& _p, const WorldPalette& _c, float _base, float _w) {
  Scatter s{11u};
  for (int i = 0; i < 5; ++i) {
    const float x = s.Range(20.0f, _w - 20.0f);
    const float h = s.Range(140.0f, 230.0f);
    _p.Fill(Shape::Line({x, _base}, {x + s.Range(-12.0f, 12.0f), _base + h}, 12.0f), _c.silhouette);
    for (int b = 0; b < 3; ++b) {
      const float by = _base + h * (0.45f + 0.18f * static_cast<float>(b));
      const float dir = b % 2 == 0 ? 1.0f : -1.0f;
      _p.Fill(Shape::Polyline({{x, by}, {x + dir * 30.0f, by + 22.0f}, {x + dir * 52.0f, by + 18.0f}}, 5.0f), _c.silhouette);
    }
  }
  for (int i = 0; i < 4; ++i) {
    // The pools come after the trees, so they wash over the trunk feet where they overlap, and at
    // 0.7 alpha the trunks still show through.
    _p.Fill(Shape::Ellipse({s.Range(60.0f, _w - 60.0f), _base + s.Range(-20.0f, 10.0f)}, {s.Range(50.0f, 90.0f), 12.0f}),
            Lighter(_c.groundTop, 0.25f).WithAlpha(0.7f));
  }
}

void DesertRuins(Painter& _p, const WorldPalette& _c, float _base, float _w) {
  // This is the whole pyramid; the next fill lays a darker face over its right part, sharing the
  // apex and the right corner.
  _p.Fill(Shape::Polygon({{_w * 0.05f, _base}, {_w * 0.30f, _base + 190.0f}, {_w * 0.55f, _base}}), Darker(_c.groundTop, 0.15f));
  _p.Fill(Shape::Polygon({{_w * 0.30f, _base + 190.0f}, {_w * 0.55f, _base}, {_w * 0.42f, _base}}), Darker(_c.groundTop, 0.35f));
  Scatter s{5u};
  for (int i = 0; i < 4; ++i) {
    const float x = _w * 0.6f + 45.0f * static_cast<float>(i);
    const float h = s.Range(60.0f, 150.0f);
    _p.FillOutlined(Shape::RoundedRect({x, _base, 22.0f, h}, 3.0f), Paint::Solid(Lighter(_c.groundTop, 0.2f)),
                    Darker(_c.groundTop, 0.4f), 2.0f);
    _p.Fill(Shape::RoundedRect({x - 5.0f, _base + h, 32.0f, 9.0f}, 2.0f), Lighter(_c.groundTop, 0.1f));
  }
}

void HellVolcano(Painter& _p, const WorldPalette& _c, float _base, float _w) {
  // The rim spans 0.38 to 0.62 of the width, about 205 to 335 in a 540-unit column, at 230 above
  // the base. Crater, lava and smoke are placed against these numbers and have to move with them.
  const Shape cone = Shape::Polygon({{_w * 0.05f, _base}, {_w * 0.38f, _base + 230.0f}, {_w * 0.62f, _base + 230.0f},
                                     {_w * 0.95f, _base}});
  _p.Fill(cone, _c.silhouette);
  _p.Shadow(Shape::Ellipse({_w * 0.5f, _base + 232.0f}, {70.0f, 14.0f}), _c.accent, 30.0f);
  _p.Fill(Shape::Ellipse({_w * 0.5f, _base + 232.0f}, {62.0f, 10.0f}), Color::Hex(0xffd35a));
  // lava running down the cone
  _p.Fill(Shape::Polyline({{_w * 0.47f, _base + 228.0f}, {_w * 0.43f, _base + 150.0f}, {_w * 0.46f, _base + 80.0f},
                           {_w * 0.40f, _base}},
                          9.0f),
          _c.accent);
  _p.Fill(Shape::Polyline({{_w * 0.55f, _base + 228.0f}, {_w * 0.60f, _base + 120.0f}, {_w * 0.66f, _base}}, 7.0f), _c.accent);
  // smoke
  for (int i = 0; i < 3; ++i) {
    const float f = static_cast<float>(i);
    _p.Fill(Shape::Circle({_w * (0.48f + 0.05f * f), _base + 270.0f + 40.0f * f}, 26.0f + 10.0f * f),
            Color::Hex(0x2a1414).WithAlpha(0.7f - 0.15f * f));
  }
}

/// Small scenery beside the path, down the whole column.
void SideDecor(Painter& _p, int _world, const WorldPalette& _c, const MapColumnLayout& _layout) {
  // Worlds 0 to 3 start from 101, 118, 135 and 152, so their layouts differ, while the backdrop
  // and the scenery picture of one world get identical decor.
  Scatter s{static_cast<uint32_t>(101 + _world * 17)};
  for (int i = 0; i < _layout.stages; ++i) {
    // A stage at x = 420 gets its decor between 30 and 150. A stage exactly on the centre line
    // counts as left, so stage 0 gets its decor between 390 and 510.
    const Vector2 stage = _layout.StagePoint(i);
    // the free side of the path
    const float x = stage.x > MapColumnLayout::kWidth * 0.5f ? s.Range(30.0f, 150.0f) : s.Range(390.0f, 510.0f);
    const float y = stage.y + s.Range(-50.0f, 50.0f);
    switch (_world) {
      case 0:  // a cottage with a lit window
        _p.Fill(Shape::RoundedRect({x - 18.0f, y - 14.0f, 36.0f, 28.0f}, 2.0f)
                    .Union(Shape::Polygon({{x - 24.0f, y + 14.0f}, {x, y + 34.0f}, {x + 24.0f, y + 14.0f}})),
                _c.silhouette);
        _p.Fill(Shape::RoundedRect({x - 5.0f, y - 6.0f, 10.0f, 10.0f}, 1.0f), _c.accent);
        break;
      case 1:  // reeds over a pool
        _p.Fill(Shape::Ellipse({x, y - 8.0f}, {34.0f, 9.0f}), Lighter(_c.groundTop, 0.3f).WithAlpha(0.8f));
        for (int r = -1; r <= 1; ++r) {
          _p.Fill(Shape::Line({x + 8.0f * static_cast<float>(r), y - 6.0f}, {x + 11.0f * static_cast<float>(r), y + 30.0f}, 3.0f),
                  _c.silhouette);
        }
        break;
      case 2:  // a broken column
        // The random height is a third draw per stage, where the other worlds take two.
        _p.FillOutlined(Shape::RoundedRect({x - 9.0f, y - 20.0f, 18.0f, s.Range(24.0f, 44.0f)}, 2.0f),
                        Paint::Solid(Lighter(_c.groundTop, 0.25f)), Darker(_c.groundTop, 0.45f), 2.0f);
        break;
      default:  // a glowing crack
        _p.Shadow(Shape::Polyline({{x - 24.0f, y}, {x - 6.0f, y + 6.0f}, {x + 6.0f, y - 4.0f}, {x + 26.0f, y + 3.0f}}, 4.0f),
                  _c.accent.WithAlpha(0.8f), 8.0f);
        _p.Fill(Shape::Polyline({{x - 24.0f, y}, {x - 6.0f, y + 6.0f}, {x + 6.0f, y - 4.0f}, {x + 26.0f, y + 3.0f}}, 4.0f),
                Color::Hex(0xffc04a));
        break;
    }
  }
}

// Seven-segment digits: segments a (top), b, c (right, top to bottom), d (bottom), e, f (left,
// bottom to top), g (middle).
constexpr std::array<uint8_t, 10> kSegments{0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};

}  // namespace

const Sprite* MapArt::WorldBackdrop(ArtLibrary& _art, int _world, const MapColumnLayout& _layout, bool _finale) {
  return Backdrop(_art, _world, _layout, true, _finale);
}

const Sprite* MapArt::WorldScenery(ArtLibrary& _art, int _world, const MapColumnLayout& _layout) {
  return Backdrop(_art, _world, _layout, false, false);
}

const Sprite* MapArt::Backdrop(ArtLibrary& _art, int _world, const MapColumnLayout& _layout, bool _path, bool _finale) {
  const float w = MapColumnLayout::kWidth;
  const float h = _layout.Height();
  const WorldPalette& c = PaletteOf(_world);
  const std::string name = std::string(_path ? "MapBackdrop" : "MapScenery") + std::to_string(_world) + "x" +
                           std::to_string(_layout.stages) + (_finale ? "Finale" : "");
  // Large and soft: fewer pixels per unit.
  return _art.Draw(
      name, {w, h},
      [=](Painter& _p) {
        const float horizon = h - MapColumnLayout::kHeaderHeight + 40.0f;
        _p.Fill(Shape::RoundedRect({0, 0, w, h}), Paint::Vertical(0.0f, horizon, c.groundBottom, c.groundTop));
        _p.Fill(Shape::RoundedRect({0, horizon, w, h - horizon}), Paint::Vertical(horizon, h, c.skyBottom, c.skyTop));
        switch (_world) {
          case 0: VillageSkyline(_p, c, horizon - 10.0f, w); break;
          case 1: SwampTrees(_p, c, horizon - 10.0f, w); break;
          case 2: DesertRuins(_p, c, horizon - 10.0f, w); break;
          default: HellVolcano(_p, c, horizon - 10.0f, w); break;
        }
        SideDecor(_p, _world, c, _layout);
        if (!_path) return;
        // The path: from the header down past every stage, off the bottom of the column to the
        // next world, or in the last world to its end, a scorched ground ringed with light.
        std::vector<Vector2> path{{w * 0.5f, horizon}};
        for (int i = 0; i < _layout.stages; ++i) path.push_back(_layout.StagePoint(i));
        const Vector2 end = MapColumnLayout::FinalePoint();
        path.push_back(_finale ? Vector2{end.x, end.y + 30.0f} : Vector2{w * 0.5f, 0.0f});
        if (_finale) {
          _p.Shadow(Shape::Ellipse({end.x, end.y + 24.0f}, {150, 46}), c.accent.WithAlpha(0.55f), 30.0f);
          _p.Fill(Shape::Ellipse({end.x, end.y + 24.0f}, {132, 38}), Paint::Radial({end.x, end.y + 24.0f}, 132, Darker(c.pathEdge, 0.2f),
                                                                                    Darker(c.pathEdge, 0.55f)));
          _p.Stroke(Shape::Ellipse({end.x, end.y + 24.0f}, {132, 38}), 3.0f, c.accent.WithAlpha(0.7f));
        }
        const Shape road = Shape::Polyline(path, 34.0f);
        _p.Shadow(road, Color::Black().WithAlpha(0.4f), 10.0f, {0.0f, -4.0f});
        _p.Fill(road, c.pathEdge);
        _p.Fill(Shape::Polyline(path, 24.0f), c.path);
        if (_finale) _p.Fill(Shape::Circle(path.back(), 12.0f), c.path);
        // a socket under every medallion
        for (int i = 0; i < _layout.stages; ++i) {
          const Vector2 at = _layout.StagePoint(i);
          _p.Fill(Shape::Circle(at, 58.0f), Darker(c.pathEdge, 0.3f));
          _p.Stroke(Shape::Circle(at, 58.0f), 3.0f, c.accent.WithAlpha(0.5f));
        }
      },
      0.5f);
}

const Sprite* MapArt::StageMedallion(ArtLibrary& _art, int _world) {
  const WorldPalette& c = PaletteOf(_world);
  return _art.Draw("MapMedallion" + std::to_string(_world), {100, 100}, [=](Painter& _p) {
    const Shape disc = Shape::Circle({50, 50}, 42);
    _p.Shadow(disc, Color::Black().WithAlpha(0.55f), 6.0f, {0, -4});
    _p.Fill(disc, Paint::Radial({42, 62}, 52, Lighter(c.silhouette, 0.35f), c.silhouette));
    // The gradient runs from 8 to 92, the disc's lower and upper edge (50 - 42 and 50 + 42), so it
    // has to follow a change of the radius.
    _p.Stroke(Shape::Circle({50, 50}, 40), 6.0f, Paint::Vertical(8, 92, Darker(c.accent, 0.35f), c.accent));
    _p.Stroke(Shape::Circle({50, 50}, 31), 1.5f, c.accent.WithAlpha(0.5f));
  });
}

const Sprite* MapArt::MiniMedal(ArtLibrary& _art, int _medal) {
  const int m = std::clamp(_medal, 0, 2);
  return _art.Draw("MapMiniMedal" + std::to_string(m), {44, 44}, [m](Painter& _p) { PaintMedalFace(_p, m, {22, 22}, 19.0f); });
}

const Sprite* MapArt::Digit(ArtLibrary& _art, int _digit) {
  const int d = std::clamp(_digit, 0, 9);
  return _art.Draw("MapDigit" + std::to_string(d), {26, 40}, [d](Painter& _p) {
    // Centre lines of the strokes. They stay 6 from each edge of the 26 by 40 sprite, enough for
    // half a stroke (2.5) and the outline (2.5) with 1 to spare.
    const float l = 6, r = 20, t = 34, m = 20, b = 6;
    // Entries must keep the a to g order of kSegments, because bit i of a digit's mask switches
    // entry i on.
    const std::array<std::array<Vector2, 2>, 7> seg{{{{{l, t}, {r, t}}},
                                                      {{{r, t}, {r, m}}},
                                                      {{{r, m}, {r, b}}},
                                                      {{{l, b}, {r, b}}},
                                                      {{{l, m}, {l, b}}},
                                                      {{{l, t}, {l, m}}},
                                                      {{{l, m}, {r, m}}}}};
    Shape glyph;
    bool any = false;
    for (int i = 0; i < 7; ++i) {
      if (((kSegments[static_cast<size_t>(d)] >> i) & 1u) == 0) continue;
      const Shape s = Shape::Line(seg[static_cast<size_t>(i)][0], seg[static_cast<size_t>(i)][1], 5.0f);
      // The first lit segment replaces the default-constructed shape instead of being joined to
      // it.
      glyph = any ? glyph.Union(s) : s;
      any = true;
    }
    // A one is drawn by its right-hand segments only: bring it to the middle.
    if (d == 1) glyph = glyph.Translate({-7.0f, 0.0f});
    // The outline is grown from the finished union and painted first, so no dark lines cut across
    // the joints between segments.
    _p.Fill(glyph.Offset(2.5f), palette::kInk);
    _p.Fill(glyph, palette::kParchment);
  });
}

const Sprite* MapArt::Padlock(ArtLibrary& _art, float _size) {
  return _art.Draw("MapPadlock@" + std::to_string(static_cast<int>(_size)), {_size * 0.8f, _size}, [_size](Painter& _p) {
    const float w = _size * 0.8f;
    // One unit is a hundredth of the height, so the numbers below read as percentages: at _size 50
    // the 64 by 50 body becomes 32 by 25.
    const float u = _size / 100.0f;
    // The legs end at 46 while the body reaches up to 54, so the body, painted later, hides their
    // ends.
    const Shape shackle = Shape::Arc({w * 0.5f, 58 * u}, 22 * u, 0.0f, 180.0f, 9 * u)
                              .Union(Shape::Line({w * 0.5f - 22 * u, 58 * u}, {w * 0.5f - 22 * u, 46 * u}, 9 * u))
                              .Union(Shape::Line({w * 0.5f + 22 * u, 58 * u}, {w * 0.5f + 22 * u, 46 * u}, 9 * u));
    _p.Fill(shackle.Offset(2 * u), palette::kInk);
    _p.Fill(shackle, Color::Hex(0xb8b2c4));
    const Shape body = Shape::RoundedRect({w * 0.5f - 32 * u, 4 * u, 64 * u, 50 * u}, 8 * u);
    _p.Shadow(body, Color::Black().WithAlpha(0.5f), 4 * u, {0, -2 * u});
    _p.FillOutlined(body, Paint::Vertical(4 * u, 54 * u, Color::Hex(0x8a5a10), Color::Hex(0xe8b040)), palette::kInk, 3 * u);
    _p.Fill(Shape::Circle({w * 0.5f, 34 * u}, 6 * u).Union(Shape::Polygon(
                {{w * 0.5f - 4 * u, 32 * u}, {w * 0.5f + 4 * u, 32 * u}, {w * 0.5f + 2 * u, 16 * u}, {w * 0.5f - 2 * u, 16 * u}})),
            palette::kInk);
  });
}

const Sprite* MapArt::NextStageMarker(ArtLibrary& _art) {
  return _art.Draw("MapNextStage", {140, 160}, [](Painter& _p) {
    // The ring's centre is 10 below the sprite's middle, (70, 70) against (70, 80), because the
    // arrow needs the space above. Placement has to allow for that.
    const Vector2 c{70, 70};
    _p.Shadow(Shape::Ring(c, 56, 6), palette::kGold.WithAlpha(0.8f), 10.0f);
    _p.Stroke(Shape::Circle(c, 56), 5.0f, palette::kGold);
    // Arrow uses the centred square of this box, 44 wide from x = 48, so its middle is 70, in line
    // with the ring. The -90 turns the right-pointing arrow down towards it.
    Marks::Arrow(_p, {46, 116, 48, 44}, -90.0f, palette::kGold);
  });
}

const Sprite* MapArt::SideArrow(ArtLibrary& _art, bool _right) {
  return _art.Draw(_right ? "MapArrowRight" : "MapArrowLeft", {72, 72}, [_right](Painter& _p) {
    const Shape disc = Shape::Circle({36, 36}, 30);
    _p.Shadow(disc, Color::Black().WithAlpha(0.6f), 5.0f, {0, -3});
    _p.FillOutlined(disc, Paint::Vertical(6, 66, Color::Hex(0x2a1238), Color::Hex(0x5a2e78)), palette::kLilac, 3.0f);
    // The box is centred on the disc and the arrow turns about the box's middle, so the half turn
    // for the left button keeps it in place.
    Marks::Arrow(_p, {16, 16, 40, 40}, _right ? 0.0f : 180.0f, palette::kParchment);
  });
}

const Sprite* MapArt::ChooseArrow(ArtLibrary& _art) {
  return _art.Draw("MapChooseArrow", {28, 28}, [](Painter& _p) { Marks::Arrow(_p, {0, 0, 28, 28}, -90.0f, palette::kGold); });
}

const Sprite* MapArt::TitleBanner(ArtLibrary& _art) {
  return _art.Draw("MapTitleBanner", {460, 150}, [](Painter& _p) {
    // Inset by 6 on each side (460 - 2 * 6 = 448), which leaves the outline and part of the soft
    // shadow a margin inside the sprite.
    const Shape band = Shape::RoundedRect({6, 6, 448, 138}, 26);
    _p.Shadow(band, Color::Black().WithAlpha(0.5f), 10.0f, {0, -4});
    _p.FillOutlined(band, Paint::Vertical(6, 144, Color::Hex(0x140a1c).WithAlpha(0.85f), Color::Hex(0x2e1a3c).WithAlpha(0.85f)),
                    palette::kLilac.WithAlpha(0.6f), 2.5f);
  });
}

namespace {

void PaintFinale(Painter& _p, bool _lit) {
  const Color stone = _lit ? Color::Hex(0x4a1a24) : Color::Hex(0x2c2630);
  const Color rim = _lit ? Color::Hex(0xffb84a) : Color::Hex(0x6a6272);
  const Color ink = palette::kInk;
  if (_lit) {
    // The glory of the finished campaign behind the throne.
    _p.Fill(Shape::Circle({100, 112}, 96), Paint::Radial({100, 112}, 96, Color::Hex(0xffd27a, 0.6f), Color::Hex(0xff6a1a, 0.0f)));
    for (int i = 0; i < 10; ++i) {
      const float a = static_cast<float>(i) / 10.0f * kPi;
      const Vector2 d{std::cos(a), std::sin(a)};
      _p.Fill(Shape::Polygon({{100 + d.x * 40 - d.y * 3, 112 + d.y * 40 + d.x * 3}, {100 + d.x * 94, 112 + d.y * 94},
                              {100 + d.x * 40 + d.y * 3, 112 + d.y * 40 - d.x * 3}}),
              Color::Hex(0xffe6a0, 0.35f));
    }
  }
  // The dais: three steps.
  for (int i = 0; i < 3; ++i) {
    const float sw = 176.0f - 34.0f * static_cast<float>(i);
    const float y = 4.0f + 15.0f * static_cast<float>(i);
    _p.FillOutlined(Shape::RoundedRect({100 - sw * 0.5f, y, sw, 16}, 3), Paint::Vertical(y, y + 16, Darker(stone, 0.25f), Lighter(stone, 0.15f)),
                    ink, 2.0f);
    _p.Fill(Shape::Line({100 - sw * 0.5f + 6, y + 14}, {100 + sw * 0.5f - 6, y + 14}, 1.5f), rim.WithAlpha(0.6f));
  }
  // The throne: a tall pointed back with horns, the seat and its arms.
  const Shape back = Shape::Polygon({{66, 50}, {66, 138}, {100, 184}, {134, 138}, {134, 50}});
  _p.Shadow(back, _lit ? Color::Hex(0xff8a2a, 0.8f) : Color::Black().WithAlpha(0.6f), 6.0f);
  _p.FillOutlined(back, Paint::Vertical(50, 184, Darker(stone, 0.2f), Lighter(stone, 0.2f)), ink, 2.5f);
  _p.Stroke(Shape::Polygon({{76, 60}, {76, 134}, {100, 166}, {124, 134}, {124, 60}}), 2.0f, rim.WithAlpha(0.8f));
  for (float s : {-1.0f, 1.0f}) {
    _p.FillOutlined(Shape::Polyline({{100 + s * 30, 146}, {100 + s * 44, 166}, {100 + s * 40, 186}}, 6.0f), Paint::Solid(Lighter(stone, 0.3f)),
                    ink, 1.5f);
    _p.FillOutlined(Shape::RoundedRect({s < 0 ? 54.0f : 128.0f, 50, 18, 30}, 4), Paint::Vertical(50, 80, Darker(stone, 0.2f), Lighter(stone, 0.2f)),
                    ink, 2.0f);
  }
  _p.FillOutlined(Shape::RoundedRect({62, 50, 76, 16}, 4), Paint::Vertical(50, 66, Darker(stone, 0.3f), Lighter(stone, 0.25f)), ink, 2.0f);
  // The god's eye on the back: shut in cold stone, open and burning once the campaign is won.
  if (_lit) {
    _p.Shadow(Shape::Ellipse({100, 118}, {17, 10}), Color::Hex(0xffd060, 0.9f), 6.0f);
    _p.Fill(Shape::Ellipse({100, 118}, {16, 9}), Paint::Radial({100, 118}, 16, Color::Hex(0xfff4c0), Color::Hex(0xff9a2a)));
    _p.Fill(Shape::Ellipse({100, 118}, {3.5f, 8}), ink);
  } else {
    _p.Fill(Shape::Arc({100, 126}, 16.0f, 210.0f, 330.0f, 2.5f), rim);
  }
  // The braziers either side, burning or cold.
  for (float s : {-1.0f, 1.0f}) {
    const float x = 100 + s * 78;
    _p.FillOutlined(Shape::Polygon({{x - 5, 4}, {x + 5, 4}, {x + 3, 40}, {x - 3, 40}}), Paint::Solid(Darker(stone, 0.1f)), ink, 1.5f);
    _p.FillOutlined(Shape::Polygon({{x - 16, 52}, {x + 16, 52}, {x + 9, 40}, {x - 9, 40}}), Paint::Vertical(40, 52, Darker(stone, 0.2f), rim),
                    ink, 1.5f);
    if (_lit) {
      const Shape flame = Shape::Polygon({{x - 12, 52}, {x - 8, 70}, {x - 2, 66}, {x, 90}, {x + 4, 68}, {x + 9, 74}, {x + 12, 52}});
      _p.Shadow(flame, Color::Hex(0xff7a22, 0.9f), 6.0f);
      _p.Fill(flame, Paint::Vertical(52, 90, Color::Hex(0xfff0a0), Color::Hex(0xff5a10)));
    } else {
      _p.Fill(Shape::Ellipse({x, 54}, {10, 3}), Color::Hex(0x8a3a1a, 0.8f));
    }
  }
}

}  // namespace

const Sprite* MapArt::Finale(ArtLibrary& _art, bool _lit) {
  return _art.Draw(_lit ? "MapFinaleLit" : "MapFinale", {200, 200}, [_lit](Painter& _p) { PaintFinale(_p, _lit); });
}

}  // namespace df
