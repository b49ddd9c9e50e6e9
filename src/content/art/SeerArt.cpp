#include "content/art/SeerArt.h"

#include <string>

#include "content/art/Painter.h"

namespace df {

namespace {

// Palette shared by the painters below, so a change here alters many pictures at once. Hex takes
// an optional second argument for opacity.
constexpr Color kOutline = Color::Hex(0x12081a);
constexpr Color kBrass = Color::Hex(0xb9893a);
constexpr Color kBrassLight = Color::Hex(0xf1cf7a);
constexpr Color kIron = Color::Hex(0x2e2538);
constexpr Color kIronLight = Color::Hex(0x55476a);
// This violet pair marks what is awake or active: her eyes, the lit ball and slot, finished
// progress and the slot outline.
constexpr Color kVision = Color::Hex(0x8f6bff);
constexpr Color kVisionLight = Color::Hex(0xd8c8ff);

/// A brass-rimmed iron plate filling the picture.
void Plate(Painter& _p, float _radius, Color _bottom, Color _top, Color _rim) {
  // Measurements come from the picture's own size, so one routine serves plates as different as 70
  // by 36 and 480 by 620.
  const Vector2 s = _p.Size();
  // The inset of 2 on each side leaves room for the outline, which would otherwise be cut off at
  // the picture's edge.
  const Shape body = Shape::RoundedRect({2, 2, s.x - 4, s.y - 4}, _radius);
  _p.FillOutlined(body, Paint::Vertical(2, s.y - 2, _bottom, _top), kOutline, 2.0f);
  // The rim runs 3 units inside the body, and its radius is 2 smaller so that its corners follow
  // the outer ones.
  _p.Stroke(Shape::RoundedRect({5, 5, s.x - 10, s.y - 10}, _radius - 2.0f), 1.5f, _rim);
}

// Draws from back to front: glow, drop shadow, robe, hood, face, eyes, hands, rune. The
// coordinates are fixed for a 96 by 116 picture and do not scale with it. Poses share the same
// robe and hood and differ in colours, glow, eyes and hands.
void PaintSeer(Painter& _p, SeerPose _pose) {
  // Death only swaps the palette for greys; the eyes and hands then take the same shapes as in the
  // resting pose.
  const bool dead = _pose == SeerPose::Dead;
  const Color robeDark = dead ? Color::Hex(0x2b2a30) : Color::Hex(0x2a1048);
  const Color robeLight = dead ? Color::Hex(0x4a4850) : Color::Hex(0x6a2fa8);
  const Shape robe = Shape::Polygon({{48, 96}, {8, 6}, {88, 6}}).Offset(3);
  const Shape hood = Shape::Circle({48, 84}, 24);
  // The glow has no offset, so it spreads evenly around her. Robe and hood are joined first to
  // give one halo around the whole silhouette, and it must be painted before them or it would lie
  // over the figure.
  if (_pose == SeerPose::SearchOutline) _p.Shadow(robe.Union(hood), kVisionLight.WithAlpha(0.9f), 6.0f);
  if (_pose == SeerPose::Boost) _p.Shadow(robe.Union(hood), Color::Hex(0xffd45e, 0.95f), 9.0f);
  _p.Shadow(robe.Union(hood), Color::Black().WithAlpha(0.5f), 4.0f, {0, -3});
  _p.FillOutlined(robe, Paint::Vertical(6, 96, robeDark, robeLight), kOutline, 2.0f);
  // The light centre sits up and to the left of the hood's own centre at (48, 84), so the hood
  // looks round and lit from that side.
  _p.FillOutlined(hood, Paint::Radial({44, 92}, 30, robeLight, robeDark), kOutline, 2.0f);
  // The dark opening of the hood. It has to come before the eyes, which are drawn inside it.
  _p.Fill(Shape::Ellipse({48, 80}, {14, 13}), Color::Hex(0x0c0512));
  // Eyes: asleep when idle or dead, burning while she searches.
  const bool searching = _pose == SeerPose::Search || _pose == SeerPose::SearchOutline || _pose == SeerPose::Boost;
  const Color eye = _pose == SeerPose::Boost ? Color::Hex(0xffe27a) : kVisionLight;
  if (searching) {
    _p.Shadow(Shape::Circle({42, 82}, 3), eye, 4.0f);
    _p.Shadow(Shape::Circle({54, 82}, 3), eye, 4.0f);
    _p.Fill(Shape::Circle({42, 82}, 2.6f), eye);
    _p.Fill(Shape::Circle({54, 82}, 2.6f), eye);
  } else {
    _p.Fill(Shape::Line({38, 81}, {45, 80}, 1.6f), dead ? Color::Hex(0x77757c) : kVision);
    _p.Fill(Shape::Line({51, 80}, {58, 81}, 1.6f), dead ? Color::Hex(0x77757c) : kVision);
  }
  // Hands: reaching for the ball while searching, folded otherwise.
  const Color skin = dead ? Color::Hex(0x8d8a90) : Color::Hex(0xcfa98f);
  // The reaching hands lie 22 units to either side of the body's middle at x = 48; the folded ones
  // are a single ellipse on that middle line, 12 units higher.
  if (searching) {
    _p.FillOutlined(Shape::Ellipse({26, 34}, {9, 6}), Paint::Solid(skin), kOutline, 1.5f);
    _p.FillOutlined(Shape::Ellipse({70, 34}, {9, 6}), Paint::Solid(skin), kOutline, 1.5f);
  } else {
    _p.FillOutlined(Shape::Ellipse({48, 46}, {12, 7}), Paint::Solid(skin), kOutline, 1.5f);
  }
  // A rune on the chest.
  _p.Fill(Shape::Star({48, 60}, 7, 3, 5, 90.0f), (dead ? Color::Hex(0x6d6b70) : kBrassLight).WithAlpha(0.85f));
}

// State 1 is the glowing ball, state 2 a dark one with a crack, and any other value the dull one.
// The ball spans y 9 to 39 and the stand y 2 to 10, so the ball is painted second and overlaps the
// stand by one unit, appearing to rest in it.
void PaintBall(Painter& _p, int _state) {
  const Vector2 c{22, 24};
  const Color inner = _state == 1 ? kVisionLight : (_state == 2 ? Color::Hex(0x3a3446) : Color::Hex(0x6d6a80));
  const Color outer = _state == 1 ? kVision : (_state == 2 ? Color::Hex(0x15121c) : Color::Hex(0x2a2836));
  _p.FillOutlined(Shape::RoundedRect({8, 2, 28, 8}, 3), Paint::Vertical(2, 10, kBrass, kBrassLight), kOutline, 1.5f);
  if (_state == 1) _p.Shadow(Shape::Circle(c, 15), kVision.WithAlpha(0.9f), 6.0f);
  // The gradient starts at the upper left of the ball, close to the white highlight painted next,
  // so both suggest the same light.
  _p.FillOutlined(Shape::Circle(c, 15), Paint::Radial({18, 29}, 18, inner, outer), kOutline, 1.5f);
  _p.Fill(Shape::Ellipse({17, 30}, {4, 2.5f}), Color::White().WithAlpha(0.6f));
  if (_state == 2) {
    _p.Stroke(Shape::Polyline({{14, 34}, {20, 26}, {18, 20}, {26, 14}}, 1.0f), 1.2f, Color::Hex(0xb8b0c8));
  }
}

// State 1 lights the slot, state 2 dulls the plate and crosses it out in red, and state 0 is the
// plain machine.
void PaintDispenser(Painter& _p, int _state) {
  const Color top = _state == 2 ? Color::Hex(0x3b3540) : kIronLight;
  Plate(_p, 10, kIron, top, _state == 2 ? Color::Hex(0x55505a) : kBrass);
  const Vector2 s = _p.Size();
  // The slot the ball drops from, lit while dispensing.
  const Shape slot = Shape::RoundedRect({s.x * 0.5f - 16, s.y - 16, 32, 8}, 4);
  _p.Fill(slot, _state == 1 ? kVisionLight : Color::Hex(0x0a0610));
  if (_state == 1) _p.Shadow(slot, kVision, 6.0f);
  // The cross comes last to cover both plate and slot. It is slightly transparent, so the machine
  // stays recognisable beneath it.
  if (_state == 2) {
    _p.Fill(Shape::Line({12, 10}, {s.x - 12, s.y - 10}, 3), Color::Hex(0xc8102e, 0.8f));
    _p.Fill(Shape::Line({12, s.y - 10}, {s.x - 12, 10}, 3), Color::Hex(0xc8102e, 0.8f));
  }
}

// The state only recolours the glass, and state 2 adds a golden glow; plate, scan lines and tray
// are the same for all.
void PaintScreenGlass(Painter& _p, int _state) {
  const Vector2 s = _p.Size();
  Plate(_p, 8, kIron, kIronLight, kBrass);
  Color a = Color::Hex(0x0b0a12);
  Color b = Color::Hex(0x1a1826);
  // A state without its own case keeps the dark pair set above.
  switch (_state) {
    case 1: a = Color::Hex(0x140f2c); b = Color::Hex(0x33266a); break;
    case 2: a = Color::Hex(0x3a2a0a); b = Color::Hex(0xb8892a); break;
    case 3: a = Color::Hex(0x2a0c12); b = Color::Hex(0x6a1e2a); break;
    default: break;
  }
  // In the 74 by 96 picture the glass covers y 22 to 88 and the tray y 6 to 19, leaving a 3 unit
  // strip of plate between them. The scan lines run from y = 26 to 80 in steps of 6, which makes
  // ten.
  const Shape glass = Shape::RoundedRect({8, 22, s.x - 16, s.y - 30}, 6);
  _p.Fill(glass, Paint::Vertical(22, s.y - 8, a, b));
  if (_state == 2) _p.Shadow(glass, Color::Hex(0xffd45e, 0.6f), 5.0f);
  // Scan lines over the glass.
  for (float y = 26; y < s.y - 10; y += 6) _p.Fill(Shape::Line({10, y}, {s.x - 10, y}, 1), Color::White().WithAlpha(0.05f));
  // The tray under the glass that holds the progress bar and the percentage.
  _p.Fill(Shape::RoundedRect({8, 6, s.x - 16, 13}, 4), Color::Hex(0x0a0610, 0.9f));
}

/// Two brass-rimmed plates at the ends of the machine's width, the seer between them.
void PaintBase(Painter& _p, bool _lit) {
  const Vector2 s = _p.Size();
  // Width of one plate. At a picture width of 540 the plates cover x 0 to 172 and 368 to 540,
  // leaving 196 transparent units in the middle. A picture narrower than 344 would make them
  // overlap.
  const float w = 172.0f;
  for (const float x0 : {0.0f, s.x - w}) {
    const Shape body = Shape::RoundedRect({x0 + 2, 2, w - 4, s.y - 4}, 12);
    _p.FillOutlined(body, Paint::Vertical(2, s.y - 2, Color::Hex(0x1a1222), _lit ? Color::Hex(0x3e2d52) : Color::Hex(0x231a2c)),
                    kOutline, 2.0f);
    _p.Stroke(Shape::RoundedRect({x0 + 5, 5, w - 10, s.y - 10}, 10), 1.5f, _lit ? kBrass : Color::Hex(0x4a3d3a));
    // Two rivets per plate, 12 units from its ends and at half height, so they stay centred in
    // both the 112 and the 46 unit tall base.
    for (const float x : {x0 + 12.0f, x0 + w - 12.0f}) {
      _p.FillOutlined(Shape::Circle({x, s.y * 0.5f}, 3.0f), Paint::Solid(_lit ? kBrassLight : Color::Hex(0x5a4d48)), kOutline, 1.0f);
    }
  }
}

}  // namespace

// The pose number is part of the name, so each pose is its own picture.
const Sprite* SeerFigure(ArtLibrary& _art, SeerPose _pose) {
  // A value outside the enum falls back to pose 0 before the name is built, so a bad value reuses
  // "SeerFigure0" instead of adding another picture. The callback captures the checked number by
  // value and does not depend on this function's locals.
  const int pose = static_cast<int>(_pose) < 0 || _pose >= SeerPose::MAX ? 0 : static_cast<int>(_pose);
  return _art.Draw("SeerFigure" + std::to_string(pose), {96, 116},
                   [pose](Painter& _p) { PaintSeer(_p, static_cast<SeerPose>(pose)); });
}

const Sprite* CrystalBall(ArtLibrary& _art, int _state) {
  // Out-of-range states become 0, so 7 gives "SeerBall0".
  const int state = _state < 0 || _state > 2 ? 0 : _state;
  return _art.Draw("SeerBall" + std::to_string(state), {44, 44}, [state](Painter& _p) { PaintBall(_p, state); });
}

const Sprite* Dispenser(ArtLibrary& _art, int _state) {
  const int state = _state < 0 || _state > 2 ? 0 : _state;
  return _art.Draw("SeerDispenser" + std::to_string(state), kDispenserSize,
                   [state](Painter& _p) { PaintDispenser(_p, state); });
}

const Sprite* DispenserPricePlate(ArtLibrary& _art, bool _affordable) {
  return _art.Draw(_affordable ? "SeerPriceOn" : "SeerPriceOff", {72, 24}, [_affordable](Painter& _p) {
    // The radius is half of the plate's height of 22, which turns the short ends into half
    // circles.
    const Shape plate = Shape::RoundedRect({1, 1, 70, 22}, 11);
    _p.FillOutlined(plate, _affordable ? Paint::Vertical(1, 23, Color::Hex(0x3a2608), Color::Hex(0x6b4a12))
                                       : Paint::Vertical(1, 23, Color::Hex(0x2a2430), Color::Hex(0x4a4052)),
                    kOutline, 1.5f);
  });
}

// Shares its painter with MonitorsBase; only the height and the name differ.
const Sprite* SearchScreensBase(ArtLibrary& _art, bool _lit) {
  return _art.Draw(_lit ? "SeerScreensBaseOn" : "SeerScreensBaseOff", {540, 112},
                   [_lit](Painter& _p) { PaintBase(_p, _lit); });
}

const Sprite* MonitorsBase(ArtLibrary& _art, bool _lit) {
  return _art.Draw(_lit ? "SeerMonitorsBaseOn" : "SeerMonitorsBaseOff", {540, kSlotMonitorSize.y + 10.0f},
                   [_lit](Painter& _p) { PaintBase(_p, _lit); });
}

const Sprite* SearchScreenGlass(ArtLibrary& _art, int _state) {
  // Five states are accepted here, unlike the three of the ball and the dispenser.
  const int state = _state < 0 || _state > 4 ? 0 : _state;
  return _art.Draw("SeerScreen" + std::to_string(state), {74, 96},
                   [state](Painter& _p) { PaintScreenGlass(_p, state); });
}

const Sprite* SearchFill(ArtLibrary& _art, bool _done) {
  return _art.Draw(_done ? "SeerFillDone" : "SeerFillToDo", {60, 8}, [_done](Painter& _p) {
    // The bar fills its picture to the edges with no margin or outline, so the sprite's size is
    // exactly the visible bar.
    const Shape bar = Shape::RoundedRect({0, 0, 60, 8}, 4);
    _p.Fill(bar, _done ? Paint::Vertical(0, 8, kVision, kVisionLight) : Paint::Solid(Color::Hex(0x2a2238)));
  });
}

const Sprite* SearchGlow(ArtLibrary& _art) {
  return _art.Draw("SeerScreenGlow", {86, 108}, [](Painter& _p) {
    // Subtracting the inner rectangle leaves a band 4 units wide as the source of the glow, not a
    // filled card. The picture is 12 units larger than the screen each way, so when both are
    // centred the outer rectangle falls exactly on the edge of the screen's plate.
    _p.Shadow(Shape::Ring({43, 54}, 1, 1).Union(Shape::RoundedRect({8, 8, 70, 92}, 8)).Subtract(
                  Shape::RoundedRect({12, 12, 62, 84}, 6)),
              Color::Hex(0xffd45e, 0.9f), 5.0f);
    _p.Stroke(Shape::RoundedRect({8, 8, 70, 92}, 8), 2.0f, Color::Hex(0xfff0b0));
  });
}

const Sprite* AltarFullSign(ArtLibrary& _art) {
  return _art.Draw("SeerAltarFull", {24, 24}, [](Painter& _p) {
    _p.FillOutlined(Shape::Circle({12, 12}, 10), Paint::Solid(Color::Hex(0x8a0f22)), kOutline, 1.5f);
    _p.Fill(Shape::Line({6, 12}, {18, 12}, 3), Color::White());
  });
}

const Sprite* SlotMonitorFrame(ArtLibrary& _art, bool _lit) {
  return _art.Draw(_lit ? "SeerSlotOn" : "SeerSlotOff", kSlotMonitorSize, [_lit](Painter& _p) {
    Plate(_p, 7, kIron, _lit ? kIronLight : Color::Hex(0x2a2430), _lit ? kBrass : Color::Hex(0x4a4052));
    const Vector2 s = _p.Size();
    _p.Fill(Shape::RoundedRect({s.x * 0.5f - 18, 7, 36, s.y - 14}, 4), _lit ? Color::Hex(0x231a3e) : Color::Hex(0x0a0810));
  });
}

const Sprite* SlotMonitorOutline(ArtLibrary& _art) {
  return _art.Draw("SeerSlotOutline", kSlotMonitorSize + Vector2{6, 6}, [](Painter& _p) {
    const Vector2 s = _p.Size();
    _p.Shadow(Shape::RoundedRect({4, 4, s.x - 8, s.y - 8}, 8).Subtract(Shape::RoundedRect({7, 7, s.x - 14, s.y - 14}, 6)),
              kVisionLight, 3.0f);
    _p.Stroke(Shape::RoundedRect({4, 4, s.x - 8, s.y - 8}, 8), 1.5f, kVisionLight);
  });
}

// The static is computed from the frame number without randomness, so a frame looks the same
// whenever it is painted. Other frame numbers fall back to 0.
const Sprite* SlotMonitorStatic(ArtLibrary& _art, int _frame) {
  const int frame = _frame < 0 || _frame > 2 ? 0 : _frame;
  return _art.Draw("SeerSlotStatic" + std::to_string(frame), {30, 30}, [frame](Painter& _p) {
    for (int i = 0; i < 9; ++i) {
      // Steps of 7 modulo 24 give the nine dashes of a frame different heights between 3 and 26,
      // and the frame number shifts the pattern. For example, i = 2 in frame 1 gives y = 3 + 19 =
      // 22, x0 = 25 % 10 = 5 and a length of 24, so the dash ends at x = 29.
      const float y = 3.0f + static_cast<float>((i * 7 + frame * 5) % 24);
      const float x0 = static_cast<float>((i * 11 + frame * 3) % 10);
      _p.Fill(Shape::Line({x0, y}, {x0 + 14.0f + static_cast<float>(i % 3) * 5.0f, y}, 2), kVisionLight.WithAlpha(0.5f));
    }
  });
}

const Sprite* BoostFrame(ArtLibrary& _art) {
  return _art.Draw("BoostFrame", {216, 58}, [](Painter& _p) { Plate(_p, 12, kIron, kIronLight, kBrassLight); });
}

const Sprite* BoostBackground(ArtLibrary& _art) {
  return _art.Draw("BoostBackground", {208, 50}, [](Painter& _p) {
    _p.Fill(Shape::RoundedRect({0, 0, 208, 50}, 10), Paint::Vertical(0, 50, Color::Hex(0x120c1c), Color::Hex(0x281c3a)));
    // The bar's track, under the pointer and the zone.
    _p.FillOutlined(Shape::RoundedRect({3, 12, 202, 14}, 7), Paint::Vertical(12, 26, Color::Hex(0x0a0610), Color::Hex(0x2c2040)),
                    kBrass, 1.5f);
  });
}

const Sprite* BoostBar(ArtLibrary& _art) {
  return _art.Draw("BoostBar", {204, 14}, [](Painter& _p) {
    _p.FillOutlined(Shape::RoundedRect({1, 1, 202, 12}, 6), Paint::Vertical(1, 13, Color::Hex(0x0a0610), Color::Hex(0x2c2040)),
                    kBrass, 1.5f);
  });
}

const Sprite* BoostPointer(ArtLibrary& _art) {
  return _art.Draw("BoostPointer", {8, 24}, [](Painter& _p) {
    // The first point is the tip at the bottom, so the pointer points downwards and reaches its
    // full width of 8 at y = 6.
    _p.FillOutlined(Shape::Polygon({{4, 0}, {8, 6}, {6, 24}, {2, 24}, {0, 6}}), Paint::Solid(Color::Hex(0xfff0b0)), kOutline, 1.0f);
  });
}

const Sprite* BoostZone(ArtLibrary& _art) {
  return _art.Draw("BoostZone", {32, 14}, [](Painter& _p) {
    // The colour reaches both side edges, so the sprite's width is the zone's width. Above and
    // below, one unit is left free, matching the inset of the 14 unit tall bar.
    _p.Fill(Shape::RoundedRect({0, 1, 32, 12}, 4), Paint::Vertical(1, 13, Color::Hex(0x1f8a4a, 0.85f), Color::Hex(0x7cf0a0, 0.9f)));
  });
}

const Sprite* BoostMissMarker(ArtLibrary& _art) {
  return _art.Draw("BoostMiss", {32, 18}, [](Painter& _p) {
    // As wide as the zone but 4 units taller, and translucent, so what lies beneath still shows.
    _p.Fill(Shape::RoundedRect({0, 0, 32, 18}, 5), Color::Hex(0xc8102e, 0.75f));
  });
}

const Sprite* BoostVessel(ArtLibrary& _art, bool _lit) {
  return _art.Draw(_lit ? "BoostVesselOn" : "BoostVesselOff", {16, 16}, [_lit](Painter& _p) {
    if (_lit) _p.Shadow(Shape::Circle({8, 8}, 6), Color::Hex(0xffd45e), 3.0f);
    _p.FillOutlined(Shape::Circle({8, 8}, 6),
                    _lit ? Paint::Radial({7, 10}, 8, Color::Hex(0xfff6c8), Color::Hex(0xf0a020))
                         : Paint::Radial({7, 10}, 8, Color::Hex(0x4a4052), Color::Hex(0x1a1422)),
                    kOutline, 1.2f);
  });
}

const Sprite* BoostPipePicture(ArtLibrary& _art) {
  return _art.Draw("BoostPipe", {10, 40}, [](Painter& _p) {
    // The gradient runs across the pipe from left to right, which makes the upright strip look
    // round.
    _p.FillOutlined(Shape::RoundedRect({1, 0, 8, 40}, 3), Paint::Linear({1, 0}, {9, 0}, kBrass, kBrassLight), kOutline, 1.0f);
  });
}

const Sprite* BoostPipeLight(ArtLibrary& _art) {
  return _art.Draw("BoostPipeLight", {8, 8}, [](Painter& _p) {
    // The outer colour has zero opacity, so the light fades out towards its rim.
    _p.Fill(Shape::Circle({4, 4}, 3.5f), Paint::Radial({4, 4}, 4, Color::Hex(0xfffbe0), Color::Hex(0xffb020, 0.0f)));
  });
}

const Sprite* SeerSpark(ArtLibrary& _art) {
  return _art.Draw("SeerSpark", {16, 16}, [](Painter& _p) {
    // The gradient reaches zero opacity at radius 7, exactly where the four points end, so the
    // tips dissolve.
    _p.Fill(Shape::Star({8, 8}, 7, 2, 4), Paint::Radial({8, 8}, 7, Color::White(), kVisionLight.WithAlpha(0.0f)));
  });
}

const Sprite* ContractorWindow(ArtLibrary& _art) {
  return _art.Draw("ContractorWindow", {480, 620}, [](Painter& _p) {
    Plate(_p, 22, Color::Hex(0x1b1026), Color::Hex(0x3a2352), kBrass);
    // With y pointing up, this band from 560 to 604 lies at the top of the 620 unit tall window.
    _p.Fill(Shape::RoundedRect({20, 560, 440, 44}, 12), Color::Hex(0x120a1a, 0.8f));
  });
}

// Selection shows in three ways: a golden glow behind the card, a brighter top colour and a
// thicker brass outline in place of the dark one.
const Sprite* MinionButtonBG(ArtLibrary& _art, bool _selected) {
  return _art.Draw(_selected ? "MinionButtonSelected" : "MinionButtonUsable", {72, 80}, [_selected](Painter& _p) {
    const Shape card = Shape::RoundedRect({3, 3, 66, 74}, 10);
    if (_selected) _p.Shadow(card, Color::Hex(0xffd45e, 0.9f), 4.0f);
    _p.FillOutlined(card, Paint::Vertical(3, 77, Color::Hex(0x24163a), _selected ? Color::Hex(0x7a4fb8) : Color::Hex(0x41305a)),
                    _selected ? kBrassLight : kOutline, _selected ? 2.5f : 1.5f);
  });
}

const Sprite* SummonButton(ArtLibrary& _art) {
  return _art.Draw("ContractorSummon", kSummonButtonSize, [](Painter& _p) {
    const Vector2 s = _p.Size();
    const Shape b = Shape::RoundedRect({3, 3, s.x - 6, s.y - 6}, 24);
    _p.Shadow(b, Color::Black().WithAlpha(0.5f), 4.0f, {0, -2});
    _p.FillOutlined(b, Paint::Vertical(3, s.y - 3, Color::Hex(0x7a1a2e), Color::Hex(0xd0405a)), kOutline, 2.0f);
  });
}

const Sprite* ContractorTablePanel(ArtLibrary& _art) {
  return _art.Draw("ContractorTable", {430, 120}, [](Painter& _p) {
    _p.Fill(Shape::RoundedRect({0, 0, 430, 120}, 12), Color::Hex(0x0e0816, 0.7f));
  });
}

}  // namespace df
