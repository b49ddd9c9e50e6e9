#include "content/art/FlowArt.h"

#include <array>
#include <cmath>
#include <string>

#include "content/art/HudArt.h"
#include "content/art/MedalArt.h"
#include "content/art/Paint.h"
#include "content/art/Painter.h"
#include "content/art/Palette.h"
#include "content/art/Shape.h"

namespace df::flowart {

namespace {

constexpr float kScreenW = 540.0f;
constexpr float kScreenH = 960.0f;

// Builds names such as "FlowPanel300x120". Fractions are dropped, so sizes 300.2 and 300.8 share a
// name, and the one drawn first is the one both callers get.
std::string Sized(const char* _name, Vector2 _size) {
  return std::string(_name) + std::to_string(static_cast<int>(_size.x)) + "x" + std::to_string(static_cast<int>(_size.y));
}

/// Medal metals: body, light, dark.
/// The three machines' colours: vault gold, truck blue, guillotine red.
constexpr std::array<Color, 3> kServantColors = {Color::Hex(0xd9a520), Color::Hex(0x3f7fd8), Color::Hex(0xc8283a)};

// Each part starts at the height where the one below ends: steps at 0 and 26, columns at 44,
// lintel at 194, roof from 214 to 300 above _baseY. Changing one height means moving everything
// above it.
void Temple(Painter& _p, float _baseY, Color _c) {
  // Steps, columns and a pointed roof: the dark god's temple.
  _p.Fill(Shape::RoundedRect({70, _baseY, 400, 26}), _c);
  _p.Fill(Shape::RoundedRect({100, _baseY + 26, 340, 18}), _c);
  // The columns start at x 126, 192, 258, 324 and 390; the last ends at 416, inside the lintel's
  // 104 to 436.
  for (int i = 0; i < 5; ++i) _p.Fill(Shape::RoundedRect({126.0f + i * 66.0f, _baseY + 44, 26, 150}), _c);
  _p.Fill(Shape::RoundedRect({104, _baseY + 194, 332, 20}), _c);
  _p.Fill(Shape::Polygon({{96, _baseY + 214}, {444, _baseY + 214}, {270, _baseY + 300}}), _c);
}

}  // namespace

const Sprite* IntroSky(ArtLibrary& _art) {
  return _art.Draw("IntroSky", {kScreenW, kScreenH}, [](Painter& _p) {
    _p.Fill(Shape::RoundedRect({0, 0, kScreenW, kScreenH}),
            Paint::Vertical(0, kScreenH, Color::Hex(0x0a0410), Color::Hex(0x2a0c2e)));
    // Stars.
    for (int i = 0; i < 40; ++i) {
      // A fixed scatter: the golden-ratio sequence across, a coprime stride up.
      const float x = std::fmod(static_cast<float>(i) * 0.618034f, 1.0f) * kScreenW;
      const float y = 480.0f + static_cast<float>((i * 17) % 40) * 11.5f;
      _p.Fill(Shape::Circle({x, y}, 1.2f + static_cast<float>(i % 3) * 0.6f), palette::kParchment.WithAlpha(0.7f));
    }
  }, 1.0f);
}

const Sprite* IntroMoon(ArtLibrary& _art) {
  return _art.Draw("IntroMoon", {kIntroMoonSize, kIntroMoonSize}, [](Painter& _p) {
    const float h = kIntroMoonSize * 0.5f;
    const Vector2 c{h, h};
    // The blood moon and its glow.
    _p.Fill(Shape::Circle(c, h), Paint::Radial(c, h, Color::Hex(0x8a1a2a).WithAlpha(0.45f), Color::Hex(0x8a1a2a).WithAlpha(0.0f)));
    _p.Fill(Shape::Circle(c, kIntroMoonRadius), Paint::Radial(c + Vector2{-30, 30}, 130, Color::Hex(0xff7a5a), Color::Hex(0x9a1a28)));
    _p.Fill(Shape::Circle(c + Vector2{-44, 24}, 16), Color::Hex(0x7a1420).WithAlpha(0.5f));
    _p.Fill(Shape::Circle(c + Vector2{30, -32}, 24), Color::Hex(0x7a1420).WithAlpha(0.4f));
  }, 1.0f);
}

const Sprite* IntroLand(ArtLibrary& _art) {
  return _art.Draw("IntroLand", {kScreenW, kIntroLandHeight}, [](Painter& _p) {
    // Hills and the temple in silhouette.
    _p.Fill(Shape::Ellipse({120, 300}, {300, 120}), Color::Hex(0x12081a));
    _p.Fill(Shape::Ellipse({460, 280}, {280, 110}), Color::Hex(0x12081a));
    Temple(_p, 300, Color::Hex(0x07030b));
    _p.Fill(Shape::RoundedRect({0, 0, kScreenW, 310}), Paint::Vertical(0, 310, Color::Hex(0x030105), Color::Hex(0x0a0410)));
    // The flock walking up to the temple.
    for (int i = 0; i < 9; ++i) {
      const float x = 60.0f + static_cast<float>(i) * 50.0f;
      const float y = 200.0f + static_cast<float>(i % 2) * 16.0f;
      _p.Fill(Shape::Ellipse({x, y}, {11, 18}), Color::Hex(0x1a0d22));
      _p.Fill(Shape::Circle({x, y + 24}, 8), Color::Hex(0x1a0d22));
      _p.Fill(Shape::Circle({x, y + 24}, 2.5f), palette::kRune.WithAlpha(0.8f));
    }
  }, 1.0f);
}

// The paint function reads the size from the painter, so it needs no captures and the margins
// below follow whatever size was asked for.
const Sprite* Panel(ArtLibrary& _art, Vector2 _size) {
  return _art.Draw(Sized("FlowPanel", _size), _size, [](Painter& _p) {
    const Vector2 s = _p.Size();
    // At 300 x 120 the body runs from (6, 8) to (294, 114). The margin is wider at the bottom
    // because the shadow is shifted 5 units down and needs room inside the picture.
    const Shape panel = Shape::RoundedRect({6, 8, s.x - 12, s.y - 14}, 24);
    _p.Shadow(panel, Color::Black().WithAlpha(0.6f), 8.0f, {0, -5});
    _p.FillOutlined(panel, Paint::Vertical(8, s.y - 6, Color::Hex(0x1c0f26), Color::Hex(0x432454)), palette::kInk, 2.5f);
    // The gold line lies 8 units inside the body on all four sides, with a smaller corner radius
    // to follow the curve.
    _p.Stroke(Shape::RoundedRect({14, 16, s.x - 28, s.y - 30}, 18), 2.0f, palette::kGold.WithAlpha(0.45f));
  });
}

// When both flags are set, _danger wins. The name and the body colour test the flags in the same
// order; if they differed, a red button could be kept under the green name.
const Sprite* ButtonPanel(ArtLibrary& _art, Vector2 _size, bool _danger, bool _go) {
  const char* name = _danger ? "FlowButtonRed" : _go ? "FlowButtonGreen" : "FlowButton";
  return _art.Draw(Sized(name, _size), _size, [_danger, _go](Painter& _p) {
    const Vector2 s = _p.Size();
    // A corner radius of half the body's height makes the ends round: a 60 unit tall button has a
    // body of 50 and a radius of 25.
    const Shape pill = Shape::RoundedRect({4, 6, s.x - 8, s.y - 10}, (s.y - 10) * 0.5f);
    _p.Shadow(pill, Color::Black().WithAlpha(0.5f), 5.0f, {0, -3});
    const Paint body = _danger ? Paint::Vertical(6, s.y - 4, Color::Hex(0x7a1620), Color::Hex(0xd8453a))
                       : _go   ? Paint::Vertical(6, s.y - 4, Color::Hex(0x12501e), Color::Hex(0x287a34))
                               : Paint::Vertical(6, s.y - 4, Color::Hex(0x3c1a6a), Color::Hex(0x8e3fb0));
    _p.FillOutlined(pill, body, palette::kInk, 2.0f);
  });
}

const Sprite* ChosenButtonPanel(ArtLibrary& _art, Vector2 _size) {
  return _art.Draw(Sized("FlowButtonChosen", _size), _size, [](Painter& _p) {
    const Vector2 s = _p.Size();
    const Shape pill = Shape::RoundedRect({4, 6, s.x - 8, s.y - 10}, (s.y - 10) * 0.5f);
    _p.Shadow(pill, palette::kGold.WithAlpha(0.55f), 6.0f);
    _p.FillOutlined(pill, Paint::Vertical(6, s.y - 4, Color::Hex(0x5a2a8a), Color::Hex(0xb46ad0)), palette::kGold, 3.0f);
  });
}

const Sprite* Medal(ArtLibrary& _art, int _medal) {
  const int m = _medal < 0 || _medal > 2 ? 2 : _medal;
  return _art.Draw("FlowMedal" + std::to_string(m), {96, 96}, [m](Painter& _p) {
    // The ribbon behind, then the medal's face, as the map and the time bar show it.
    _p.Fill(Shape::Polygon({{30, 96}, {46, 96}, {56, 50}, {40, 50}}), Color::Hex(0x8a1a2a));
    _p.Fill(Shape::Polygon({{66, 96}, {50, 96}, {40, 50}, {56, 50}}), Color::Hex(0xb8283a));
    PaintMedalFace(_p, m, {48, 40}, 36.0f);
  });
}

const Sprite* LevelBadge(ArtLibrary& _art, int _servant, int _level) {
  // An unknown machine falls back to 0, whereas the level is clamped to the nearest end: 0 gives 1
  // and 7 gives 3.
  const int s = _servant < 0 || _servant > 2 ? 0 : _servant;
  const int l = _level < 1 ? 1 : _level > 3 ? 3 : _level;
  return _art.Draw("FlowLevel" + std::to_string(s) + "_" + std::to_string(l), {72, 72}, [s, l](Painter& _p) {
    const Color c = kServantColors[static_cast<size_t>(s)];
    const Shape badge = Shape::RoundedRect({6, 6, 60, 60}, 14);
    _p.Shadow(badge, Color::Black().WithAlpha(0.5f), 4.0f, {0, -3});
    _p.FillOutlined(badge, Paint::Vertical(6, 66, Color::Hex(0x1c0f26), c), palette::kInk, 2.5f);
    // The mark tells the machines apart by shape as well as by colour; its order must agree with
    // kServantColors.
    const MarkKind kind = s == 0 ? MarkKind::Coin : s == 1 ? MarkKind::Star : MarkKind::Drop;
    Marks::Draw(_p, kind, {20, 26, 32, 32});
    for (int i = 0; i < 3; ++i) {
      const float x = 24.0f + static_cast<float>(i) * 12.0f;
      // Three dots are painted at x 24, 36 and 48, centred under the mark. The first l are gold
      // and the rest dim, so level 2 shows two gold and one dark.
      _p.Fill(Shape::Circle({x, 16}, 4), i < l ? palette::kGold : palette::kInk.WithAlpha(0.6f));
    }
  });
}

const Sprite* TutorialPicture(ArtLibrary& _art, int _heading) {
  const int h = _heading < 0 || _heading > 7 ? 0 : _heading;
  // Faith is the display's eye-flame wherever it shows.
  const Sprite* faith = HudFaithIcon(_art);
  return _art.Draw("FlowTutorial" + std::to_string(h), {280, 220}, [h, faith](Painter& _p) {
    const Shape frame = Shape::RoundedRect({6, 6, 268, 208}, 20);
    _p.Shadow(frame, Color::Black().WithAlpha(0.6f), 8.0f, {0, -4});
    _p.FillOutlined(frame, Paint::Vertical(6, 214, Color::Hex(0x140a1c), Color::Hex(0x3a1a4a)), palette::kGold, 3.0f);
    // The altar's step in every vignette, and what the page is about above it.
    _p.Fill(Shape::RoundedRect({40, 26, 200, 22}, 6), Color::Hex(0x2a1a30));
    _p.Fill(Shape::RoundedRect({60, 48, 160, 14}, 4), Color::Hex(0x3a2440));
    switch (h) {
      case 0:  // the god
        _p.Fill(Shape::Circle({140, 130}, 60), Paint::Radial({140, 130}, 60, Color::Hex(0xff5a6a).WithAlpha(0.5f),
                                                             Color::Hex(0xff5a6a).WithAlpha(0.0f)));
        _p.Fill(Shape::Ellipse({140, 120}, {34, 44}), palette::kInk);
        _p.Fill(Shape::Polygon({{112, 150}, {100, 190}, {124, 160}}), palette::kInk);
        _p.Fill(Shape::Polygon({{168, 150}, {180, 190}, {156, 160}}), palette::kInk);
        _p.Fill(Shape::Circle({128, 128}, 5), palette::kRune);
        _p.Fill(Shape::Circle({152, 128}, 5), palette::kRune);
        break;
      case 1:  // worshippers at the altar
        for (int i = 0; i < 3; ++i) {
          const float x = 90.0f + static_cast<float>(i) * 50.0f;
          _p.Fill(Shape::Ellipse({x, 92}, {16, 26}), Color::Hex(0x6a4a8a));
          _p.Fill(Shape::Circle({x, 128}, 12), Color::Hex(0xe8c8a8));
        }
        Marks::Arrow(_p, {190, 130, 60, 40}, 30.0f, palette::kGold);
        break;
      case 2:
        Marks::Coin(_p, {100, 80, 80, 80});
        break;
      case 3:  // faith, as the display counts it
        _p.Picture(*faith->texture, {100, 80, 80, 80}, Color::White(), faith->region);
        break;
      case 4:
        Marks::Drop(_p, {110, 76, 60, 90});
        break;
      case 5:  // the seer's eye
        _p.Fill(Shape::Ellipse({140, 124}, {70, 36}), palette::kParchment);
        _p.Fill(Shape::Circle({140, 124}, 26), Color::Hex(0x7a3ab0));
        _p.Fill(Shape::Circle({140, 124}, 11), palette::kInk);
        break;
      case 6:  // a statue on its plinth
        _p.Fill(Shape::RoundedRect({110, 62, 60, 20}, 4), Color::Hex(0x8a8a9a));
        _p.Fill(Shape::Ellipse({140, 118}, {22, 36}), Color::Hex(0xa8a8b8));
        _p.Fill(Shape::Circle({140, 164}, 16), Color::Hex(0xb8b8c8));
        _p.Fill(Shape::Circle({140, 120}, 56), Paint::Radial({140, 120}, 56, palette::kGold.WithAlpha(0.35f),
                                                             palette::kGold.WithAlpha(0.0f)));
        break;
      default:  // a plague cloud
        _p.Fill(Shape::Circle({110, 130}, 30), Color::Hex(0x4a5a2a));
        _p.Fill(Shape::Circle({150, 140}, 36), Color::Hex(0x5a6a30));
        _p.Fill(Shape::Circle({184, 124}, 26), Color::Hex(0x4a5a2a));
        Marks::Skull(_p, {122, 108, 40, 40});
        break;
    }
  });
}

// Holds no lettering, and the two outcomes differ in colours and name alone.
const Sprite* Banner(ArtLibrary& _art, bool _victory) {
  return _art.Draw(_victory ? "FlowBannerVictory" : "FlowBannerDefeat", {420, 110}, [_victory](Painter& _p) {
    const Color body = _victory ? Color::Hex(0xc89a28) : Color::Hex(0x8a1420);
    const Color light = _victory ? Color::Hex(0xffe08a) : Color::Hex(0xd8453a);
    // Ribbon tails, then the band with its rim.
    _p.Fill(Shape::Polygon({{0, 20}, {60, 20}, {60, 70}, {0, 70}, {22, 45}}), body.WithAlpha(0.8f));
    _p.Fill(Shape::Polygon({{420, 20}, {360, 20}, {360, 70}, {420, 70}, {398, 45}}), body.WithAlpha(0.8f));
    // The band begins at x 34 and ends at 386, covering the inner 26 units of each tail, which
    // makes them seem to come from behind it. Painted earlier, it would show the tails' cut ends.
    const Shape band = Shape::RoundedRect({34, 14, 352, 86}, 16);
    _p.Shadow(band, Color::Black().WithAlpha(0.6f), 6.0f, {0, -4});
    _p.FillOutlined(band, Paint::Vertical(14, 100, body, light), palette::kInk, 3.0f);
    _p.Stroke(Shape::RoundedRect({44, 22, 332, 70}, 12), 2.0f, palette::kInk.WithAlpha(0.45f));
  });
}

const Sprite* Ray(ArtLibrary& _art) {
  return _art.Draw("FlowRay", {60, 420}, [](Painter& _p) {
    // The wedge has its point at y 0 and is strongest there; it fades to nothing where it is
    // widest, so the far end has no visible edge.
    _p.Fill(Shape::Polygon({{30, 0}, {0, 420}, {60, 420}}),
            Paint::Vertical(0, 420, palette::kGold.WithAlpha(0.55f), palette::kGold.WithAlpha(0.0f)));
  });
}

const Sprite* Flame(ArtLibrary& _art) {
  return _art.Draw("FlowFlame", {60, 100}, [](Painter& _p) {
    // The colour runs from red at the base to yellow at the tip, and a smaller pale tongue is laid
    // over it as the hot core.
    _p.Fill(Shape::Polygon({{30, 100}, {4, 40}, {14, 10}, {46, 10}, {56, 40}}),
            Paint::Vertical(0, 100, Color::Hex(0xff3a1a), Color::Hex(0xffd04a)));
    _p.Fill(Shape::Polygon({{30, 70}, {18, 34}, {30, 14}, {42, 34}}), Color::Hex(0xfff0a0));
  });
}

const Sprite* Spark(ArtLibrary& _art) {
  // A long outer radius of 22 against an inner 5 gives thin points, four of them; 22 also keeps
  // the star inside the 48 unit square.
  return _art.Draw("FlowSpark", {48, 48}, [](Painter& _p) { _p.Fill(Shape::Star({24, 24}, 22, 5, 4, 45), palette::kGold); });
}

const Sprite* Halo(ArtLibrary& _art) {
  return _art.Draw("FlowHalo", {160, 160}, [](Painter& _p) {
    // The gradient ends at the circle's own radius of 78, so the glow reaches zero before the
    // picture's border and never shows a square outline.
    _p.Fill(Shape::Circle({80, 80}, 78), Paint::Radial({80, 80}, 78, palette::kGold.WithAlpha(0.5f), palette::kGold.WithAlpha(0.0f)));
  });
}

const Sprite* BloodStain(ArtLibrary& _art) {
  return _art.Draw("FlowBloodStain", {300, 160}, [](Painter& _p) {
    const Color blood = Color::Hex(0x7a0a16);
    // The blots are translucent and overlap, so the stain is denser where they meet.
    _p.Fill(Shape::Ellipse({150, 90}, {120, 50}), blood.WithAlpha(0.85f));
    _p.Fill(Shape::Circle({60, 60}, 22), blood.WithAlpha(0.8f));
    _p.Fill(Shape::Circle({250, 110}, 18), blood.WithAlpha(0.8f));
    _p.Fill(Shape::Ellipse({120, 34}, {8, 26}), blood.WithAlpha(0.8f));
    _p.Fill(Shape::Ellipse({190, 36}, {6, 30}), blood.WithAlpha(0.8f));
  });
}

const Sprite* EmptyHourglass(ArtLibrary& _art) {
  return _art.Draw("FlowEmptyHourglass", {220, 300}, [](Painter& _p) {
    const Color glass = palette::kParchment;
    // The glass: two bulbs joined at a narrow neck, the top one empty.
    const Shape top = Shape::Polygon({{52, 268}, {168, 268}, {160, 220}, {120, 160}, {100, 160}, {60, 220}});
    const Shape bottom = Shape::Polygon({{52, 32}, {168, 32}, {160, 80}, {120, 140}, {100, 140}, {60, 80}});
    const Shape neck = Shape::RoundedRect({100, 138, 20, 24}, 6);
    for (const Shape* bulb : {&top, &bottom, &neck}) _p.Fill(*bulb, glass.WithAlpha(0.10f));
    // All the sand has fallen: a heap in the bottom bulb, nothing left above.
    _p.Fill(Shape::Polygon({{60, 34}, {160, 34}, {150, 62}, {124, 84}, {110, 90}, {96, 84}, {70, 62}}),
            Paint::Vertical(34, 90, Color::Hex(0x9a6a24), palette::kGold));
    for (const Shape* bulb : {&top, &bottom}) _p.Stroke(*bulb, 3.0f, glass.WithAlpha(0.55f));
    _p.Fill(Shape::Line({72, 236}, {92, 204}, 4.0f), Color::White().WithAlpha(0.35f));  // a glint
    // The frame: two plates and the posts between them.
    const Paint bronze = Paint::Vertical(0, 300, Color::Hex(0x5a3a1a), palette::kBrass);
    for (const float x : {30.0f, 190.0f}) _p.FillOutlined(Shape::RoundedRect({x - 7, 24, 14, 252}, 6), bronze, palette::kInk, 2.0f);
    _p.FillOutlined(Shape::RoundedRect({12, 268, 196, 24}, 8), bronze, palette::kInk, 2.5f);
    _p.FillOutlined(Shape::RoundedRect({12, 8, 196, 24}, 8), bronze, palette::kInk, 2.5f);
  });
}

const Sprite* ResultsAltar(ArtLibrary& _art) {
  return _art.Draw("FlowResultsAltar", {220, 90}, [](Painter& _p) {
    _p.FillOutlined(Shape::RoundedRect({10, 6, 200, 34}, 8), Paint::Vertical(6, 40, Color::Hex(0x2a1a30), Color::Hex(0x5a3a60)),
                    palette::kInk, 2.0f);
    // The upper block stands on the lower one's top at y 40 and shares its centre at x 110. Its
    // own top is at y 80, where something placed on the altar would rest.
    _p.FillOutlined(Shape::RoundedRect({40, 40, 140, 40}, 8), Paint::Vertical(40, 80, Color::Hex(0x3a2440), Color::Hex(0x6a4a70)),
                    palette::kInk, 2.0f);
  });
}

const Sprite* Ember(ArtLibrary& _art) {
  return _art.Draw("FlowEmber", {16, 16}, [](Painter& _p) {
    // Both ends of the gradient are white and only the alpha changes, so the particle has no
    // colour of its own and its edge does not darken.
    _p.Fill(Shape::Circle({8, 8}, 7), Paint::Radial({8, 8}, 7, Color::White(), Color::White().WithAlpha(0.0f)));
  });
}

}  // namespace df::flowart
