/*
 * Paints the layers of the four worlds' backdrops, the volcano, the clouds, the parts of the four
 * gods and a few small effect sprites. The public functions at the end clamp or wrap their index,
 * build a name from it and pass the art library a callback; the Paint functions index their tables
 * unchecked and rely on that. A world's layers share one WorldMood, so its colours agree from sky
 * to ground. Coordinates start at the lower left with y pointing up, and later calls cover earlier
 * ones. Irregular shapes come from generators with fixed seeds, so a picture comes out the same
 * whenever it is painted.
 */
#include "content/art/SceneryArt.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/art/Painter.h"
#include "platform/base/Random.h"

namespace df::scenery_art {

namespace scenery_detail {

/// The palette and mood of one world.
struct WorldMood {
  // The moods below are filled in by position, so reordering these fields would silently swap
  // colours.
  Color skyTop, skyMid, horizon, glow;  ///< sky from the god's night down to the horizon's glow
  Color farBack, farFront, farRim;      ///< two rows of far silhouettes and their rim light
  Color mid, midLight;                  ///< middle silhouettes and their lit details
  Color near, nearTop;                  ///< ground and its upper edge
};

// The labels count worlds from 1 but the index counts from 0: the village is kMoods[0] and hell is
// kMoods[3], which is the 3 that the painters test for.
const std::array<WorldMood, kWorlds> kMoods = {{
    // 1: a dusk village among hills.
    {Color::Hex(0x120a26), Color::Hex(0x44204f), Color::Hex(0xd9684a), Color::Hex(0xffb35c), Color::Hex(0x4a2e5e),
     Color::Hex(0x2e1d42), Color::Hex(0xff9a6a), Color::Hex(0x1b1128), Color::Hex(0xffc65a), Color::Hex(0x120a18),
     Color::Hex(0x2a1c30)},
    // 2: a drowned forest, green and sickly.
    {Color::Hex(0x06120f), Color::Hex(0x173328), Color::Hex(0x6f8a44), Color::Hex(0xc9dc7a), Color::Hex(0x1f3d30),
     Color::Hex(0x142a22), Color::Hex(0xb8e07a), Color::Hex(0x0c1a14), Color::Hex(0x9cff8a), Color::Hex(0x0a1410),
     Color::Hex(0x1e3a2c)},
    // 3: a desert of ruins at sunset.
    {Color::Hex(0x150f30), Color::Hex(0x5a2c4c), Color::Hex(0xf09850), Color::Hex(0xffdc8e), Color::Hex(0x9a6440),
     Color::Hex(0x74482e), Color::Hex(0xffd08a), Color::Hex(0x3e241e), Color::Hex(0xe0a060), Color::Hex(0x2e1a12),
     Color::Hex(0x6a4228)},
    // 4: the god's own hell.
    {Color::Hex(0x0c0204), Color::Hex(0x420812), Color::Hex(0xc8361a), Color::Hex(0xff8a2a), Color::Hex(0x3a0c0e),
     Color::Hex(0x220608), Color::Hex(0xff5a2a), Color::Hex(0x160406), Color::Hex(0xff6a1a), Color::Hex(0x0e0304),
     Color::Hex(0x2a0a08)},
}};

// Clamps to the nearest valid world, so -2 gives 0 and a number that is too large gives the last.
// The god functions use it as well, which requires kGods to be no smaller than kWorlds.
int WorldIndex(int _world) { return _world < 0 ? 0 : (_world >= kWorlds ? kWorlds - 1 : _world); }

/// A skyline over the whole width: base height plus a sum of waves (amplitude, periods across
/// the width, phase).
Shape Ridge(float _width, float _base, std::initializer_list<Vector3> _waves, int _samples = 40) {
  // The outline starts and ends on the bottom edge, so the polygon is solid below the skyline. In
  // a wave, x is the amplitude, y the periods across the width and z the phase. For the village's
  // back hills the left edge is 400 + 40 sin 0.3 + 18 sin 1.1 + 8 sin 2.0, about 435. _samples
  // must be above zero, and short waves need enough of them to look round.
  std::vector<Vector2> points{{0.0f, 0.0f}};
  for (int i = 0; i <= _samples; ++i) {
    const float x = _width * static_cast<float>(i) / static_cast<float>(_samples);
    float y = _base;
    for (const Vector3& w : _waves) y += w.x * std::sin(w.y * 2.0f * kPi * x / _width + w.z);
    points.push_back({x, y});
  }
  points.push_back({_width, 0.0f});
  return Shape::Polygon(std::move(points));
}

/// Jagged peaks: a zig-zag between low and high points.
Shape Peaks(float _width, float _low, float _high, int _count, uint64_t _seed) {
  // A fixed seed gives the same skyline at each call; another seed gives another skyline.
  RandomGenerator rng;
  rng.Seed(_seed);
  std::vector<Vector2> points{{0.0f, 0.0f}, {0.0f, _low}};
  const float step = _width / static_cast<float>(_count);
  for (int i = 0; i < _count; ++i) {
    const float x = step * static_cast<float>(i);
    // A peak stands near the middle of its step and in the upper 60 percent of the height range,
    // and a valley follows at the end of the step. With _low 300 and _high 520, peaks lie between
    // 388 and 520 and valleys between 240 and 330. The x is drawn before the y, and changing the
    // order or number of draws alters the whole outline.
    points.push_back({x + step * rng.Range(0.35f, 0.65f), rng.Range(_low + (_high - _low) * 0.4f, _high)});
    points.push_back({x + step, rng.Range(_low * 0.8f, _low * 1.1f)});
  }
  points.push_back({_width, 0.0f});
  return Shape::Polygon(std::move(points));
}

void PaintSky(Painter& _p, const WorldMood& _m, int _world) {
  // The gradient runs upward from the horizon's glow at y = 0, with the darkest tone at the top.
  const Vector2 s = _p.Size();
  _p.Fill(Shape::RoundedRect({0, 0, s.x, s.y}),
          Paint::Linear({0, 0}, {0, s.y},
                        {{0.0f, _m.glow}, {0.2f, _m.horizon}, {0.36f, Mix(_m.horizon, _m.skyMid, 0.7f)},
                         {0.5f, _m.skyMid}, {0.72f, _m.skyTop}, {1.0f, Darker(_m.skyTop, 0.5f)}}));
  // The god's own glow high up, where it waits behind its clouds.
  _p.Fill(Shape::Circle({s.x * 0.5f, s.y * 0.8f}, 520.0f),
          Paint::Radial({s.x * 0.5f, s.y * 0.8f}, 520.0f,
                        {{0.0f, Lighter(_m.skyMid, 0.15f).WithAlpha(0.55f)}, {1.0f, _m.skyMid.WithAlpha(0.0f)}}));
  if (_world == 3) {
    // Smoke bands in the hellish sky.
    for (int i = 0; i < 5; ++i) {
      // Heights are absolute, from 900 to 1940 in steps of 260, and do not follow the sprite's
      // size. The horizontal centre cycles through 0.3, 0.4 and 0.5 of the width.
      const float y = 900.0f + 260.0f * static_cast<float>(i);
      // Just the blurred shadow is painted, without a fill, so the bands have no hard edge.
      _p.Shadow(Shape::Ellipse({s.x * (0.3f + 0.1f * static_cast<float>(i % 3)), y}, {420.0f, 30.0f}),
                Color::Hex(0x000000, 0.22f), 60.0f);
    }
  }
}

void PaintStars(Painter& _p, const WorldMood& _m, uint64_t _seed) {
  const Vector2 s = _p.Size();
  RandomGenerator rng;
  rng.Seed(_seed);
  for (int i = 0; i < 120; ++i) {
    const Vector2 at{rng.Range(0.0f, s.x), rng.Range(0.0f, s.y)};
    const float r = rng.Range(0.8f, 2.2f);
    // Stars fade towards the horizon: invisible at the bottom, at full strength from 35 percent of
    // the height. On the 1500-unit sprite that is y = 525, and a star at 262 gets about half its
    // brightness.
    const float a = rng.Range(0.3f, 0.9f) * Clamp01(at.y / (s.y * 0.35f));
    // A halo goes under the larger stars, at half the star's own opacity so that it fades with it.
    if (r > 1.8f) _p.Shadow(Shape::Circle(at, r), Lighter(_m.glow, 0.5f).WithAlpha(a * 0.5f), 4.0f);
    _p.Fill(Shape::Circle(at, r), Lighter(_m.glow, 0.8f).WithAlpha(a));
  }
}

void PaintFar(Painter& _p, const WorldMood& _m, int _world) {
  // The layers in each case go from back to front, so a nearer row hides the foot of the one
  // behind.
  const float w = _p.Size().x;
  switch (_world) {
    case 0: {
      const Shape back = Ridge(w, 400.0f, {{40, 1.5f, 0.3f}, {18, 3.7f, 1.1f}, {8, 7.0f, 2.0f}});
      _p.Fill(back, Paint::Vertical(0, 460, Darker(_m.farBack, 0.3f), _m.farBack));
      _p.Stroke(back, 2.0f, _m.farRim.WithAlpha(0.35f));
      const Shape front = Ridge(w, 290.0f, {{34, 2.2f, 2.4f}, {14, 5.1f, 0.4f}});
      _p.Fill(front, Paint::Vertical(0, 330, Darker(_m.farFront, 0.3f), _m.farFront));
      // A few round trees on the front hills.
      for (const float x : {90.0f, 130.0f, 520.0f, 560.0f, 690.0f}) {
        // Repeats the front ridge's base and both of its waves to find the ground under a tree.
        // Change the numbers here and in the Ridge call together, or the trees will float or sink.
        const float y = 290.0f + 34.0f * std::sin(2.2f * 2.0f * kPi * x / w + 2.4f) + 14.0f * std::sin(5.1f * 2.0f * kPi * x / w + 0.4f);
        _p.Fill(Shape::Circle({x, y + 16.0f}, 18.0f).Union(Shape::RoundedRect({x - 3, y - 4, 6, 20})), _m.farFront);
      }
      break;
    }
    case 1: {
      // Two rows of pines, the back row paler in the mist.
      RandomGenerator rng;
      rng.Seed(21);
      // The back row stands on a base at 330, the front row on one at 240 with trees up to a fifth
      // taller. Both draw from the same generator, so a change to the back row also moves the
      // front one.
      for (int row = 0; row < 2; ++row) {
        const Color c = row == 0 ? _m.farBack : _m.farFront;
        const float base = row == 0 ? 330.0f : 240.0f;
        _p.Fill(Shape::RoundedRect({0, 0, w, base}), c);
        // Starts left of the sprite and runs past its right edge so that neither side is left
        // bare.
        for (float x = -10.0f; x < w + 20.0f; x += rng.Range(22.0f, 40.0f)) {
          const float h = rng.Range(70.0f, 150.0f) * (row == 0 ? 1.0f : 1.2f);
          const float half = h * 0.22f;
          // The foot dips 4 units below the base, which hides the seam between tree and ground.
          _p.Fill(Shape::Polygon({{x - half, base - 4}, {x, base + h}, {x + half, base - 4}}), c);
        }
        // The mist must fall between the two rows: it veils the back pines, and the front row is
        // then painted over it.
        if (row == 0) _p.Fill(Shape::RoundedRect({0, 150, w, 250}), Paint::Vertical(150, 400, _m.horizon.WithAlpha(0.3f), _m.horizon.WithAlpha(0.0f)));
      }
      break;
    }
    case 2: {
      const Shape back = Ridge(w, 330.0f, {{50, 1.2f, 0.8f}, {20, 2.6f, 2.2f}}, 36);
      _p.Fill(back, Paint::Vertical(0, 400, Darker(_m.farBack, 0.2f), _m.farBack));
      _p.Stroke(back, 2.5f, _m.farRim.WithAlpha(0.5f));
      const Shape front = Ridge(w, 220.0f, {{40, 1.7f, 2.9f}, {16, 3.3f, 0.9f}}, 36);
      _p.Fill(front, Paint::Vertical(0, 270, Darker(_m.farFront, 0.3f), _m.farFront));
      _p.Stroke(front, 2.0f, _m.farRim.WithAlpha(0.35f));
      // A pyramid on the horizon.
      const Shape pyramid = Shape::Polygon({{500, 300}, {600, 430}, {700, 300}});
      // The gradient runs from left to right, so the left side looks lit and the right side lies
      // in shade. The foot at 300 clears the front dunes, whose waves reach 276 at most.
      _p.Fill(pyramid, Paint::Linear({500, 300}, {700, 300}, _m.farRim.WithAlpha(0.55f), Darker(_m.farBack, 0.4f)));
      break;
    }
    default: {
      // The two rows use different seeds, so the front one does not repeat the outline of the back
      // one.
      const Shape back = Peaks(w, 300.0f, 520.0f, 9, 41);
      _p.Fill(back, Paint::Vertical(0, 520, Darker(_m.farBack, 0.2f), _m.farBack));
      _p.Stroke(back, 2.5f, _m.farRim.WithAlpha(0.45f));
      const Shape front = Peaks(w, 200.0f, 340.0f, 13, 43);
      _p.Fill(front, Paint::Vertical(0, 340, Darker(_m.farFront, 0.3f), _m.farFront));
      _p.Stroke(front, 2.0f, _m.farRim.WithAlpha(0.3f));
      break;
    }
  }
}

void PaintHouse(Painter& _p, const WorldMood& _m, float _x, float _w, float _h, bool _lit) {
  // _h is the height of the eaves above the sprite's bottom, not above the ground, and the body
  // reaches down to 0. The roof overhangs by 8 on both sides and rises 0.55 of the width.
  const Shape body = Shape::RoundedRect({_x, 0, _w, _h});
  const Shape roof = Shape::Polygon({{_x - 8, _h}, {_x + _w * 0.5f, _h + _w * 0.55f}, {_x + _w + 8, _h}});
  _p.Fill(body.Union(roof), _m.mid);
  if (_lit) {
    // Two small lit windows under the roof, and a crooked chimney.
    for (const float fx : {0.22f, 0.6f}) {
      // The window's top lies 32 below the eaves and its foot 48 below, so _h has to be well over
      // 48. In a house 60 wide the windows start 13 and 36 units from the left wall.
      const Rect win{_x + _w * fx, _h - 48.0f, 12.0f, 16.0f};
      _p.Shadow(Shape::RoundedRect(win, 2), _m.midLight.WithAlpha(0.7f), 6.0f);
      _p.Fill(Shape::RoundedRect(win, 2), _m.midLight);
    }
  }
  // The chimney starts inside the roof so that no gap shows. For a house 60 wide it spans 12 to 46
  // above the eaves, while the roof's peak is at 33.
  _p.Fill(Shape::RoundedRect({_x + _w * 0.7f, _h + _w * 0.2f, 10.0f, 34.0f}), _m.mid);
}

void PaintMid(Painter& _p, const WorldMood& _m, int _world) {
  const float w = _p.Size().x;
  switch (_world) {
    case 0: {
      _p.Fill(Shape::RoundedRect({0, 0, w, 150}), _m.mid);
      // The columns are left edge, width, height above the ground strip, and 1 for lit windows.
      const float houses[][4] = {{40, 60, 110, 1}, {120, 70, 90, 0}, {210, 54, 120, 1}, {520, 66, 100, 1},
                                 {600, 58, 130, 0}, {680, 74, 96, 1}};
      // The ground strip is 150 high, so the first house, 110 tall, gets its eaves at 260.
      for (const auto& h : houses) PaintHouse(_p, _m, h[0], h[1], h[2] + 150.0f, h[3] > 0.5f);
      // The chapel with its spire.
      const Shape chapel = Shape::RoundedRect({330, 0, 90, 260}).Union(Shape::Polygon({{322, 260}, {375, 420}, {428, 260}}));
      _p.Fill(chapel, _m.mid);
      _p.Fill(Shape::Line({375, 420}, {375, 460}, 4).Union(Shape::Line({362, 446}, {388, 446}, 4)), _m.mid);
      // The blurred shape goes first and the sharp one on top, which makes the window glow. The
      // other lights in these pictures are built the same way.
      _p.Shadow(Shape::Circle({375, 200}, 14), _m.midLight.WithAlpha(0.8f), 8.0f);
      _p.Fill(Shape::Circle({375, 200}, 14), _m.midLight);
      break;
    }
    case 1: {
      // Still black water with pale reflections, and twisted trees hung with moss.
      _p.Fill(Shape::RoundedRect({0, 0, w, 110}), Paint::Vertical(0, 110, _m.mid, Mix(_m.mid, _m.horizon, 0.3f)));
      // The reflections climb in a diagonal from y = 20 to y = 95 and so stay within the water,
      // which is 110 deep.
      for (int i = 0; i < 6; ++i) {
        const float y = 20.0f + 15.0f * static_cast<float>(i);
        _p.Fill(Shape::RoundedRect({40.0f + 97.0f * static_cast<float>(i), y, 120, 3}, 1.5f), _m.glow.WithAlpha(0.2f));
      }
      for (const float x : {70.0f, 250.0f, 470.0f, 690.0f}) {
        // The trunk starts at 80, below the water's surface at 110, so the tree stands in the
        // water.
        const Shape trunk = Shape::Polyline({{x, 80}, {x + 10, 200}, {x - 6, 300}, {x + 14, 380}}, 22.0f);
        const Shape branches = Shape::Polyline({{x - 70, 330}, {x - 30, 310}, {x + 4, 330}, {x + 40, 360}, {x + 90, 350}}, 9.0f)
                                   .Union(Shape::Polyline({{x - 50, 250}, {x, 270}, {x + 60, 240}}, 7.0f));
        Shape canopy = Shape::Ellipse({x + 4, 392}, {70, 30});
        for (int k = 0; k < 5; ++k) {
          const float kx = x - 70.0f + 35.0f * static_cast<float>(k);
          // The tree's x also serves as a phase in the sine, so the four crowns differ without a
          // random generator. The puffs are 35 apart with radii of 26 or 32, wide enough to
          // overlap.
          canopy = canopy.Union(Shape::Circle({kx, 395.0f + 12.0f * std::sin(static_cast<float>(k) * 2.1f + x)}, 26.0f + 6.0f * static_cast<float>(k % 2)));
        }
        _p.Fill(trunk.Union(branches).Union(canopy), _m.mid);
        for (int m = -3; m <= 3; ++m) {
          const float mx = x + 22.0f * static_cast<float>(m);
          // m * m % 4 is 0 for even m and 1 for odd m, also for negative values, so the strands
          // end in turn at 280 and 270.
          _p.Fill(Shape::Line({mx, 340}, {mx + 3, 280.0f - 10.0f * static_cast<float>(m * m % 4)}, 3.0f), _m.mid.WithAlpha(0.9f));
        }
      }
      // Will-o'-the-wisps over the water.
      for (const Vector2 at : {Vector2{160, 150}, Vector2{390, 180}, Vector2{600, 130}}) {
        _p.Shadow(Shape::Circle(at, 5), _m.midLight.WithAlpha(0.8f), 10.0f);
        _p.Fill(Shape::Circle(at, 4), Lighter(_m.midLight, 0.5f));
      }
      break;
    }
    case 2: {
      // The sand's surface lies between 70 and 110. The columns and the arch start at 60, so their
      // feet are buried wherever they stand.
      _p.Fill(Ridge(w, 90.0f, {{14, 1.5f, 0.2f}, {6, 4.0f, 1.3f}}), _m.mid);
      // Broken columns and an arch.
      const float cols[][2] = {{70, 250}, {130, 190}, {600, 280}, {700, 160}};
      for (const auto& c : cols) {
        // Here c[0] is the left edge and c[1] the height of the shaft. The capital is 52 wide on a
        // shaft of 36, so it juts out 8 on both sides.
        const Shape col = Shape::RoundedRect({c[0], 60, 36, c[1]}).Union(Shape::RoundedRect({c[0] - 8, 60 + c[1], 52, 16}));
        _p.Fill(col, _m.mid);
        _p.Fill(Shape::RoundedRect({c[0] + 26, 60, 6, c[1]}), _m.midLight.WithAlpha(0.35f));
      }
      // The doorway is a rectangle 100 wide with a circle of radius 50 on top, which gives it a
      // round head. The rectangle starts at 50, below the block's foot at 60, so no sliver of
      // stone is left across the threshold.
      const Shape arch = Shape::RoundedRect({300, 60, 180, 260}).Subtract(Shape::RoundedRect({340, 50, 100, 170}))
                             .Subtract(Shape::Circle({390, 220}, 50));
      _p.Fill(arch, _m.mid);
      _p.Stroke(Shape::Arc({390, 220}, 50, 0, 180, 3), 1.0f, _m.midLight.WithAlpha(0.5f));
      // A toppled capital in the sand.
      _p.Fill(Shape::RoundedRect({200, 70, 70, 30}, 6).Rotate(-12, {235, 85}), _m.mid);
      break;
    }
    default: {
      _p.Fill(Peaks(w, 110.0f, 170.0f, 10, 47), _m.mid);
      // Spires of the god's fortress and an arch of bone.
      for (const float x : {60.0f, 160.0f, 610.0f, 720.0f}) {
        // The sine of x, taken in radians, just varies the heights: about 242, 273, 290 and 227
        // for the four spires, whose tips stand 80 higher.
        const float h = 260.0f + 60.0f * std::sin(x);
        const Shape spire = Shape::Polygon({{x - 30, 100}, {x - 10, h * 0.8f}, {x, h + 80}, {x + 10, h * 0.8f}, {x + 30, 100}});
        _p.Fill(spire, Paint::Vertical(100, h + 80, _m.mid, Mix(_m.mid, _m.farRim, 0.18f)));
        _p.Stroke(spire, 2.0f, _m.farRim.WithAlpha(0.35f));
        _p.Shadow(Shape::RoundedRect({x - 4, h * 0.5f, 8, 14}, 2), _m.midLight.WithAlpha(0.8f), 6.0f);
        _p.Fill(Shape::RoundedRect({x - 4, h * 0.5f, 8, 14}, 2), _m.midLight);
      }
      // A thin arc carries a stroke 22 wide, so the stroke makes the bone's thickness.
      _p.Stroke(Shape::Arc({390, 120}, 150, 10, 170, 1), 22.0f, Mix(_m.mid, Color::Hex(0x8a4a3a), 0.3f));
      for (int i = 0; i < 7; ++i) {
        // Shape::Arc takes degrees but cos and sin take radians, hence the conversion. The knobs
        // run from 20 to 158 degrees and stay inside the arc's 10 to 170.
        const float a = (20.0f + 23.0f * static_cast<float>(i)) * kPi / 180.0f;
        const Vector2 at{390.0f + 150.0f * std::cos(a), 120.0f + 150.0f * std::sin(a)};
        _p.Fill(Shape::Circle(at, 15), Mix(_m.mid, Color::Hex(0x8a4a3a), 0.4f));
      }
      break;
    }
  }
}

void PaintNear(Painter& _p, const WorldMood& _m, int _world) {
  const Vector2 s = _p.Size();
  const Shape ground = Ridge(s.x, s.y - 40.0f, {{10, 2.0f, 0.5f}, {5, 6.0f, 1.7f}}, 32);
  _p.Fill(ground, Paint::Vertical(0, s.y, _m.near, _m.nearTop));
  _p.Stroke(ground, 2.0f, _m.farRim.WithAlpha(0.25f));
  RandomGenerator rng;
  // Each world gets its own seed, so changing the draws for one world leaves the others as they
  // are.
  rng.Seed(61 + static_cast<uint64_t>(_world));
  switch (_world) {
    case 0:
      // Grass tufts and a crooked fence.
      for (float x = 0.0f; x < s.x; x += rng.Range(14.0f, 30.0f)) {
        const float y = s.y - 44.0f;
        _p.Fill(Shape::Polygon({{x - 5, y}, {x - 1, y + rng.Range(12.0f, 26.0f)}, {x + 5, y}}), _m.nearTop);
      }
      for (int i = 0; i < 8; ++i) {
        const float x = 20.0f + 32.0f * static_cast<float>(i);
        // The posts tilt by up to 6 degrees about the lower left corner, so their feet stay in
        // line while their tops wander.
        _p.Fill(Shape::RoundedRect({x, s.y - 90, 7, 60}, 2).Rotate(rng.Range(-6.0f, 6.0f), {x, s.y - 90}), _m.nearTop);
      }
      // The rail is one straight line laid over the eight posts, from just before the first to
      // just past the last.
      _p.Fill(Shape::Line({16, s.y - 58}, {268, s.y - 54}, 5), _m.nearTop);
      break;
    case 1:
      // Reeds and a glowing puddle.
      _p.Fill(Shape::Ellipse({560, s.y - 90}, {160, 26}), Paint::Radial({560, s.y - 90}, 160, _m.midLight.WithAlpha(0.35f), _m.near.WithAlpha(0.0f)));
      for (float x = 0.0f; x < s.x; x += rng.Range(10.0f, 36.0f)) {
        const float h = rng.Range(30.0f, 90.0f);
        _p.Fill(Shape::Line({x, s.y - 50}, {x + rng.Range(-8.0f, 8.0f), s.y - 50 + h}, 3.0f), _m.nearTop);
        // Reeds taller than 70 get a seed head, centred at the height of the tip.
        if (h > 70.0f) _p.Fill(Shape::Ellipse({x, s.y - 50 + h}, {4, 11}), Darker(_m.nearTop, 0.3f));
      }
      break;
    case 2:
      // Rocks and bleached bones in the sand.
      for (int i = 0; i < 9; ++i) {
        const Vector2 at{rng.Range(0.0f, s.x), rng.Range(s.y - 90.0f, s.y - 50.0f)};
        _p.Fill(Shape::Ellipse(at, {rng.Range(12.0f, 30.0f), rng.Range(8.0f, 16.0f)}), Darker(_m.nearTop, 0.35f));
      }
      // The shaft runs from 620 to 680, and the two knobs sit 4 units beyond its ends.
      _p.Fill(Shape::Line({620, s.y - 70}, {680, s.y - 62}, 6), Color::Hex(0xd8c8a8, 0.7f));
      _p.Fill(Shape::Circle({616, s.y - 70}, 6).Union(Shape::Circle({684, s.y - 62}, 6)), Color::Hex(0xd8c8a8, 0.7f));
      break;
    default:
      // Cracks of lava through the black ground.
      for (int i = 0; i < 7; ++i) {
        std::vector<Vector2> crack;
        Vector2 at{rng.Range(0.0f, s.x), s.y - 45.0f};
        for (int k = 0; k < 6; ++k) {
          crack.push_back(at);
          // The crack wanders sideways but always moves down, by 20 to 45 a step. Its six points
          // therefore span 100 to 225 units below the start.
          at = at + Vector2{rng.Range(-30.0f, 30.0f), -rng.Range(20.0f, 45.0f)};
        }
        const Shape line = Shape::Polyline(crack, 3.0f);
        _p.Shadow(line, _m.midLight.WithAlpha(0.7f), 7.0f);
        _p.Fill(line, Lighter(_m.midLight, 0.3f));
      }
      break;
  }
}

void PaintSkyBody(Painter& _p, int _world) {
  const Vector2 c = _p.Size() * 0.5f;
  // On the 200-unit sprite the disc has a radius of 42. The glow around it reaches the full 100
  // and fades to nothing there, so no edge shows.
  const float r = c.x * 0.42f;
  const std::array<Color, kWorlds> tones = {Color::Hex(0xfff0d8), Color::Hex(0xd6f0a0), Color::Hex(0xffd07a),
                                            Color::Hex(0xff4a2a)};
  const Color tone = tones[static_cast<size_t>(_world)];
  _p.Fill(Shape::Circle(c, c.x), Paint::Radial(c, c.x, {{0.0f, tone.WithAlpha(0.5f)}, {0.45f, tone.WithAlpha(0.15f)}, {1.0f, tone.WithAlpha(0.0f)}}));
  const Shape disc = Shape::Circle(c, r);
  _p.Fill(disc, Paint::Radial(c + Vector2{-r * 0.3f, r * 0.3f}, r * 1.6f, Lighter(tone, 0.4f), Darker(tone, 0.25f)));
  // In worlds 0 and 3 a dark circle of 0.85 radii is set off to the upper right. It would stick
  // out past the disc, so the intersection keeps the shadow on the disc itself.
  if (_world == 0 || _world == 3) {
    // The dark god's shadow bites the moon.
    _p.Fill(disc.Intersect(Shape::Circle(c + Vector2{r * 0.55f, r * 0.25f}, r * 0.85f)), Color::Hex(0x1a0a20, 0.6f));
  }
}

// --- the volcano -------------------------------------------------------------------------------

Shape Cone() { return Shape::Polygon({{0, 0}, {150, 300}, {190, 330}, {250, 330}, {290, 300}, {440, 0}}); }

// Cone and crater keep the same shape in both states, so switching between the two sprites changes
// the light and the lava but not the outline.
void PaintVolcano(Painter& _p, bool _erupting) {
  const Shape cone = Cone();
  _p.Fill(cone, Paint::Vertical(0, 330, Color::Hex(0x160406), Color::Hex(0x3a0e0c)));
  _p.Stroke(cone, 2.0f, Color::Hex(0xff5a2a, _erupting ? 0.6f : 0.25f));
  const Shape crater = Shape::Ellipse({220, 328}, {44, 10});
  _p.Fill(crater, _erupting ? Color::Hex(0xffd05a) : Color::Hex(0x7a1a0a));
  if (_erupting) {
    // Both streams start at 326, inside the crater, and are painted after it so that the lava
    // seems to spill out.
    for (const auto& stream : {std::vector<Vector2>{{200, 326}, {185, 270}, {196, 200}, {170, 120}, {150, 40}},
                               std::vector<Vector2>{{240, 326}, {262, 250}, {250, 180}, {290, 90}}}) {
      const Shape lava = Shape::Polyline(stream, 7.0f);
      _p.Shadow(lava, Color::Hex(0xff6a1a, 0.7f), 9.0f);
      _p.Fill(lava, Color::Hex(0xffb040));
    }
  }
}

void PaintVolcanoGlow(Painter& _p) {
  const Vector2 s = _p.Size();
  // The radius comes from the height: 0.55 of 420 is 231, less than half the width of 520, so the
  // glow fades out before it reaches the sides.
  const Vector2 c{s.x * 0.5f, s.y * 0.55f};
  _p.Fill(Shape::Circle(c, s.y * 0.55f), Paint::Radial(c, s.y * 0.55f, {{0.0f, Color::Hex(0xff7a2a, 0.8f)}, {0.5f, Color::Hex(0xd0301a, 0.3f)}, {1.0f, Color::Hex(0x800000, 0.0f)}}));
}

void PaintVolcanoFront(Painter& _p) {
  const Vector2 s = _p.Size();
  // The peaks stop at 130 in a sprite 140 high, which leaves room for the rim line.
  const Shape rocks = Peaks(s.x, 70.0f, 130.0f, 12, 53);
  _p.Fill(rocks, Paint::Vertical(0, 130, Color::Hex(0x220608), Color::Hex(0x1a0505)));
  _p.Stroke(rocks, 2.0f, Color::Hex(0xff5a2a, 0.35f));
}

// --- clouds and gods ---------------------------------------------------------------------------

void PaintCloud(Painter& _p, int _variant) {
  const Vector2 s = _p.Size();
  RandomGenerator rng;
  // The variant is part of the seed, so the three clouds share a build but differ in the details.
  rng.Seed(71 + static_cast<uint64_t>(_variant));
  // A billow of puffs over a soft flat belly.
  Shape cloud = Shape::Ellipse({s.x * 0.5f, s.y * 0.32f}, {s.x * 0.44f, s.y * 0.16f});
  for (int i = 0; i < 7; ++i) {
    const float t = static_cast<float>(i) / 6.0f;
    const float x = s.x * (0.14f + 0.72f * t);
    // bulge is 1 for the middle puff and 0.4 for the outer ones. On the 460 x 300 sprite the
    // middle puff sits at a height of 168 with a radius near 90, the outer ones at 132 with a
    // radius near 61, which gives the cloud its dome.
    const float bulge = 1.0f - std::fabs(t - 0.5f) * 1.2f;
    cloud = cloud.Union(Shape::Circle({x + rng.Range(-10.0f, 10.0f), s.y * (0.36f + 0.2f * bulge)}, s.y * (0.14f + 0.16f * bulge) * rng.Range(0.9f, 1.1f)));
  }
  _p.Shadow(cloud, Color::Black().WithAlpha(0.45f), 18.0f, {0, -10});
  // White clouds: the clouds' tint gives them each world's and each moment's colour.
  _p.Fill(cloud, Paint::Vertical(s.y * 0.15f, s.y * 0.85f, Color::Hex(0x9a90a4), Color::White()));
  // Light from above on the puffs.
  _p.Fill(cloud.Subtract(cloud.Translate({6, -14})), Color::White().WithAlpha(0.35f));
}

// Skin and light are indexed by god number and must keep the order that PaintBody and PaintHead
// branch on: hood, antlers and moss, crown and collar, horns and spikes.
const std::array<Color, kGods> kGodSkin = {Color::Hex(0x2a1040), Color::Hex(0x10301e), Color::Hex(0x3a2410),
                                           Color::Hex(0x3a0808)};
const std::array<Color, kGods> kGodLight = {Color::Hex(0xb070ff), Color::Hex(0x9cff6a), Color::Hex(0xffd060),
                                            Color::Hex(0xff6a2a)};

// The glow ends at the sprite's edge with no opacity left. On 640 units the ring lies about 198
// from the centre.
void PaintHalo(Painter& _p, int _god) {
  const Vector2 c = _p.Size() * 0.5f;
  const Color l = kGodLight[static_cast<size_t>(_god)];
  _p.Fill(Shape::Circle(c, c.x), Paint::Radial(c, c.x, {{0.0f, l.WithAlpha(0.55f)}, {0.6f, l.WithAlpha(0.15f)}, {1.0f, l.WithAlpha(0.0f)}}));
  _p.Stroke(Shape::Circle(c, c.x * 0.62f), 3.0f, l.WithAlpha(0.5f));
}

void PaintBody(Painter& _p, int _god) {
  const Vector2 s = _p.Size();
  const Color skin = kGodSkin[static_cast<size_t>(_god)];
  const Color light = kGodLight[static_cast<size_t>(_god)];
  const float cx = s.x * 0.5f;
  // Broad shoulders over a cloak that widens into the clouds, and two arms reaching out.
  Shape body = Shape::Ellipse({cx, 330}, {190, 80})
                   .Union(Shape::Polygon({{cx - 190, 320}, {cx - 230, 0}, {cx + 230, 0}, {cx + 190, 320}}));
  // side mirrors the coordinates about cx, so one set of numbers makes both arms.
  for (const float side : {-1.0f, 1.0f}) {
    body = body.Union(Shape::Polyline({{cx + side * 160, 330}, {cx + side * 220, 250}, {cx + side * 235, 150}}, 52));
    // Claws.
    for (int k = -1; k <= 1; ++k) {
      // Three claws 14 apart hang from the end of the arm. They start at 140, inside the arm's
      // rounded thickness, and taper to a point at 90.
      const float kx = cx + side * (235.0f + 14.0f * static_cast<float>(k));
      body = body.Union(Shape::Polygon({{kx - 8, 140}, {kx + side * 4.0f, 90}, {kx + 8, 140}}));
    }
  }
  // The extras of a god are joined to the body before anything is painted, so they share its glow
  // and its fade. The demon's spikes reach 440, the very top of the sprite.
  if (_god == 3) {
    // Spiked shoulders of the demon.
    for (const float side : {-1.0f, 1.0f}) {
      body = body.Union(Shape::Polygon({{cx + side * 120, 380}, {cx + side * 170, 440}, {cx + side * 180, 360}}));
    }
  } else if (_god == 1) {
    // Moss hanging from the swamp god's shoulders.
    for (int k = 0; k < 9; ++k) {
      // Nine strands 40 apart end in turn at 200, 170 and 140, which makes a ragged fringe.
      const float kx = cx - 160.0f + 40.0f * static_cast<float>(k);
      body = body.Union(Shape::Line({kx, 300}, {kx + 4, 200.0f - 30.0f * static_cast<float>(k % 3)}, 8));
    }
  }
  // The glow outlines the shoulders only; the cloak melts into the clouds below.
  _p.Shadow(body.Intersect(Shape::RoundedRect({0, 200, s.x, s.y})), light.WithAlpha(0.45f), 16.0f);
  // The cloak melts into the clouds below.
  _p.Fill(body, Paint::Linear({0, 0}, {0, 400}, {{0.0f, skin.WithAlpha(0.0f)}, {0.35f, Darker(skin, 0.3f)}, {1.0f, skin}}));
  // The angles 200 to 340 pass through 270, the lowest point, so the collar sags across the chest.
  // It is painted after the body so that it lies on the cloak.
  if (_god == 2) {
    // A broad collar of gold.
    _p.Fill(Shape::Arc({cx, 390}, 130, 200, 340, 36), Paint::Vertical(250, 410, Color::Hex(0x8a5a18), Color::Hex(0xffd060)));
  }
  // Runes glowing on the cloak.
  for (int i = 0; i < 5; ++i) {
    // The distance from the middle rune lifts the outer ones: the heights are 252, 226, 200, 226
    // and 252, a shallow V.
    const Vector2 at{cx + 50.0f * (static_cast<float>(i) - 2.0f), 200.0f + 26.0f * std::fabs(static_cast<float>(i) - 2.0f)};
    _p.Shadow(Shape::Star(at, 9, 4, 4), light.WithAlpha(0.6f), 5.0f);
    _p.Fill(Shape::Star(at, 9, 4, 4), Lighter(light, 0.3f));
  }
}

void PaintHead(Painter& _p, int _god) {
  const Vector2 s = _p.Size();
  const Color skin = kGodSkin[static_cast<size_t>(_god)];
  const Color light = kGodLight[static_cast<size_t>(_god)];
  // The head sits low in the 320-unit sprite, from 20 to 220, to leave room above for horns,
  // antlers or a crown.
  const Vector2 c{s.x * 0.5f, 120};
  Shape head = Shape::Ellipse(c, {80, 100});
  // The headgear becomes part of the head's outline before the glow and the fill, so the two look
  // like one silhouette with no seam.
  switch (_god) {
    case 0:  // a hood
      head = head.Union(Shape::Polygon({{c.x - 100, 30}, {c.x, 250}, {c.x + 100, 30}}).Offset(8));
      break;
    case 1:  // antlers
      for (const float side : {-1.0f, 1.0f}) {
        head = head.Union(Shape::Polyline({{c.x + side * 50, 190}, {c.x + side * 90, 250}, {c.x + side * 100, 290}}, 12))
                   .Union(Shape::Polyline({{c.x + side * 80, 240}, {c.x + side * 130, 250}}, 10))
                   .Union(Shape::Polyline({{c.x + side * 95, 275}, {c.x + side * 70, 300}}, 8));
      }
      break;
    case 2:  // a tall crown
      head = head.Union(Shape::Polygon({{c.x - 70, 180}, {c.x - 50, 290}, {c.x, 250}, {c.x + 50, 290}, {c.x + 70, 180}}));
      break;
    default:  // great curled horns
      for (const float side : {-1.0f, 1.0f}) {
        head = head.Union(Shape::Polyline({{c.x + side * 55, 170}, {c.x + side * 110, 230}, {c.x + side * 120, 290}, {c.x + side * 95, 310}}, 18));
      }
      break;
  }
  _p.Shadow(head, light.WithAlpha(0.4f), 12.0f);
  _p.Fill(head, Paint::Vertical(0, 300, Darker(skin, 0.4f), Lighter(skin, 0.1f)));
  // The crown is painted again in gold, shrunk by 5, so a dark edge of the silhouette stays
  // visible around it. This has to follow the fill of the head.
  if (_god == 2) _p.Fill(Shape::Polygon({{c.x - 66, 186}, {c.x - 50, 280}, {c.x, 244}, {c.x + 50, 280}, {c.x + 66, 186}}).Offset(-5), Paint::Vertical(180, 290, Color::Hex(0x8a5a18), Color::Hex(0xffd060)));
  // A heavy brow over the great eye, two small eyes that glow, a fanged mouth.
  _p.Fill(Shape::Polygon({{c.x - 62, 178}, {c.x, 196}, {c.x + 62, 178}, {c.x + 56, 190}, {c.x, 210}, {c.x - 56, 190}}),
          Darker(skin, 0.5f));
  for (const float side : {-1.0f, 1.0f}) {
    // The sign of side gives the two eyes opposite tilts, so they mirror each other.
    const Shape small = Shape::Ellipse({c.x + side * 34, 120}, {11, 5}).Rotate(side * -15.0f, {c.x + side * 34, 120});
    _p.Shadow(small, light.WithAlpha(0.8f), 5.0f);
    _p.Fill(small, Lighter(light, 0.4f));
  }
  const Shape mouth = Shape::Ellipse({c.x, 66}, {38, 14});
  _p.Fill(mouth, Color::Hex(0x0a0004));
  for (int k = -2; k <= 2; ++k) {
    const float kx = c.x + 14.0f * static_cast<float>(k);
    // The fangs hang from 78 down to 62 and are cut to the mouth's ellipse. The lip is lower at
    // the sides, near 75 for the outermost two, so they would otherwise stick out above it.
    _p.Fill(Shape::Polygon({{kx - 5, 78}, {kx, 62}, {kx + 5, 78}}).Intersect(mouth), Color::Hex(0xe8dcc8));
  }
}

void PaintEye(Painter& _p, int _god) {
  const Vector2 s = _p.Size();
  const Vector2 c = s * 0.5f;
  const Color light = kGodLight[static_cast<size_t>(_god)];
  // Two circles of radius 78, set 60 above and 60 below the centre, overlap in an almond. It is 36
  // high (twice 78 - 60) and about 100 wide, which fits the 120 x 70 sprite.
  const Shape lid = Shape::Circle({c.x, c.y - 60}, 78).Intersect(Shape::Circle({c.x, c.y + 60}, 78));
  _p.Shadow(lid, light.WithAlpha(0.9f), 12.0f);
  _p.Fill(lid, Paint::Radial(c, 60, Lighter(light, 0.7f), light));
  // A slit pupil.
  _p.Fill(Shape::Ellipse(c, {7, 22}), Color::Hex(0x0a0006));
}

}  // namespace scenery_detail

using namespace scenery_detail;

namespace {
// Named("Sky", 2) gives ScenerySky2. The index keeps the worlds apart, and _what must differ
// between the functions here or their pictures would share a name.
std::string Named(const char* _what, int _i) { return std::string("Scenery") + _what + std::to_string(_i); }
}  // namespace

const Sprite* Sky(ArtLibrary& _art, int _world) {
  // The index is clamped before it goes into the name and the callback, so a number out of range
  // shares the nearest world's picture. The callback holds its own copy of w and does not depend
  // on this call's locals.
  const int w = WorldIndex(_world);
  return _art.Draw(Named("Sky", w), {kBackdropWidth, kStageHeight}, [w](Painter& _p) { PaintSky(_p, kMoods[static_cast<size_t>(w)], w); }, 0.12f);
}

const Sprite* Far(ArtLibrary& _art, int _world) {
  const int w = WorldIndex(_world);
  return _art.Draw(Named("Far", w), kFarSize, [w](Painter& _p) { PaintFar(_p, kMoods[static_cast<size_t>(w)], w); }, 0.4f);
}

const Sprite* Mid(ArtLibrary& _art, int _world) {
  const int w = WorldIndex(_world);
  return _art.Draw(Named("Mid", w), kMidSize, [w](Painter& _p) { PaintMid(_p, kMoods[static_cast<size_t>(w)], w); }, 0.6f);
}

const Sprite* Near(ArtLibrary& _art, int _world) {
  const int w = WorldIndex(_world);
  return _art.Draw(Named("Near", w), kNearSize, [w](Painter& _p) { PaintNear(_p, kMoods[static_cast<size_t>(w)], w); }, 0.5f);
}

const Sprite* SkyBody(ArtLibrary& _art, int _world) {
  const int w = WorldIndex(_world);
  return _art.Draw(Named("SkyBody", w), {200, 200}, [w](Painter& _p) { PaintSkyBody(_p, w); }, 1.0f);
}

const Sprite* Stars(ArtLibrary& _art, int _world) {
  const int w = WorldIndex(_world);
  // The seed changes with the world, so each sky has its own scatter of stars.
  return _art.Draw(Named("Stars", w), {kBackdropWidth, 1500}, [w](Painter& _p) { PaintStars(_p, kMoods[static_cast<size_t>(w)], 81 + static_cast<uint64_t>(w)); }, 0.5f);
}

const Sprite* VolcanoMountain(ArtLibrary& _art, bool _erupting) {
  // The two states have different names because they are two separate pictures.
  return _art.Draw(_erupting ? "SceneryVolcanoLit" : "SceneryVolcano", {440, 340}, [_erupting](Painter& _p) { PaintVolcano(_p, _erupting); }, 0.5f);
}

const Sprite* VolcanoGlow(ArtLibrary& _art) { return _art.Draw("SceneryVolcanoGlow", {520, 420}, PaintVolcanoGlow, 0.4f); }

const Sprite* VolcanoFront(ArtLibrary& _art) { return _art.Draw("SceneryVolcanoFront", {kBackdropWidth, 140}, PaintVolcanoFront, 0.7f); }

const Sprite* Cloud(ArtLibrary& _art, int _variant) {
  // The remainder of a negative number is negative in C++, so 3 is added before the second
  // remainder: -1 gives 2 and 4 gives 1. Unlike the worlds, variants wrap around and do not clamp.
  const int v = ((_variant % 3) + 3) % 3;
  return _art.Draw(Named("Cloud", v), {460, 300}, [v](Painter& _p) { PaintCloud(_p, v); }, 0.45f);
}

const Sprite* GodHalo(ArtLibrary& _art, int _god) {
  // The world clamp serves for gods as well, since a god has the same number as its world.
  const int g = WorldIndex(_god);
  return _art.Draw(Named("GodHalo", g), {640, 640}, [g](Painter& _p) { PaintHalo(_p, g); }, 0.4f);
}

const Sprite* GodBody(ArtLibrary& _art, int _god) {
  const int g = WorldIndex(_god);
  return _art.Draw(Named("GodBody", g), {520, 440}, [g](Painter& _p) { PaintBody(_p, g); }, 0.5f);
}

const Sprite* GodHead(ArtLibrary& _art, int _god) {
  const int g = WorldIndex(_god);
  return _art.Draw(Named("GodHead", g), {320, 320}, [g](Painter& _p) { PaintHead(_p, g); }, 1.0f);
}

const Sprite* GodEye(ArtLibrary& _art, int _god) {
  const int g = WorldIndex(_god);
  return _art.Draw(Named("GodEye", g), {120, 70}, [g](Painter& _p) { PaintEye(_p, g); }, 1.5f);
}

const Sprite* SoftDot(ArtLibrary& _art) {
  return _art.Draw("ScenerySoftDot", {16, 16}, [](Painter& _p) {
    const Vector2 c = _p.Size() * 0.5f;
    // The dot stays bright out to 40 percent of its radius and then fades to nothing at the
    // sprite's edge, so it has no visible rim.
    _p.Fill(Shape::Circle(c, c.x), Paint::Radial(c, c.x, {{0.0f, Color::White()}, {0.4f, Color::White().WithAlpha(0.8f)}, {1.0f, Color::White().WithAlpha(0.0f)}}));
  });
}

const Sprite* Sparkle(ArtLibrary& _art) {
  return _art.Draw("ScenerySparkle", {24, 24}, [](Painter& _p) {
    const Vector2 c = _p.Size() * 0.5f;
    // The star's points reach 11 of the 12 units from centre to edge, with the blurred copy
    // underneath as its glow.
    _p.Shadow(Shape::Star(c, 11, 3, 4), Color::White().WithAlpha(0.7f), 3.0f);
    _p.Fill(Shape::Star(c, 11, 3, 4), Color::White());
  });
}

const Sprite* Flash(ArtLibrary& _art) {
  // Solid white right up to the edges, with no soft border.
  return _art.Draw("SceneryFlash", {8, 8}, [](Painter& _p) { _p.Fill(Shape::RoundedRect({0, 0, 8, 8}), Color::White()); }, 1.0f);
}

}  // namespace df::scenery_art
