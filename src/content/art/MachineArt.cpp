/*
 * Paints the pictures of three stage machines (0 fortune vault, 1 faith truck, 2 fear guillotine)
 * and of what belongs to them: crew, coins, flames, statues, icons, cooldown rings and the
 * sacrifice meter. A public function pins its numbers to the known range, builds a name from them
 * and hands the art library that name, a size and a painter. For the larger figures the painter
 * calls one of the Paint functions, which turn a state, a tilt or a lift into shapes laid from
 * back to front, so the order of the calls decides what covers what. Animations come back as
 * vectors of frames in playing order. Separately drawn pieces, such as the torch flames, the
 * priest and the loose blade, fit their machine through shared coordinates, so a number changed in
 * one place often has a partner elsewhere.
 */
#include "content/art/MachineArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/Palette.h"
#include "content/art/MinionFigure.h"

namespace df {

namespace machine_art {
namespace {

using minion_art::Pen;

const Color kInkM = palette::kInk;
const Color kIron = Color::Hex(0x4a5262), kIronDark = Color::Hex(0x22262e);
const Color kBrass = Color::Hex(0xd9a53a), kGoldM = Color::Hex(0xf6c640);
const Color kWood = Color::Hex(0x7a4a2a), kWoodDark = Color::Hex(0x4a2c18);
const Color kSteelM = Color::Hex(0xb8c2cc);
const Color kSkinM = Color::Hex(0xe9bf98);
// Heights grow upwards. The 12 units left under this line hold the claw feet's lower reach of the
// ground shadow: its ellipse goes 6 below the line and its softness a little further.
constexpr float kFloor = 12.0f;  ///< machines stand on this line

// Keeps point lists short and takes whole numbers as well as computed floats, which bare braces
// would refuse for an int variable.
Vector2 V(float _x, float _y) { return {_x, _y}; }

// Pins an id to a machine that exists: -3 becomes 0 and 7 becomes 2. Callers clamp before they
// build the name and pick the size, so that name, size and drawing agree on the same machine.
int ServantIn(int _id) { return std::clamp(_id, 0, 2); }

// Numbers other than 1 and 2 fall to the vault's gold, the same fallback that Sign uses, so shape
// and colour stay matched.
Color SignColor(int _id) {
  switch (_id) {
    case 1: return Color::Hex(0x8cc8ff);
    case 2: return Color::Hex(0xff3a4a);
    default: return palette::kGold;
  }
}

/// The sign of a machine: a coin (vault), a star in a halo (truck), a drop of blood (guillotine).
Shape Sign(int _id, Vector2 _c, float _r) {
  // The parts are fractions of _r, so the same sign serves on a statue plaque at 6.5 and on a
  // building site at 10. The size is nominal: the halo's outer edge lies at 1.03 of _r round a
  // centre raised by 0.1, so it tops out at 1.13 of _r.
  switch (_id) {
    case 1: return Shape::Star(_c, _r * 0.72f, _r * 0.3f, 5).Union(Shape::Ring(_c + Vector2{0.0f, _r * 0.1f}, _r * 0.95f, _r * 0.16f));
    // The drop is a circle set low and a triangle whose base lies inside it. With _r = 10 the
    // circle is centred 2.5 below _c with radius 6, and the tip is 10 above, so the drop runs from
    // -8.5 to +10.
    case 2: return Shape::Circle(_c + Vector2{0.0f, -_r * 0.25f}, _r * 0.6f).Union(Shape::Polygon({_c + Vector2{-_r * 0.52f, -_r * 0.05f}, _c + Vector2{0.0f, _r}, _c + Vector2{_r * 0.52f, -_r * 0.05f}}));
    default: return Shape::Ring(_c, _r * 0.78f, _r * 0.22f).Union(Shape::Star(_c, _r * 0.45f, _r * 0.2f, 5));
  }
}

// Has to be painted before the machine, or the dark ellipse would lie over its feet.
void GroundShadow(Painter& _p, Vector2 _c, float _rx, float _ry = 6.0f) {
  _p.Shadow(Shape::Ellipse(_c, {_rx, _ry}), Color::Black().WithAlpha(0.55f), 5.0f);
}

// Sets rivets round the edge of _r. _step is only a wish: the number of gaps is rounded down and
// the gaps are then stretched to fit the side exactly, so a rivet lands on both ends.
void Rivets(const Pen& _pen, Rect _r, float _step, float _size = 1.8f) {
  // At least one gap per side, because the count is a divisor below; a side shorter than _step
  // would otherwise give 0 / 0. The vault's 98 x 112 at step 14 gives 7 and 8 gaps, hence 30
  // rivets.
  const int nx = std::max(1, static_cast<int>(_r.width / _step)), ny = std::max(1, static_cast<int>(_r.height / _step));
  for (int i = 0; i <= nx; ++i) {
    const float x = _r.x + _r.width * static_cast<float>(i) / static_cast<float>(nx);
    for (const float y : {_r.y, _r.y + _r.height}) _pen.Part(Shape::Circle({x, y}, _size), Color::Hex(0x8a94a4), 0.7f);
  }
  // Starts at 1 and stops before ny because the loop above has already set the corner rivets.
  for (int j = 1; j < ny; ++j) {
    const float y = _r.y + _r.height * static_cast<float>(j) / static_cast<float>(ny);
    for (const float x : {_r.x, _r.x + _r.width}) _pen.Part(Shape::Circle({x, y}, _size), Color::Hex(0x8a94a4), 0.7f);
  }
}

void Smoke(Painter& _p, Vector2 _at, float _scale) {
  const Vector2 puffs[4] = {{0, 0}, {8, 10}, {-4, 20}, {6, 32}};
  for (int i = 0; i < 4; ++i) {
    const float r = (7.0f + 2.5f * static_cast<float>(i)) * _scale;
    _p.Fill(Shape::Circle(_at + puffs[i] * _scale, r), Color::Hex(0x4a4450, 0.55f - 0.1f * static_cast<float>(i)));
  }
}

// --- fortune vault -------------------------------------------------------------------------------

/// _state 0 standing, 1 open, 2 destroyed; _glint −1 none, else 0..1 across the door.
void PaintVault(Painter& _p, int _state, float _glint, float _tilt, Vector2 _shift, bool _popCoins) {
  // The shadow follows only half of the sideways shift, so a rattling vault seems to rock over its
  // spot and not to slide along with it.
  GroundShadow(_p, {85 + _shift.x * 0.5f, kFloor}, 68.0f);
  // The pen tilts about the middle of the floor line, so the foot of the vault stays nearly in
  // place while its top swings. Shapes that go straight to the painter need pen.T to follow that
  // movement.
  const Pen pen{_p, false, _tilt, {85, kFloor}, _shift};
  const bool broken = _state == 2;
  // The shades of the body and of the open door come from this colour, so darkening it here
  // darkens the wreck as a whole; the fallen door is shaded on its own below.
  const Color iron = broken ? Darker(kIron, 0.25f) : kIron;
  // Claw feet.
  for (const float x : {40.0f, 130.0f}) {
    pen.Part(Shape::Polygon({V(x - 10, kFloor), V(x + 10, kFloor), V(x + 7, kFloor + 12), V(x - 7, kFloor + 12)}).Offset(1.5f), kBrass, 1.4f);
  }
  // The body: a heavy iron box with a bevel, gold corner brackets and rivets.
  const Rect body{26, 22, 118, 130};
  pen.PartV(Shape::RoundedRect(body, 10.0f), Lighter(iron, 0.12f), Darker(iron, 0.45f), 2.2f);
  pen.p.Stroke(pen.T(Shape::RoundedRect({32, 28, 106, 118}, 7.0f)), 1.4f, Lighter(iron, 0.35f).WithAlpha(0.6f));
  for (const float sx : {0.0f, 1.0f}) {
    for (const float sy : {0.0f, 1.0f}) {
      // One L-shaped bracket is mirrored into four corners: x and y are the corner, 2 units inside
      // the body, and dx and dy point inwards. For the lower right corner x = 142, y = 24, dx = -1
      // and dy = 1, so the arms run left to x = 120 and up to y = 46.
      const float x = sx == 0.0f ? body.x + 2 : body.x + body.width - 2, y = sy == 0.0f ? body.y + 2 : body.y + body.height - 2;
      const float dx = sx == 0.0f ? 1.0f : -1.0f, dy = sy == 0.0f ? 1.0f : -1.0f;
      pen.Part(Shape::Polygon({V(x, y), V(x + dx * 22, y), V(x + dx * 22, y + dy * 6), V(x + dx * 6, y + dy * 6), V(x + dx * 6, y + dy * 22), V(x, y + dy * 22)}),
               kBrass, 1.2f);
    }
  }
  Rivets(pen, {36, 31, 98, 112}, 14.0f, 1.5f);
  // A coin slot on the top, with a gold lip.
  pen.Part(Shape::RoundedRect({64, 146, 42, 7}, 3.0f), kBrass, 1.2f);
  pen.Ink(Shape::RoundedRect({70, 148.5f, 30, 2.4f}, 1.2f));
  // The door.
  const Rect door{44, 38, 82, 98};
  // Only the standing vault has a closed door, so _glint has an effect in this branch alone; in
  // the other states it is ignored.
  if (_state == 0) {
    pen.PartV(Shape::RoundedRect(door, 6.0f), Lighter(iron, 0.05f), Darker(iron, 0.35f), 1.8f);
    pen.p.Stroke(pen.T(Shape::RoundedRect({48, 42, 74, 90}, 4.0f)), 1.2f, Darker(iron, 0.5f));
    for (const float y : {56.0f, 118.0f}) pen.Part(Shape::RoundedRect({38, y - 6, 10, 12}, 2.0f), Darker(kBrass, 0.1f), 1.1f);
    // The dial round a skull lock.
    const Vector2 c{85, 92};
    pen.Part(Shape::Circle(c, 25.0f), kBrass, 1.6f);
    pen.Part(Shape::Circle(c, 20.0f), kIronDark, 1.2f);
    for (int i = 0; i < 12; ++i) {
      // Twelve marks, 30 degrees apart. They run from radius 21.5 to 24 and so stay on the brass
      // rim that shows between the dark disc (20) and the dial's edge (25).
      const float a = static_cast<float>(i) * 30.0f * kDeg2Rad;
      const Vector2 d{std::cos(a), std::sin(a)};
      pen.Flat(Shape::Line(c + d * 21.5f, c + d * 24.0f, 1.3f), Darker(kBrass, 0.5f));
    }
    // The round cranium and the narrower jaw are joined before painting, so one outline runs round
    // both and no ink line crosses the face.
    const Shape skull = Shape::Circle(c + Vector2{0, 3}, 11.0f).Union(Shape::RoundedRect({c.x - 6.5f, c.y - 11.0f, 13.0f, 9.0f}, 2.5f));
    pen.Part(skull, Color::Hex(0xeae2cc), 1.3f);
    for (const float s : {-1.0f, 1.0f}) {
      // The order matters: the dark socket first, then the red glow in it, then the small bright
      // pupil on top.
      pen.Ink(Shape::Ellipse(c + Vector2{s * 4.2f, 3.5f}, {3.0f, 3.4f}));
      pen.Glow(Shape::Circle(c + Vector2{s * 4.2f, 3.5f}, 1.2f), Color::Hex(0xff4a3a, 0.9f), 2.0f);
      pen.Light(Shape::Circle(c + Vector2{s * 4.2f, 3.5f}, 1.0f), Color::Hex(0xff8a6a));
    }
    // The keyhole is the skull's mouth.
    pen.Ink(Shape::Circle(c + Vector2{0, -5.0f}, 2.0f).Union(Shape::Polygon({c + Vector2{-1.5f, -5.5f}, c + Vector2{1.5f, -5.5f}, c + Vector2{2.2f, -10.0f}, c + Vector2{-2.2f, -10.0f}})));
    // The handle: a three-spoked wheel.
    const Vector2 h{85, 54};
    for (int i = 0; i < 3; ++i) {
      // Spokes at 90, 210 and 330 degrees, so the first one points straight up. The hub is painted
      // after the loop to cover their inner ends.
      const float a = (90.0f + 120.0f * static_cast<float>(i)) * kDeg2Rad;
      pen.Part(Shape::Line(h, h + Vector2{std::cos(a), std::sin(a)} * 11.0f, 3.0f).Union(Shape::Circle(h + Vector2{std::cos(a), std::sin(a)} * 11.0f, 2.6f)), kBrass, 1.0f);
    }
    pen.Part(Shape::Circle(h, 4.0f), kBrass, 1.0f);
    if (_glint >= 0.0f) {
      // The band starts 20 units left of the door and travels the door's width plus 40, so x goes
      // from 24 at glint 0 to 146 at 1, where it is past the door. At 0.45 x is 78.9, near the
      // middle. The intersection cuts the slanted band off at the door's rounded edge.
      const float x = door.x - 20.0f + (door.width + 40.0f) * _glint;
      pen.Flat(Shape::Polygon({V(x, door.y), V(x + 10, door.y), V(x + 30, door.y + door.height), V(x + 20, door.y + door.height)}).Intersect(Shape::RoundedRect(door, 6.0f)),
               Color::White().WithAlpha(0.22f));
    }
  } else {
    // The open (or torn) doorway: a dark hollow, gold heaped inside when open.
    pen.Part(Shape::RoundedRect(door, 6.0f), Color::Hex(0x140e12), 1.8f);
    if (_state == 1) {
      pen.Glow(Shape::Ellipse({85, 60}, {34, 18}), Color::Hex(0xffc43a, 0.8f), 16.0f);
      for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 5 - row; ++i) {
          // Rows of 5, 4 and 3 coins. Each row is 9 higher and half a coin step (6.5) further
          // right, so its coins rest over the gaps below: the lowest starts at x = 58, the next at
          // 64.5, the last at 71.
          const Vector2 cc{58.0f + 13.0f * static_cast<float>(i) + 6.5f * static_cast<float>(row), 48.0f + 9.0f * static_cast<float>(row)};
          pen.Part(Shape::Ellipse(cc, {7.0f, 4.5f}), kGoldM, 0.9f);
        }
      }
      // The shelf's top edge is at y = 100, which is where the gold bars on the next line stand;
      // move both together.
      pen.Part(Shape::RoundedRect({48, 96, 74, 4}, 1.0f), Darker(iron, 0.2f), 1.0f);
      for (int i = 0; i < 4; ++i) pen.Part(Shape::RoundedRect({54.0f + 16.0f * static_cast<float>(i), 100, 10, 14}, 2.0f), kGoldM, 0.9f);  // gold bars
      // The door swung open to the left, seen edge on.
      pen.PartV(Shape::Polygon({V(44, 36), V(44, 138), V(12, 150), V(12, 26)}), Darker(iron, 0.1f), Darker(iron, 0.5f), 1.8f);
      pen.Part(Shape::Circle({28, 88}, 9.0f), kBrass, 1.2f);
    } else {
      // Torn off: the door lies on the ground, dented; cracks and smoke.
      pen.Ink(Shape::Polyline({V(30, 120), V(42, 110), V(38, 96)}, 1.6f), 0.9f);
      pen.Ink(Shape::Polyline({V(140, 60), V(128, 70), V(134, 84)}, 1.6f), 0.9f);
      // From here the wreckage goes to the painter directly, so the fallen door and the smoke
      // would stay put even if the body were tilted or shifted.
      _p.Fill(Shape::Polygon({V(100, 10), V(166, 16), V(160, 34), V(96, 26)}).Offset(1.0f), Darker(kIron, 0.35f));
      _p.Stroke(Shape::Polygon({V(100, 10), V(166, 16), V(160, 34), V(96, 26)}), 1.6f, kInkM);
      _p.Fill(Shape::Circle({130, 22}, 6.0f), Darker(kBrass, 0.3f));
      Smoke(_p, {70, 150}, 1.2f);
      Smoke(_p, {108, 146}, 0.9f);
    }
  }
  if (_popCoins) {
    for (int i = 0; i < 3; ++i) {
      // The coins hop above the slot at twice the body's sideways shift, so they seem to lag
      // behind the shaking. The middle one flies 8 higher than its neighbours.
      const float x = 62.0f + 22.0f * static_cast<float>(i) + _shift.x * 2.0f, y = 158.0f + (i == 1 ? 8.0f : 0.0f);
      Marks::Coin(_p, {x - 7, y - 7, 14, 14});
    }
  }
  // A tilt of exactly 0 marks a vault at rest. The comparison is exact on purpose: callers at rest
  // pass a literal 0, and the shaking frames use tilts of 2 and 3 degrees either way.
  if (_tilt != 0.0f) {
    // Rattle lines either side.
    for (const float s : {-1.0f, 1.0f}) {
      // The arcs' centres sit 10 units inwards from x, so the inner arc of radius 10 just reaches
      // x = 157 on the right and 13 on the left, and the outer one of radius 14 goes 4 further.
      const float x = 85.0f + s * 72.0f;
      for (int k = 0; k < 2; ++k) {
        _p.Fill(Shape::Arc({x - s * 10.0f, 100.0f - 24.0f * static_cast<float>(k)}, 10.0f + 4.0f * static_cast<float>(k), s > 0 ? -35.0f : 145.0f, s > 0 ? 35.0f : 215.0f, 2.0f),
                Color::White().WithAlpha(0.55f));
      }
    }
  }
}

// --- faith truck ---------------------------------------------------------------------------------

/// _state 0 idle, 1 active, 2 dead.
void PaintTruck(Painter& _p, int _state, float _lift, int _frame) {
  // Two pens split the truck: one carries the bouncing or slumping body, the other the wheels and
  // the sound waves. Parts of the body must go through the first or they would come loose from it
  // when _lift changes.
  GroundShadow(_p, {88, kFloor}, 78.0f);
  const bool dead = _state == 2;
  // The dead truck leans by 3.5 degrees about a point on the floor line; the living ones only move
  // up by _lift.
  const Pen body{_p, false, dead ? -3.5f : 0.0f, {90, kFloor}, {0.0f, _lift}};
  const Pen still{_p, false, 0.0f, {}, {}};
  const Color paint = dead ? Color::Hex(0x9a8e78) : Color::Hex(0xe0d4b4), stripe = Color::Hex(0x5a2a7a);
  // Exhaust pipe at the back.
  body.Part(Shape::RoundedRect({2, 28, 14, 5}, 2.0f), kIronDark, 1.0f);
  // Smoke knows nothing of the pen, so the lift is added by hand to keep the puffs at the pipe's
  // end. The second frame's cloud is larger, 0.65 against 0.5.
  if (_state == 1) Smoke(_p, {4, 36 + _lift}, 0.5f + 0.15f * static_cast<float>(_frame));
  // The box of the van and the cab.
  body.PartV(Shape::RoundedRect({12, 30, 114, 76}, 8.0f), paint, Darker(paint, 0.35f), 2.0f);
  body.PartV(Shape::Polygon({V(122, 30), V(158, 30), V(162, 56), V(148, 84), V(122, 86)}).Offset(3.0f), paint, Darker(paint, 0.35f), 2.0f);
  // The stripe is a plain bar cut to the joined outline of box and cab. Both outlines are repeated
  // here from the two calls above, so a change to the van's shape has to be made in both places.
  body.Flat(Shape::RoundedRect({14, 56, 146, 11}, 2.0f).Intersect(Shape::RoundedRect({12, 30, 114, 76}, 8.0f).Union(Shape::Polygon({V(122, 30), V(158, 30), V(162, 56), V(148, 84), V(122, 86)}).Offset(3.0f))),
            stripe);
  // Rust spots and a panel seam.
  for (const Vector2 r : {V(28, 40), V(98, 92), V(150, 40)}) body.Flat(Shape::Ellipse(r, {4.5f, 2.8f}), Color::Hex(0x8a4a22, 0.6f));
  body.Ink(Shape::Line({122, 34}, {122, 100}, 1.2f), 0.6f);
  // The holy sign on the side: a golden eye in a halo.
  const Vector2 eye{66, 78};
  body.Glow(Shape::Circle(eye, 15.0f), Color::Hex(0xffe27a, _state == 1 ? 0.8f : 0.35f), 6.0f);
  body.Part(Shape::Circle(eye, 15.0f), Color::Hex(0x3a1a4a), 1.4f);
  body.p.Stroke(body.T(Shape::Circle(eye, 12.5f)), 2.0f, kGoldM);
  body.Part(Shape::Ellipse(eye, {9.0f, 5.0f}), Color::Hex(0xfff4d8), 1.0f);
  body.Part(Shape::Circle(eye, 3.6f), Color::Hex(0x4a7ad8), 0.8f);
  body.Ink(Shape::Circle(eye, 1.6f));
  // Windscreen and door window.
  const Shape glass = Shape::Polygon({V(130, 62), V(150, 62), V(140, 80), V(130, 80)}).Offset(1.0f);
  body.p.Fill(body.T(glass), Paint::Linear({130, 80}, {150, 62}, Color::Hex(0xb8e4ff), Color::Hex(0x3a6a9a)));
  body.p.Stroke(body.T(glass), 1.4f, kInkM);
  if (dead) body.Ink(Shape::Polyline({V(134, 64), V(138, 72), V(136, 78)}, 1.0f).Union(Shape::Line({138, 72}, {146, 66}, 1.0f)));
  // Bumper and headlight.
  body.Part(Shape::RoundedRect({150, 26, 16, 8}, 3.0f), kSteelM, 1.2f);
  if (_state == 1) {
    // The beam ends at x = 170, the picture's right edge, and its colour has faded to nothing
    // there, so no hard cut shows. The fade runs along x only, so the vertical bounce of the body
    // does not disturb it.
    body.p.Fill(body.T(Shape::Polygon({V(160, 48), V(170, 32), V(170, 64)})), Paint::Linear({160, 48}, {170, 48}, Color::Hex(0xfff2b0, 0.7f), Color::Hex(0xfff2b0, 0.0f)));
    body.Glow(Shape::Circle({158, 46}, 5.0f), Color::Hex(0xfff2b0, 0.9f), 6.0f);
  }
  body.Part(Shape::Circle({158, 46}, 5.0f), _state == 1 ? Color::Hex(0xfff8d0) : Color::Hex(0xc8c0a0), 1.2f);
  // Roof rail with posts, the preacher's pulpit in the middle.
  body.Part(Shape::RoundedRect({16, 106, 104, 6}, 2.0f), kWoodDark, 1.2f);
  // The posts leave a gap between 44 and 92. Its middle is x = 68, the x that TruckPriestSpot
  // returns, so the posts stand clear on both sides of the preacher.
  for (const float x : {20.0f, 44.0f, 92.0f, 116.0f}) body.Part(Shape::RoundedRect({x - 1.8f, 106, 3.6f, 12}, 1.0f), kWood, 0.9f);
  body.Part(Shape::RoundedRect({18, 116, 100, 4}, 1.5f), kWood, 1.0f);
  // A loudspeaker horn on a pole at the front of the roof.
  const Vector2 horn{118, 136};
  body.Part(Shape::Line({114, 106}, {114, horn.y - 2}, 2.6f), kIronDark, 0.8f);
  body.Part(Shape::Polygon({horn + Vector2{-6, -4}, horn + Vector2{-6, 4}, horn + Vector2{12, 11}, horn + Vector2{12, -11}}).Offset(1.0f), kSteelM, 1.3f);
  if (_state == 1) {
    for (int k = 0; k < 2; ++k) {
      // The unlifted pen is used, so _lift is added by hand to keep the arcs level with the horn.
      // Radii are 6 and 12 in the first frame and 8 and 14 in the second, which reads as sound
      // spreading.
      still.Flat(Shape::Arc(horn + Vector2{14, _lift}, 6.0f + 6.0f * static_cast<float>(k) + 2.0f * static_cast<float>(_frame), -40, 40, 2.0f), Color::White().WithAlpha(0.7f));
    }
  }
  // Torches at the back corners of the roof (their flames are separate pictures).
  for (const float x : {22.0f, 96.0f}) {
    body.Part(Shape::Line({x, 112}, {x, 126}, 3.0f), kWoodDark, 0.9f);
    body.Part(Shape::RoundedRect({x - 3.5f, 124, 7, 6}, 1.5f), kIronDark, 0.9f);
  }
  // Wheels (they stay on the ground while the body bounces).
  for (const float x : {42.0f, 132.0f}) {
    const bool flat = dead && x > 100.0f;
    // Only the front wheel of a dead truck goes flat. The squashed tyre is 11 high from its centre
    // and the round one 15, and their centres differ by the same amount, so both touch the floor
    // line at y = 12.
    const Shape tyre = flat ? Shape::Ellipse({x, kFloor + 11.0f}, {16.0f, 11.0f}) : Shape::Circle({x, kFloor + 15.0f}, 15.0f);
    still.Part(tyre, Color::Hex(0x2a2428), 1.6f);
    // The hub follows the centre of whichever tyre was drawn; otherwise it would sit too high on
    // the flat one.
    const Vector2 hub{x, flat ? kFloor + 11.0f : kFloor + 15.0f};
    still.Part(Shape::Circle(hub, 7.5f), kSteelM, 1.2f);
    for (int i = 0; i < 5; ++i) {
      // Five bolts, 72 degrees apart. The second frame turns them by 36, half a spacing, so
      // alternating the two frames looks like a rolling wheel.
      const float a = (static_cast<float>(i) * 72.0f + static_cast<float>(_frame) * 36.0f) * kDeg2Rad;
      still.Ink(Shape::Circle(hub + Vector2{std::cos(a), std::sin(a)} * 4.5f, 1.0f), 0.8f);
    }
  }
  if (dead) {
    Smoke(_p, {140, 90}, 1.0f);
    Smoke(_p, {40, 112}, 0.8f);
  }
}

/// The preacher: _book 0 at the chest, 1 half raised, 2 high; _shout opens the mouth; _fall degrees.
void PaintPriest(Painter& _p, float _book, bool _shout, float _fall, float _lift, int _frame) {
  // The pivot is between the feet, so _fall topples the whole figure about its soles, while _lift
  // raises or sinks it without turning.
  const Pen pen{_p, false, _fall, {32, 2}, {0.0f, _lift}};
  const Color cassock = Color::Hex(0x1e1a26), book = Color::Hex(0xa8182a);
  pen.PartV(Shape::Polygon({V(22, 52), V(42, 52), V(47, 3), V(17, 3)}).Offset(2.5f), Color::Hex(0x3a3248), cassock, 1.6f);
  pen.Flat(Shape::Line({32, 50}, {32, 6}, 1.0f), Color::Hex(0x5a5068));
  for (int i = 0; i < 4; ++i) pen.Flat(Shape::Circle({32, 44.0f - 9.0f * static_cast<float>(i)}, 0.9f), Color::Hex(0x8a7ea0));
  // Head with white collar, grey side hair, stern brows.
  const Vector2 h{32, 63};
  pen.Part(Shape::RoundedRect({26, 51, 12, 4}, 1.5f), Color::Hex(0xf6f2ea), 1.0f);
  pen.Part(Shape::Circle(h, 10.0f), kSkinM, 1.5f);
  for (const float s : {-1.0f, 1.0f}) pen.Part(Shape::Ellipse(h + Vector2{s * 8.5f, 1.0f}, {2.8f, 4.5f}), Color::Hex(0xc8c4c0), 1.0f);
  for (const float s : {-1.0f, 1.0f}) {
    // The outer end of a brow decides the mood: at 3.0 it lies below the inner end (4.5), and
    // shouting raises it to 5.0, so the brows then slope down towards the nose.
    pen.Ink(Shape::Line(h + Vector2{s * 2.0f, 4.5f}, h + Vector2{s * 6.5f, 3.0f + (_shout ? 2.0f : 0.0f)}, 1.5f));
    pen.Ink(Shape::Circle(h + Vector2{s * 3.8f, 1.2f}, 1.3f));
  }
  if (_shout) {
    // The mouth opens a little wider in odd frames (3.2 against 2.6), so a shouting loop seems to
    // speak.
    pen.Part(Shape::Ellipse(h + Vector2{0, -4.5f}, {3.2f, 2.6f + 0.6f * static_cast<float>(_frame % 2)}), Color::Hex(0x4a1420), 1.0f);
  } else {
    pen.Ink(Shape::Line(h + Vector2{-3, -4.5f}, h + Vector2{3, -4.5f}, 1.3f));
  }
  // Arms: the right hand holds the red book (at the chest or raised), the left hand points.
  const Vector2 shoulderR{40, 48}, shoulderL{24, 48};
  const Vector2 low{36, 38}, high{47, 70};
  // The book slides on a straight line from the chest (36, 38) to high overhead (47, 70). _book is
  // clamped to 0..2 and halved, so 1 gives (41.5, 54) and 1.6 gives (44.8, 63.6).
  const Vector2 bookAt = low + (high - low) * (std::clamp(_book, 0.0f, 2.0f) * 0.5f);
  // Unlike the book, the left hand jumps between two places: from 1 upwards it points high, below
  // that it hangs. The calm frames, with 1.0 and 0.4, therefore show both.
  const Vector2 handL = _book >= 1.0f ? Vector2{10, 64} : Vector2{18, 34};
  pen.Part(Shape::Polyline({shoulderL, Vector2{(shoulderL.x + handL.x) * 0.5f - 3, (shoulderL.y + handL.y) * 0.5f}, handL}, 6.5f), cassock, 1.3f);
  pen.Part(Shape::Circle(handL, 3.0f), kSkinM, 1.0f);
  // The elbow is the midpoint of shoulder and hand pushed 4 units outwards, so the arm keeps a
  // bend wherever the book is. The other arm does the same with 3.
  pen.Part(Shape::Polyline({shoulderR, Vector2{(shoulderR.x + bookAt.x) * 0.5f + 4, (shoulderR.y + bookAt.y) * 0.5f}, bookAt}, 6.5f), cassock, 1.3f);
  const Shape tome = Shape::RoundedRect({bookAt.x - 7, bookAt.y - 5, 14, 13}, 1.5f);
  // The book lights up only above half a step, so the lowered calm frame at 0.4 stays dark. The
  // glow precedes the book so that it shows only round it.
  if (_book > 0.5f) pen.Glow(tome, Color::Hex(0xffe27a, 0.6f), 4.0f);
  pen.Part(tome, book, 1.2f);
  pen.Flat(Shape::RoundedRect({bookAt.x - 0.8f, bookAt.y - 3, 1.6f, 9}, 0.3f).Union(Shape::RoundedRect({bookAt.x - 3, bookAt.y + 2, 6, 1.6f}, 0.3f)), kGoldM);
  // Painted after the book, so the fingers lie over the cover and seem to hold it.
  pen.Part(Shape::Circle(bookAt + Vector2{-6, -2}, 3.0f), kSkinM, 1.0f);
  if (_shout) {
    for (int k = 0; k < 2; ++k) {
      const float r = 5.0f + 4.0f * static_cast<float>(k) + static_cast<float>(_frame % 2) * 2.0f;
      pen.Flat(Shape::Arc(h + Vector2{-10, -3}, r, 150, 210, 1.6f), Color::White().WithAlpha(0.75f));
    }
  }
}

// One flame in three frames. k shrinks the small flame about the bottom line y = 4, and the tables
// lean and stretch its tip per frame. _frame must not be negative, since its remainder indexes
// those tables.
void PaintFlame(Painter& _p, int _frame, bool _big) {
  const float k = _big ? 1.0f : 0.75f;
  const float sway[3] = {0.0f, 2.5f, -2.0f};
  const float tall[3] = {1.0f, 0.88f, 1.08f};
  const Vector2 base{14, 4};
  // The top is 4 plus the scaled height: the big flame's first frame reaches 42, its second 37.4,
  // and the small flame's first 32.5. The gradient further down ends at this same height, so the
  // tip keeps its deep orange at any size.
  const float top = 4.0f + 38.0f * k * tall[_frame % 3];
  // A round base with two tongues. The main one leans by the sway and the side one by the opposite
  // amount, so the flame flickers instead of swinging over as a whole.
  const Shape flame = Shape::Circle({14, 4 + 8 * k}, 8.0f * k)
                          .Union(Shape::Polygon({V(14 - 8 * k, 5 + 9 * k), V(14 + sway[_frame % 3], top), V(14 + 8 * k, 5 + 9 * k)}))
                          .Union(Shape::Polygon({V(14 - 7 * k, 8), V(8 - sway[_frame % 3], 4 + 24 * k), V(14, 10)}));
  _p.Shadow(flame, Color::Hex(0xff7a20, _big ? 0.75f : 0.55f), 4.0f);
  _p.Fill(flame, Paint::Vertical(base.y, top, Color::Hex(0xffe9a0), Color::Hex(0xff4a10)));
  _p.Fill(Shape::Circle({14, 4 + 6 * k}, 4.5f * k).Union(Shape::Polygon({V(14 - 4 * k, 5 + 7 * k), V(14 + sway[_frame % 3] * 0.5f, 4 + 20 * k), V(14 + 4 * k, 5 + 7 * k)})),
          Color::Hex(0xfffbe0, 0.9f));
  if (_big) {
    // Two sparks swap heights between 30 and 36 from frame to frame: (i + _frame) % 2 puts the
    // left one low and the right one high in frame 0, and the reverse in frame 1.
    for (int i = 0; i < 2; ++i) _p.Fill(Shape::Circle({8.0f + 12.0f * static_cast<float>(i) + sway[_frame % 3], 30.0f + 6.0f * static_cast<float>((i + _frame) % 2)}, 1.2f), Color::Hex(0xfff2b0));
  }
}

// --- fear guillotine -----------------------------------------------------------------------------

/// The blade with its left edge at _x (the guillotine's is at 55) and its lowest point at _y.
Shape BladeShape(float _x, float _y) {
  // The cutting edge slants; a heavy iron weight rides on top.
  return Shape::Polygon({V(_x, _y), V(_x + 60, _y + 16), V(_x + 60, _y + 36), V(_x, _y + 36)});
}

// Draws the blade and the iron weight on it, 46 units from the lowest point to the top of the
// weight. That 46 returns as the height of the loose blade's picture and as the rope's lower end
// in PaintGuillotine.
void PaintBlade(const Pen& _pen, float _x, float _y, bool _bloody) {
  const Shape blade = BladeShape(_x, _y);
  _pen.p.Fill(_pen.T(blade), Paint::Linear({_x, _y + 36}, {_x + 60, _y}, {{0.0f, Color::Hex(0xeef4fa)}, {0.5f, kSteelM}, {1.0f, Color::Hex(0x6a7480)}}));
  _pen.p.Stroke(_pen.T(blade), 1.6f, kInkM);
  _pen.Flat(Shape::Line({_x + 2, _y + 2.5f}, {_x + 58, _y + 17.5f}, 1.6f), Color::White().WithAlpha(0.85f));
  _pen.Part(Shape::RoundedRect({_x - 2, _y + 34, 64, 12}, 2.0f), kIronDark, 1.4f);
  for (const float dx : {5.0f, 55.0f}) _pen.Part(Shape::Circle({_x + dx, _y + 40}, 1.8f), kSteelM, 0.6f);
  if (_bloody) {
    _pen.Flat(Shape::Polygon({V(_x, _y), V(_x + 60, _y + 16), V(_x + 60, _y + 24), V(_x + 45, _y + 18), V(_x + 35, _y + 22), V(_x + 19, _y + 10),
                              V(_x + 7, _y + 12), V(_x, _y + 6)}),
              Color::Hex(0xb8101e));
    // The blade's edge climbs 16 over 60 units, about 0.27 per unit, so dx * 0.27 follows it and
    // both drops hang 4 below the steel: the first at about _y, the second 7 above that.
    for (const float dx : {15.0f, 41.0f}) _pen.Flat(Shape::Circle({_x + dx, _y + dx * 0.27f - 4.0f}, 2.2f), Color::Hex(0xb8101e));
  }
}

/// _bladeY: bottom of the blade (high 132, low 66; 0 none); _closed adds chains; _bloody, blood.
void PaintGuillotine(Painter& _p, float _bladeY, bool _closed, bool _bloody, bool _falling) {
  // Painted from back to front: scaffold, posts, crossbar, lunette, rope, blade, then chains and
  // blood. The blade has to follow the posts and the lunette, because it passes in front of them.
  GroundShadow(_p, {85, kFloor}, 72.0f);
  const Pen pen{_p, false, 0.0f, {}, {}};
  // A wooden scaffold base with planks and a step.
  pen.PartV(Shape::RoundedRect({18, kFloor, 134, 26}, 3.0f), kWood, kWoodDark, 1.8f);
  for (const float x : {52.0f, 85.0f, 118.0f}) pen.Ink(Shape::Line({x, kFloor + 2}, {x, kFloor + 24}, 1.0f), 0.5f);
  pen.Part(Shape::RoundedRect({14, kFloor + 24, 142, 6}, 2.0f), Lighter(kWood, 0.1f), 1.4f);
  // Two tall posts with grooves for the blade.
  for (const float x : {38.0f, 118.0f}) {
    pen.PartV(Shape::RoundedRect({x, 40, 14, 148}, 2.0f), Lighter(kWood, 0.1f), kWoodDark, 1.8f);
    // The groove lies on the side facing the blade: 12 units into the left post (x = 50) and 2
    // into the right one (x = 120).
    pen.Ink(Shape::Line({x + (x < 85 ? 12.0f : 2.0f), 64}, {x + (x < 85 ? 12.0f : 2.0f), 182}, 1.4f), 0.7f);
  }
  // The crossbar with a skull on top.
  pen.PartV(Shape::RoundedRect({28, 182, 114, 13}, 3.0f), Lighter(kWood, 0.12f), kWoodDark, 1.8f);
  Marks::Skull(_p, {74, 180, 22, 22});
  // The lunette: two boards with a round hole for the neck.
  pen.PartV(Shape::RoundedRect({52, 42, 66, 24}, 2.0f).Subtract(Shape::Circle({85, 54}, 9.0f)), Lighter(kWood, 0.05f), kWoodDark, 1.6f);
  pen.Ink(Shape::Line({52, 54}, {76, 54}, 1.2f), 0.7f);
  pen.Ink(Shape::Line({94, 54}, {118, 54}, 1.2f), 0.7f);
  pen.Flat(Shape::Circle({85, 54}, 9.0f), Color::Hex(0x120a0e));
  // The rope over a pulley down to a cleat on the right post.
  pen.Part(Shape::Circle({85, 176}, 4.5f), kIronDark, 1.0f);
  // A _bladeY of 0 drops both the hanging rope and the blade but keeps the length over the pulley
  // to the cleat. GuillotineBack relies on this to get a frame into which a separate blade fits.
  if (_bladeY > 0.0f) pen.Flat(Shape::Line({85, _bladeY + 46}, {85, 176}, 1.6f), Color::Hex(0xc8a870));
  pen.Flat(Shape::Polyline({V(89, 177), V(132, 177), V(132, 84)}, 1.6f), Color::Hex(0xc8a870));
  pen.Part(Shape::RoundedRect({128, 80, 9, 5}, 1.5f), kIronDark, 0.8f);
  if (_falling) {
    // The streaks start 52 above the blade's lowest point, 6 clear of the weight's top at 46, so
    // they trail behind the fall.
    for (const float x : {64.0f, 85.0f, 106.0f}) pen.Flat(Shape::Line({x, _bladeY + 52}, {x, _bladeY + 80}, 1.6f), Color::White().WithAlpha(0.6f));
  }
  if (_bladeY > 0.0f) PaintBlade(pen, 55.0f, _bladeY, _bloody);
  if (_closed) {
    // Chains across the posts, locked.
    for (int i = 0; i < 7; ++i) {
      const float x = 46.0f + 13.0f * static_cast<float>(i);
      // Seven links, 13 apart, sagging by half a sine wave: the end links are at y = 120 and the
      // middle one, at x = 85, at 112. The padlock hangs right below that lowest link.
      pen.p.Stroke(Shape::Ellipse({x, 120.0f - std::sin(static_cast<float>(i) / 6.0f * kPi) * 8.0f}, {6.0f, 3.0f}), 2.0f, Color::Hex(0x8a94a4));
    }
    pen.Part(Shape::RoundedRect({79, 100, 12, 10}, 2.0f), kBrass, 1.1f);
    pen.p.Stroke(Shape::Arc({85, 110}, 4.0f, 0, 180, 2.0f), 2.0f, Color::Hex(0x8a94a4));
  }
  if (_bloody) {
    pen.Flat(Shape::Ellipse({85, kFloor + 29}, {22, 3.5f}), Color::Hex(0x8a0a14));
    // The drops are tied to _bladeY and move with the blade, while the pool above stays on the
    // scaffold.
    for (const float x : {70.0f, 92.0f}) Marks::Drop(_p, {x - 4, _bladeY - 16, 8, 11}, Color::Hex(0xc8102e));
  }
}

/// Executioner: _pull 0 none (axe on the shoulder), 1..3 hands high to low; _kneel defeated.
void PaintExecutioner(Painter& _p, int _pull, bool _kneel, float _lift) {
  GroundShadow(_p, {40, 4}, 26.0f, 4.0f);
  const Pen pen{_p, false, 0.0f, {}, {0.0f, _lift}};
  // Kneeling lowers the body by 22. Belly, belt, hood and arms are measured from by, which takes
  // this drop, so only the legs need a drawing of their own.
  const float drop = _kneel ? 22.0f : 0.0f;
  const Color hood = Color::Hex(0x16121a), leather = Color::Hex(0x3a2418), skin = Color::Hex(0xd8a888);
  if (_kneel) {
    pen.Part(Shape::RoundedRect({20, 4, 40, 16}, 6.0f), Color::Hex(0x2a2230), 1.6f);  // knees on the ground
    // The axe dropped beside him.
    pen.Part(Shape::Line({58, 6}, {78, 14}, 3.0f), kWood, 1.0f);
    pen.Part(Shape::Polygon({V(70, 4), V(80, 22), V(78, 8)}).Offset(2.0f), kSteelM, 1.2f);
  } else {
    for (const float x : {30.0f, 50.0f}) {
      pen.Part(Shape::RoundedRect({x - 6, 8, 12, 34}, 4.0f), Color::Hex(0x2a2230), 1.5f);
      pen.Part(Shape::RoundedRect({x - 8, 3, 16, 9}, 3.0f), leather, 1.3f);
    }
  }
  // A broad bare belly and chest, a leather belt with a skull buckle.
  const float by = 40.0f - drop;
  pen.Part(Shape::Ellipse({40, by + 16}, {21.0f, 22.0f}), skin, 1.8f);
  pen.Flat(Shape::Ellipse({40, by + 28}, {3.5f, 2.0f}), Darker(skin, 0.25f));
  pen.Part(Shape::RoundedRect({19, by - 2, 42, 9}, 3.0f), leather, 1.3f);
  pen.Part(Shape::Circle({40, by + 2.5f}, 4.0f), kSteelM, 1.0f);
  pen.Ink(Shape::Circle({38.5f, by + 3}, 0.8f));
  pen.Ink(Shape::Circle({41.5f, by + 3}, 0.8f));
  // The black hood, pointed, with eye holes.
  const Vector2 h{40, by + 46};
  // Head, pointed tip and the wide collar are joined into one shape so that the hood has a single
  // outline.
  const Shape hoodShape = Shape::Circle(h, 12.0f).Union(Shape::Polygon({h + Vector2{-10, 4}, h + Vector2{0, 24}, h + Vector2{10, 4}})).Union(Shape::Ellipse(h + Vector2{0, -9}, {14, 5}));
  pen.Part(hoodShape, hood, 1.6f);
  for (const float s : {-1.0f, 1.0f}) {
    pen.Flat(Shape::Ellipse(h + Vector2{s * 4.5f, 1.0f}, {3.2f, 2.2f}), Color::Hex(0x0a0608));
    pen.Glow(Shape::Circle(h + Vector2{s * 4.5f, 1.0f}, 1.2f), Color::Hex(0xff3a2a, 0.9f), 2.0f);
    pen.Light(Shape::Circle(h + Vector2{s * 4.5f, 1.0f}, 1.1f), Color::Hex(0xffb0a0));
  }
  // Arms.
  const Vector2 sl{22, by + 30}, sr{58, by + 30};
  // The arms come in three sets: pulling, kneeling, or resting with the axe. Kneeling wins over
  // _pull, so a defeated figure holds no rope even if a pull step is passed.
  if (_pull > 0 && !_kneel) {
    // The hands sink 14 per step. Standing, with by = 40, they are at 104, 90 and 76 for steps 1,
    // 2 and 3.
    const float hy = by + 64.0f - 14.0f * static_cast<float>(_pull - 1);
    // The rope runs from the picture's upper edge to 10 below the upper hand. The other hand grips
    // 7 lower, so both lie on it, and being painted later they cover it.
    pen.Flat(Shape::Line({40, 120}, {40, hy - 10}, 1.8f), Color::Hex(0xc8a870));  // the rope
    for (const Vector2 s : {sl, sr}) {
      const Vector2 hand{40.0f + (s.x < 40 ? -3.0f : 3.0f), hy - (s.x < 40 ? 0.0f : 7.0f)};
      // Shoulders left of the body's middle, x = 40, bend their elbow to the left and the others
      // to the right, so one loop serves both arms.
      pen.Part(Shape::Polyline({s, Vector2{s.x + (s.x < 40 ? -6.0f : 6.0f), (s.y + hand.y) * 0.5f}, hand}, 9.0f), skin, 1.5f);
      pen.Part(Shape::Circle(hand, 4.5f), leather, 1.2f);
    }
  } else if (_kneel) {
    for (const Vector2 s : {sl, sr}) {
      const Vector2 hand{s.x + (s.x < 40 ? -4.0f : 4.0f), by + 4};
      pen.Part(Shape::Polyline({s, hand}, 9.0f), skin, 1.5f);
      pen.Part(Shape::Circle(hand, 4.5f), leather, 1.2f);
    }
  } else {
    // The great axe on the right shoulder.
    const Vector2 hr{62, by + 12}, top{58, by + 66};
    pen.Part(Shape::Polyline({sl, Vector2{14, by + 16}, Vector2{18, by + 4}}, 9.0f), skin, 1.5f);
    pen.Part(Shape::Circle({18, by + 4}, 4.5f), leather, 1.2f);
    pen.Part(Shape::Line(hr + Vector2{0, -6}, top + Vector2{0, 4}, 3.6f), kWood, 1.1f);
    // A broad bearded axe head: a curved edge on the left, a socket on the haft.
    const Shape head = Shape::Polygon({top + Vector2{2, 6}, top + Vector2{-6, 8}, top + Vector2{-14, 14}, top + Vector2{-19, 6},
                                       top + Vector2{-20, -4}, top + Vector2{-16, -12}, top + Vector2{-8, -6}, top + Vector2{2, -4}})
                           .Offset(1.0f);
    pen.p.Fill(pen.T(head), Paint::Linear(top + Vector2{-20, 10}, top + Vector2{2, -8}, Color::Hex(0xeef4fa), Color::Hex(0x6a7480)));
    pen.p.Stroke(pen.T(head), 1.5f, kInkM);
    // The bright line follows the curved cutting edge slightly inside it, point for point;
    // reshaping the axe head means moving these points too.
    pen.Flat(Shape::Polyline({top + Vector2{-13, 12.5f}, top + Vector2{-18.5f, 5}, top + Vector2{-19, -4}, top + Vector2{-15.5f, -10.5f}}, 1.4f), Color::White().WithAlpha(0.8f));
    // The right arm and its fist come after the haft and the head so that the hand closes over the
    // wood.
    pen.Part(Shape::Polyline({sr, Vector2{66, by + 22}, hr}, 9.0f), skin, 1.5f);
    pen.Part(Shape::Circle(hr, 4.5f), leather, 1.2f);
  }
}

// The head stands still in all three frames and only the wisp wags. _frame must not be negative,
// as it indexes the wag table through a remainder.
void PaintFlyingSoul(Painter& _p, int _frame) {
  const float wag[3] = {0.0f, 3.0f, -3.0f};
  const Vector2 c{25, 25};
  // A round ghostly head trailing a tapering wisp down to the left.
  const Shape soul = Shape::Circle(c, 9.0f)
                         .Union(Shape::Polygon({c + Vector2{-6.5f, 6.5f}, V(14, 12 + wag[_frame % 3]), V(6, 6 + wag[_frame % 3] * 0.4f), V(10, 11), c + Vector2{6.5f, -6.5f}}).Offset(1.0f));
  _p.Shadow(soul, Color::Hex(0xff5a6a, 0.7f), 4.0f);
  _p.Fill(soul, Paint::Radial(c, 20.0f, {{0.0f, Color::Hex(0xfff4f4)}, {0.5f, Color::Hex(0xff9aa8, 0.9f)}, {1.0f, Color::Hex(0xff3a4a, 0.3f)}}));
  // The eyes and the mouth are moved 1 unit to the right, away from the tail, so the soul seems to
  // look where it flies.
  for (const float s : {-1.0f, 1.0f}) _p.Fill(Shape::Ellipse(c + Vector2{s * 3.2f + 1.0f, 1.5f}, {1.6f, 2.4f}), Color::Hex(0x4a0a14));
  _p.Fill(Shape::Ellipse(c + Vector2{1.0f, -3.5f}, {1.8f, 1.4f}), Color::Hex(0x4a0a14));
}

// --- statues -------------------------------------------------------------------------------------

/// Stone, bronze or gold by level.
Color StatueMaterial(int _level) {
  switch (_level) {
    case 2: return Color::Hex(0xc0803a);
    case 3: return Color::Hex(0xf6c640);
    default: return Color::Hex(0x9a94a0);
  }
}

// Level 0 or less gives the ruined plinth and level 1 to 3 a statue in stone, bronze or gold. The
// servant chooses the figure, the level its material, size and extra parts. _affordable only
// lightens the metal here; the glow round it is added by StatuePicture.
void PaintStatue(Painter& _p, int _id, int _level, bool _affordable) {
  GroundShadow(_p, {48, 6}, 38.0f, 4.0f);
  const Pen pen{_p, false, 0.0f, {}, {}};
  const Color stone = Color::Hex(0x5a5266);
  // The plinth: a stepped base with the machine's sign on a plaque.
  pen.PartV(Shape::RoundedRect({12, 4, 72, 12}, 2.0f), Lighter(stone, 0.1f), Darker(stone, 0.35f), 1.6f);
  if (_level <= 0) {
    // A broken plinth: its top snapped off, rubble round it.
    pen.PartV(Shape::Polygon({V(20, 16), V(76, 16), V(76, 40), V(62, 46), V(52, 38), V(40, 50), V(20, 44)}), stone, Darker(stone, 0.35f), 1.6f);
    pen.Ink(Shape::Polyline({V(40, 48), V(44, 36), V(38, 26), V(44, 18)}, 1.2f), 0.8f);
    // The stones' turn is computed from their own x, so the pieces of rubble differ from one
    // another yet come out the same at each painting.
    for (const Vector2 r : {V(8, 6), V(86, 8), V(80, 4)}) pen.Part(Shape::RegularPolygon(r, 4.0f, 5, r.x * 7.0f), stone, 1.0f);
    _p.Fill(Sign(_id, {48, 28}, 7.0f), SignColor(_id).WithAlpha(0.35f));
    // Leaves before the material is looked up, so a ruined plinth gets no plaque and no figure.
    return;
  }
  pen.PartV(Shape::RoundedRect({20, 16, 56, 30}, 2.0f), stone, Darker(stone, 0.35f), 1.6f);
  pen.PartV(Shape::RoundedRect({16, 44, 64, 7}, 2.0f), Lighter(stone, 0.15f), stone, 1.4f);
  const Color plaque = StatueMaterial(_level);
  pen.Part(Shape::RoundedRect({34, 22, 28, 18}, 3.0f), Darker(plaque, 0.2f), 1.2f);
  _p.Fill(Sign(_id, {48, 31}, 6.5f), Lighter(SignColor(_id), 0.2f));
  const Color m = _affordable ? Lighter(plaque, 0.2f) : plaque;
  // 1.0, 1.14 and 1.28 for levels 1, 2 and 3.
  const float grow = 1.0f + 0.14f * static_cast<float>(_level - 1);
  if (_level == 3) pen.Glow(Shape::Circle({48, 88}, 30.0f), Color::Hex(0xffe27a, 0.35f), 16.0f);
  if (_id == 0) {
    // Fortune: a stack of coins under a great standing coin stamped with a skull.
    for (int i = 0; i < 3; ++i) pen.Part(Shape::Ellipse({48, 55.0f + 5.0f * static_cast<float>(i)}, {18.0f, 4.5f}), Darker(m, 0.1f), 1.2f);
    // The centre rises by as much as the radius grows, so the coin's lowest point stays at y = 68
    // at every level. The stack under it reaches 69.5, so the coin stands slightly sunk into the
    // pile.
    const Vector2 c{48, 68 + 16 * grow};
    if (_level >= 2) {
      for (const float s : {-1.0f, 1.0f}) {
        // The wings are painted ahead of the coin so that their inner ends vanish behind it.
        pen.Part(Shape::Polygon({c + Vector2{s * 10, 4}, c + Vector2{s * 38 * grow, 22}, c + Vector2{s * 34 * grow, 6}, c + Vector2{s * 30 * grow, -6}, c + Vector2{s * 10, -6}}).Offset(1.0f),
                 Lighter(m, 0.1f), 1.3f);
      }
    }
    pen.Part(Shape::Circle(c, 16.0f * grow), m, 1.6f);
    pen.p.Stroke(Shape::Circle(c, 12.5f * grow), 1.4f, Darker(m, 0.35f));
    pen.Flat(Shape::Circle(c + Vector2{0, 2}, 6.0f * grow).Union(Shape::RoundedRect({c.x - 3.5f * grow, c.y - 6 * grow, 7 * grow, 5 * grow}, 1.5f)), Darker(m, 0.4f));
    if (_level == 3) {
      // The crown does not scale because it belongs to level 3 alone. There the coin's radius is
      // 20.5 and the crown's base is 17 above the centre, so it sits over the rim without a gap.
      pen.Part(Shape::Polygon({c + Vector2{-10, 17}, c + Vector2{10, 17}, c + Vector2{12, 30}, c + Vector2{5, 24}, c + Vector2{0, 32}, c + Vector2{-5, 24}, c + Vector2{-12, 30}}), kGoldM, 1.2f);
      pen.Part(Shape::Circle(c + Vector2{0, 22}, 2.2f), Color::Hex(0xd8204a), 0.8f);
    }
  } else if (_id == 1) {
    // Faith: a hooded figure at prayer; a halo from bronze on, wings in gold.
    const float top = 52.0f + 50.0f * grow;
    if (_level == 3) {
      for (const float s : {-1.0f, 1.0f}) {
        pen.Part(Shape::Polygon({V(48 + s * 8, 88), V(48 + s * 40, 118), V(48 + s * 36, 96), V(48 + s * 30, 80), V(48 + s * 10, 72)}).Offset(1.0f), Lighter(m, 0.15f), 1.3f);
      }
    }
    pen.PartV(Shape::Polygon({V(34, 51), V(62, 51), V(56, top - 22), V(40, top - 22)}).Offset(3.0f), Lighter(m, 0.1f), Darker(m, 0.3f), 1.6f);
    pen.Part(Shape::Circle({48, top - 12}, 11.0f).Union(Shape::Polygon({V(38, top - 8), V(48, top + 4), V(58, top - 8)})), m, 1.6f);
    pen.Flat(Shape::Ellipse({48, top - 14}, {6.5f, 7.0f}), Darker(m, 0.55f));
    pen.Part(Shape::Ellipse({48, top - 32}, {4.0f, 7.0f}), Lighter(m, 0.1f), 1.2f);  // hands together
    if (_level >= 2) {
      pen.Glow(Shape::Ring({48, top + 4}, 10.0f, 2.0f), Color::Hex(0xfff2b0, 0.6f), 3.0f);
      pen.p.Stroke(Shape::Ellipse({48, top + 6}, {11.0f, 3.5f}), 2.4f, Lighter(m, 0.4f));
    }
  } else {
    // Fear: a skull on a short column; horns from bronze on; gold with ruby eyes at the top.
    pen.PartV(Shape::RoundedRect({38, 51, 20, 22}, 2.0f), Lighter(m, 0.05f), Darker(m, 0.35f), 1.4f);
    const Vector2 c{48, 78 + 14 * grow};
    if (_level >= 2) {
      for (const float s : {-1.0f, 1.0f}) {
        // Horns are painted first and the skull over their roots, so they seem to grow out of it.
        pen.Part(Shape::Polygon({c + Vector2{s * 10, 6}, c + Vector2{s * 30 * grow, 26 * grow}, c + Vector2{s * 14, 12}}).Offset(1.5f), Lighter(m, 0.2f), 1.3f);
      }
    }
    const Shape skull = Shape::Circle(c + Vector2{0, 3}, 15.0f * grow).Union(Shape::RoundedRect({c.x - 9 * grow, c.y - 14 * grow, 18 * grow, 12 * grow}, 3.0f));
    pen.Part(skull, m, 1.6f);
    for (const float s : {-1.0f, 1.0f}) {
      const Vector2 e = c + Vector2{s * 6.0f * grow, 3.0f};
      pen.Flat(Shape::Ellipse(e, {4.2f * grow, 4.8f * grow}), Color::Hex(0x1a0a12));
      if (_level == 3) {
        pen.Glow(Shape::Circle(e, 2.4f), Color::Hex(0xff2a3a, 0.9f), 3.0f);
        pen.Light(Shape::Circle(e, 2.4f), Color::Hex(0xff4a5a));
      }
    }
    pen.Flat(Shape::Polygon({c + Vector2{0, -2}, c + Vector2{-2.5f, -7}, c + Vector2{2.5f, -7}}), Color::Hex(0x1a0a12));
    // Three short lines on the jaw split it into teeth. They scale with the jaw, whose lower edge
    // is 14 * grow below the centre, and stop 1 * grow short of it.
    for (const float dx : {-4.5f, 0.0f, 4.5f}) pen.Ink(Shape::Line(c + Vector2{dx * grow, -9 * grow}, c + Vector2{dx * grow, -13 * grow}, 1.2f), 0.8f);
  }
  if (_level == 3) {
    for (const Vector2 s : {V(20, 110), V(78, 124), V(70, 70)}) _p.Fill(Shape::Star(s, 5.0f, 1.3f, 4), Color::Hex(0xfff6c8));
  }
}

}  // namespace
}  // namespace machine_art

using namespace machine_art;

namespace {

// Builds the names under which the pictures are drawn. The dot keeps the two numbers apart: 1 and
// 12 give "1.12", while 11 and 2 give "11.2". Anything that changes a picture has to be in its
// name, or two different pictures would share one.
std::string MachineName(const char* _what, int _a, int _b = 0) { return std::string(_what) + std::to_string(_a) + "." + std::to_string(_b); }

}  // namespace

// --- fortune vault -------------------------------------------------------------------------------

std::vector<const Sprite*> VaultFrames(ArtLibrary& _art, VaultPose _pose) {
  const Vector2 size = MachineSize(0);
  std::vector<const Sprite*> frames;
  switch (_pose) {
    case VaultPose::Shaking:
      for (int f = 0; f < 4; ++f) {
        // Being static, the table can be read inside the painter without a capture, while f is
        // copied so that the painter keeps its own frame number after the loop moves on.
        static const float kTilt[4] = {-3.0f, 2.0f, 3.0f, -2.0f};
        frames.push_back(_art.Draw(MachineName("VaultShake", f), size, [f](Painter& _p) {
          // Even frames hop up by 2 and odd ones land and throw coins. Frame 0 tilts by -3 and
          // shifts by (-2.1, 2); frame 1 tilts by 2, shifts by (1.4, 0) and shows the coins.
          PaintVault(_p, 0, -1.0f, kTilt[f], {kTilt[f] * 0.7f, f % 2 == 0 ? 2.0f : 0.0f}, f % 2 == 1);
        }));
      }
      break;
    case VaultPose::Open:
      for (int f = 0; f < 2; ++f) {
        frames.push_back(_art.Draw(MachineName("VaultOpen", f), size, [f](Painter& _p) {
          PaintVault(_p, 1, -1.0f, 0.0f, {}, false);
          if (f == 1) {
            for (const Vector2 s : {V(70, 120), V(102, 72), V(82, 60)}) _p.Fill(Shape::Star(s, 5.5f, 1.2f, 4), Color::Hex(0xfffbe0));
          }
        }));
      }
      break;
    case VaultPose::Destroyed:
      frames.push_back(_art.Draw("VaultDestroyed", size, [](Painter& _p) { PaintVault(_p, 2, -1.0f, 0.0f, {}, false); }));
      break;
    default:
      for (int f = 0; f < 2; ++f) {
        // The first frame is plain and the second carries the gleam near the middle of the door.
        // MachineOutline uses the first, so its picture has no gleam.
        frames.push_back(_art.Draw(MachineName("VaultStanding", f), size, [f](Painter& _p) { PaintVault(_p, 0, f == 0 ? -1.0f : 0.45f, 0.0f, {}, false); }));
      }
      break;
  }
  return frames;
}

// Four steps of a spinning coin: 0 shows the face, 1 and 3 are half turned, 2 is seen almost from
// the side. Other numbers are clamped to the nearest step.
const Sprite* VaultCoin(ArtLibrary& _art, int _variant) {
  const int v = std::clamp(_variant, 0, 3);
  return _art.Draw(MachineName("VaultCoin", v), {24, 24}, [v](Painter& _p) {
    if (v == 0) {
      Marks::Coin(_p, {1, 1, 22, 22});
      return;
    }
    const float w = v == 2 ? 3.5f : 7.0f;
    const Shape coin = Shape::Ellipse({12, 12}, {w, 10.5f});
    _p.Shadow(coin, Color::Black().WithAlpha(0.4f), 1.5f, {0, -1});
    // Steps 1 and 3 have the same outline but opposite light: 1 is bright on the left, 3 on the
    // right. That is what tells the turning apart. The narrow step 2 shares the shading of 3.
    _p.FillOutlined(coin, Paint::Linear({12 - w, 12}, {12 + w, 12}, v == 1 ? Color::Hex(0xfff0a0) : Color::Hex(0xa86400), v == 1 ? Color::Hex(0xb87700) : Color::Hex(0xf7c431)),
                    Color::Hex(0x8a4f00), 1.2f);
  });
}

const Sprite* VaultCoinHeap(ArtLibrary& _art) {
  return _art.Draw("VaultCoinHeap", {90, 36}, [](Painter& _p) {
    _p.Shadow(Shape::Ellipse({45, 6}, {40, 5}), Color::Black().WithAlpha(0.5f), 3.0f);
    // Listed from the bottom row up, in rows of 5, 4, 3 and 1. The painting order follows the
    // list, so upper coins overlap the lower ones.
    static const Vector2 kCoins[] = {{16, 8}, {30, 7}, {45, 8}, {60, 7}, {74, 8}, {24, 14}, {38, 15}, {52, 15}, {66, 14}, {31, 21}, {45, 22}, {59, 21}, {45, 28}};
    for (const Vector2 c : kCoins) {
      const Shape coin = Shape::Ellipse(c, {8.0f, 4.0f});
      _p.FillOutlined(coin, Paint::Vertical(c.y - 4, c.y + 4, Color::Hex(0xc98300), Color::Hex(0xffe07a)), Color::Hex(0x8a4f00), 1.0f);
    }
    _p.Fill(Shape::Star({38, 27}, 4.5f, 1.0f, 4), Color::Hex(0xfffbe0));
  });
}

// --- faith truck ---------------------------------------------------------------------------------

std::vector<const Sprite*> TruckFrames(ArtLibrary& _art, TruckPose _pose) {
  const Vector2 size = MachineSize(1);
  std::vector<const Sprite*> frames;
  if (_pose == TruckPose::Dead) {
    frames.push_back(_art.Draw("TruckDead", size, [](Painter& _p) { PaintTruck(_p, 2, 0.0f, 0); }));
    return frames;
  }
  // The dead truck has already returned, so whatever pose is left and is not active counts as
  // idle.
  const int state = _pose == TruckPose::Active ? 1 : 0;
  for (int f = 0; f < 2; ++f) {
    frames.push_back(_art.Draw(MachineName("Truck", state, f), size, [state, f](Painter& _p) {
      // The second frame lifts the body by 2.5 while active and by 1 while idle: the same bounce,
      // only calmer.
      PaintTruck(_p, state, f == 0 ? 0.0f : (state == 1 ? 2.5f : 1.0f), f);
    }));
  }
  return frames;
}

// Above the middle of the gap in the roof rail's posts, at the height of the lower rail's top edge
// (106 + 6).
Vector2 TruckPriestSpot() { return {68.0f, 112.0f}; }

// Index 0 or less is the rear torch and anything above it the front one, at the x values where
// PaintTruck puts the torches.
Vector2 TruckFlameSpot(int _index) { return _index <= 0 ? Vector2{22.0f, 129.0f} : Vector2{96.0f, 129.0f}; }

std::vector<const Sprite*> PriestFrames(ArtLibrary& _art, PriestPose _pose) {
  std::vector<const Sprite*> frames;
  // The outer lambda may hold references, since it is only used inside this function. The painter
  // copies its values, because _book and the others end with the call to add.
  auto add = [&](int _f, float _book, bool _shout, float _fall, float _lift) {
    frames.push_back(_art.Draw(MachineName("Priest", static_cast<int>(_pose), _f), {64, 84},
                               [=](Painter& _p) { PaintPriest(_p, _book, _shout, _fall, _lift, _f); }));
  };
  switch (_pose) {
    case PriestPose::Preach:
      add(0, 2.0f, true, 0.0f, 1.0f);
      add(1, 2.0f, true, -3.0f, 2.0f);
      // The book dips to 1.6 in this frame only, and the body rocks between -3 and 3 degrees over
      // the loop, so the sermon looks like a beating arm.
      add(2, 1.6f, true, 0.0f, 1.0f);
      add(3, 2.0f, true, 3.0f, 0.0f);
      break;
    case PriestPose::Calm:
      add(0, 1.0f, false, 0.0f, 0.0f);
      add(1, 0.4f, false, 0.0f, 0.0f);
      break;
    case PriestPose::Die:
      // He topples backwards off the roof, out of the picture's bottom.
      add(0, 0.0f, true, 14.0f, 0.0f);
      // The lift of -34 sinks the tilted figure through the lower edge of the 84 high picture, so
      // part of him is cut off as he falls.
      add(1, 0.0f, true, 26.0f, -34.0f);
      break;
    default:
      add(0, 0.0f, false, 0.0f, 0.0f);
      add(1, 0.0f, false, 0.0f, 0.8f);
      break;
  }
  return frames;
}

std::vector<const Sprite*> TruckFlameFrames(ArtLibrary& _art, bool _big) {
  std::vector<const Sprite*> frames;
  for (int f = 0; f < 3; ++f) {
    frames.push_back(_art.Draw(MachineName("TruckFlame", _big ? 1 : 0, f), {28, 44}, [f, _big](Painter& _p) { PaintFlame(_p, f, _big); }));
  }
  return frames;
}

const Sprite* FaithBeam(ArtLibrary& _art) {
  return _art.Draw(
      "FaithBeam", {150, 420},
      [](Painter& _p) {
        // The beam is narrow above and wide at the floor. Its outline starts at 430, 10 above the
        // picture's top, so the upper edge is cut off and the light seems to come from further up.
        const Shape outer = Shape::Polygon({V(50, 430), V(100, 430), V(146, 0), V(4, 0)});
        const Shape inner = Shape::Polygon({V(64, 430), V(86, 430), V(112, 0), V(38, 0)});
        _p.Shadow(outer.Offset(-10.0f), Color::Hex(0xfff2b0, 0.22f), 14.0f);
        _p.Shadow(inner.Offset(-4.0f), Color::Hex(0xfffbe6, 0.25f), 8.0f);
        _p.Fill(inner.Offset(-10.0f), Paint::Vertical(0, 420, Color::Hex(0xffffff, 0.45f), Color::Hex(0xffffff, 0.0f)));
        for (int i = 0; i < 14; ++i) {
          // The sine scatters the motes without random numbers, so the picture is the same at each
          // painting. The spread shrinks with height, from 29 either side at y = 20 to about 11 at
          // y = 371, to follow the narrowing beam.
          const float y = 20.0f + 27.0f * static_cast<float>(i), x = 75.0f + std::sin(static_cast<float>(i) * 2.3f) * (30.0f - y * 0.05f);
          _p.Shadow(Shape::Circle({x, y}, 1.2f), Color::Hex(0xfff6c8, 0.8f), 2.0f);
        }
      },
      1.0f);
}

const Sprite* NotEnoughFaithSign(ArtLibrary& _art) {
  return _art.Draw("NotEnoughFaith", {64, 64}, [](Painter& _p) {
    const Vector2 c{32, 34};
    _p.Shadow(Shape::Circle(c, 26), Color::Black().WithAlpha(0.5f), 3.0f, {0, -2});
    _p.FillOutlined(Shape::Circle(c, 26), Paint::Radial({28, 40}, 30, Color::Hex(0x4a2a5a), Color::Hex(0x1a0c22)), kInkM, 2.0f);
    // A cracked halo over a hollow star.
    const Shape halo = Shape::Ring({32, 42}, 13.0f, 4.0f).Subtract(Shape::Polygon({V(30, 60), V(36, 60), V(33, 40), V(37, 30)}));
    _p.Fill(halo, Color::Hex(0xa89a70));
    _p.Fill(Shape::Star({32, 28}, 9.0f, 4.0f, 5).Subtract(Shape::Star({32, 28}, 5.0f, 2.2f, 5)), Color::Hex(0x8cc8ff, 0.7f));
    Marks::Cross(_p, {30, 4, 30, 30});
  });
}

// --- fear guillotine -----------------------------------------------------------------------------

std::vector<const Sprite*> GuillotineFrames(ArtLibrary& _art, GuillotinePose _pose) {
  const Vector2 size = MachineSize(2);
  std::vector<const Sprite*> frames;
  // The pose and the frame number form the name; the blade's height and the flags do not. Two rows
  // of one pose therefore need different frame numbers.
  auto add = [&](int _f, float _y, bool _closed, bool _bloody, bool _falling) {
    frames.push_back(_art.Draw(MachineName("Guillotine", static_cast<int>(_pose), _f), size,
                               [=](Painter& _p) { PaintGuillotine(_p, _y, _closed, _bloody, _falling); }));
  };
  switch (_pose) {
    case GuillotinePose::Closed: add(0, 66.0f, true, false, false); break;
    case GuillotinePose::Falling:
      add(0, 132.0f, false, false, false);
      // The blade drops 30 in the first step and 36 in the second, so the fall gains speed. Only
      // the moving frames carry the streaks.
      add(1, 102.0f, false, false, true);
      add(2, 66.0f, false, false, true);
      break;
    case GuillotinePose::Bloody:
      add(0, 66.0f, false, true, false);
      // Up by 1.5 against the frame before, a small tremor of the blade after the stroke.
      add(1, 67.5f, false, true, false);
      break;
    case GuillotinePose::Reopen:
      // The blade rises by 24 per frame and stops at 128, a little short of the open pose's 132.
      // The blood shows on the first step only.
      add(0, 80.0f, false, true, false);
      add(1, 104.0f, false, false, false);
      add(2, 128.0f, false, false, false);
      break;
    default: add(0, 132.0f, false, false, false); break;
  }
  return frames;
}

const Sprite* GuillotineBack(ArtLibrary& _art) {
  return _art.Draw("GuillotineBack", MachineSize(2), [](Painter& _p) { PaintGuillotine(_p, 0.0f, false, false, false); });
}

Vector2 GuillotineBladeSpot(float _drop) {
  // The blade picture's lower-left corner on the guillotine pictures, from high (0) to low (1).
  return {45.0f, 132.0f + (66.0f - 132.0f) * Clamp01(_drop)};
}

const Sprite* GuillotineBlade(ArtLibrary& _art) {
  return _art.Draw("GuillotineBlade", {80, 46}, [](Painter& _p) {
    const Pen pen{_p, false, 0.0f, {}, {}};
    // Placed at height 0 so that the picture's lower edge is the blade's lowest point, which lets
    // GuillotineBladeSpot give the blade's height directly.
    PaintBlade(pen, 10.0f, 0.0f, false);
  });
}

std::vector<const Sprite*> ExecutionerFrames(ArtLibrary& _art, ExecutionerPose _pose) {
  std::vector<const Sprite*> frames;
  auto add = [&](int _f, int _pull, bool _kneel, float _lift) {
    frames.push_back(_art.Draw(MachineName("Executioner", static_cast<int>(_pose), _f), {80, 120},
                               [=](Painter& _p) { PaintExecutioner(_p, _pull, _kneel, _lift); }));
  };
  switch (_pose) {
    case ExecutionerPose::Pull:
      // The three pull steps bring the hands down and also sink the body by 1 unit a time, so he
      // seems to put his weight on the rope.
      add(0, 1, false, 0.0f);
      add(1, 2, false, -1.0f);
      add(2, 3, false, -2.0f);
      break;
    case ExecutionerPose::Defeated: add(0, 0, true, 0.0f); break;
    default:
      add(0, 0, false, 0.0f);
      add(1, 0, false, 1.0f);
      break;
  }
  return frames;
}

std::vector<const Sprite*> FlyingSoulFrames(ArtLibrary& _art) {
  std::vector<const Sprite*> frames;
  for (int f = 0; f < 3; ++f) frames.push_back(_art.Draw(MachineName("FlyingSoul", f), {40, 40}, [f](Painter& _p) { PaintFlyingSoul(_p, f); }));
  return frames;
}

// --- shared --------------------------------------------------------------------------------------

Vector2 MachineSize(int _servantId) { return ServantIn(_servantId) == 2 ? Vector2{170, 200} : Vector2{170, 180}; }

const Sprite* MachineSite(ArtLibrary& _art, int _servantId) {
  const int id = ServantIn(_servantId);
  return _art.Draw(MachineName("MachineSite", id), MachineSize(id), [id](Painter& _p) {
    GroundShadow(_p, {85, kFloor}, 66.0f);
    const Pen pen{_p, false, 0.0f, {}, {}};
    const Color stone = Color::Hex(0x4a4256);
    pen.PartV(Shape::Polygon({V(22, kFloor), V(148, kFloor), V(140, kFloor + 30), V(30, kFloor + 30)}).Offset(2.0f), Lighter(stone, 0.1f), Darker(stone, 0.4f), 1.8f);
    pen.PartV(Shape::Polygon({V(34, kFloor + 30), V(136, kFloor + 30), V(128, kFloor + 44), V(40, kFloor + 44)}).Offset(1.5f), Lighter(stone, 0.2f), stone, 1.6f);
    pen.Ink(Shape::Polyline({V(60, kFloor + 2), V(66, kFloor + 14), V(60, kFloor + 24), V(68, kFloor + 32)}, 1.2f), 0.8f);
    pen.Ink(Shape::Polyline({V(118, kFloor + 30), V(112, kFloor + 20), V(120, kFloor + 8)}, 1.2f), 0.8f);
    for (const Vector2 r : {V(18, 10), V(152, 12), V(144, 8), V(30, 6)}) pen.Part(Shape::RegularPolygon(r, 4.5f, 5, r.x), stone, 1.0f);
    // The machine's sign chalked on the plinth, a faint glow: the place waits for its machine.
    const Shape sign = Sign(id, {85, kFloor + 17}, 10.0f);
    _p.Shadow(sign, SignColor(id).WithAlpha(0.35f), 4.0f);
    _p.Fill(sign, Color::Hex(0xe8e0f0, 0.55f));
  });
}

// The machine's resting picture with a tight pale rim and a wider orange one.
const Sprite* MachineOutline(ArtLibrary& _art, int _servantId) {
  const int id = ServantIn(_servantId);
  // Fetched before the outline's own painting begins, so the painter only has to copy a finished
  // picture. The pointer is captured and must stay valid until the painter has run.
  const Sprite* base = id == 0 ? VaultFrames(_art, VaultPose::Standing)[0]
                               : (id == 1 ? TruckFrames(_art, TruckPose::Idle)[0] : GuillotineFrames(_art, GuillotinePose::Open)[0]);
  return _art.Draw(MachineName("MachineOutline", id), MachineSize(id), [base](Painter& _p) {
    const Vector2 s = _p.Size();
    _p.Picture(*base->texture, {0, 0, s.x, s.y});
    // The glows take no shape and work from what has been painted so far, so they must come after
    // the picture.
    _p.Glow(Color::Hex(0xfff3c4), 2.0f, 1.5f);
    _p.Glow(Color::Hex(0xffb84a, 0.75f), 3.5f, 6.0f);
  });
}

const Sprite* MachineDropIcon(ArtLibrary& _art, int _servantId, bool _on) {
  const int id = ServantIn(_servantId);
  return _art.Draw(MachineName("MachineDropIcon", id, _on ? 1 : 0), {56, 56}, [id, _on](Painter& _p) {
    // Switched off, the ring, sign and arrow lose the machine's colour for grey, because all three
    // are derived from tint.
    const Color tint = _on ? SignColor(id) : Color::Hex(0x6a6272);
    const Vector2 c{28, 22};
    if (_on) _p.Shadow(Shape::Circle(c, 16), tint.WithAlpha(0.6f), 6.0f);
    _p.FillOutlined(Shape::Circle(c, 16), Paint::Radial({25, 26}, 20, Lighter(Color::Hex(0x3a2450), _on ? 0.1f : 0.0f), Color::Hex(0x140a1c)), tint, 2.0f);
    _p.Fill(Sign(id, c, 9.0f), Lighter(tint, 0.25f));
    // An arrow pointing down into the sign.
    const Shape arrow = Shape::Polygon({V(28, 40), V(19, 48), V(24, 48), V(24, 55), V(32, 55), V(32, 48), V(37, 48)}).Offset(1.0f);
    _p.Shadow(arrow, Color::Black().WithAlpha(0.5f), 1.5f, {0, -1});
    _p.FillOutlined(arrow, Paint::Vertical(40, 55, Darker(tint, 0.1f), Lighter(tint, 0.4f)), kInkM, 1.2f);
  });
}

const Sprite* StatueFlash(ArtLibrary& _art) {
  return _art.Draw("StatueFlash", {140, 140}, [](Painter& _p) {
    const Vector2 c{70, 70};
    _p.Fill(Shape::Circle(c, 68), Paint::Radial(c, 68, {{0.0f, Color::Hex(0xffffff, 0.95f)}, {0.25f, Color::Hex(0xfff2b0, 0.7f)}, {1.0f, Color::Hex(0xffb84a, 0.0f)}}));
    _p.Fill(Shape::Star(c, 66, 10, 8), Paint::Radial(c, 66, Color::Hex(0xffffff, 0.8f), Color::Hex(0xffe27a, 0.0f)));
    // The second star is turned by 22.5 degrees, half the 45 between the first one's eight points,
    // so its shorter rays fall in the gaps.
    _p.Fill(Shape::Star(c, 46, 8, 8, 22.5f), Paint::Radial(c, 46, Color::Hex(0xffffff, 0.6f), Color::Hex(0xffe27a, 0.0f)));
  }, 1.0f);
}

const Sprite* StatuePicture(ArtLibrary& _art, int _servantId, int _level, bool _affordable) {
  const int id = ServantIn(_servantId), level = std::clamp(_level, 0, 3);
  // Four levels per machine make id * 4 + level unique: machine 1 at level 2 is 6, and machine 2
  // at level 0 is 8. The second number of the name keeps the glowing version apart.
  return _art.Draw(MachineName("Statue", id * 4 + level, _affordable ? 1 : 0), {96, 140}, [id, level, _affordable](Painter& _p) {
    PaintStatue(_p, id, level, _affordable);
    // Drawn after the statue, whose outline the glows follow. This also applies to the ruined
    // plinth of level 0.
    if (_affordable) {
      _p.Glow(Color::Hex(0xfff3c4, 0.9f), 1.2f, 1.2f);
      _p.Glow(Color::Hex(0xffb84a, 0.55f), 2.5f, 5.0f);
    }
  });
}

const Sprite* ServantLevelIcon(ArtLibrary& _art, int _servantId, int _level) {
  const int id = ServantIn(_servantId), level = std::clamp(_level, 1, 3);
  return _art.Draw(MachineName("ServantLevel", id, level), {40, 40}, [id, level](Painter& _p) {
    const Color tint = SignColor(id);
    const Vector2 c{20, 22};
    _p.Shadow(Shape::Circle(c, 16), Color::Black().WithAlpha(0.5f), 2.0f, {0, -1});
    _p.FillOutlined(Shape::Circle(c, 16), Paint::Radial({18, 26}, 18, Mix(Color::Hex(0x3a2450), tint, 0.25f), Color::Hex(0x140a1c)), Mix(tint, kInkM, 0.3f), 2.0f);
    _p.Fill(Sign(id, c + Vector2{0, 2}, 8.5f), Lighter(tint, 0.2f));
    for (int i = 0; i < level; ++i) {
      // Centres the row on x = 20 whatever the count: one star at 20, two at 15.5 and 24.5, three
      // at 11, 20 and 29.
      const float x = 20.0f + (static_cast<float>(i) - static_cast<float>(level - 1) * 0.5f) * 9.0f;
      Marks::Star(_p, {x - 5, 1, 10, 10});
    }
  });
}

const Sprite* PriceTag(ArtLibrary& _art, bool _affordable) {
  return _art.Draw(_affordable ? "PriceTagOn" : "PriceTagOff", {120, 44}, [_affordable](Painter& _p) {
    const Shape plate = Shape::RoundedRect({3, 5, 114, 35}, 10.0f);
    _p.Shadow(plate, Color::Black().WithAlpha(0.55f), 3.0f, {0, -2});
    if (_affordable) {
      _p.FillOutlined(plate, Paint::Vertical(5, 40, Color::Hex(0xb87700), Color::Hex(0xffe07a)), Color::Hex(0x5a3200), 2.0f);
      _p.Stroke(Shape::RoundedRect({7, 9, 106, 27}, 7.0f), 1.2f, Color::Hex(0xfff4c0, 0.8f));
      // A dark well under the price, so that the light digits read on the gold.
      _p.Fill(Shape::RoundedRect({40, 11, 72, 23}, 6.0f), Color::Hex(0x3a2000, 0.85f));
      Marks::Coin(_p, {6, 6, 32, 32});
    } else {
      _p.FillOutlined(plate, Paint::Vertical(5, 40, Color::Hex(0x2a0810), Color::Hex(0x6a1a26)), Color::Hex(0x12040a), 2.0f);
      _p.Stroke(Shape::RoundedRect({7, 9, 106, 27}, 7.0f), 1.0f, Color::Hex(0xff6a7a, 0.35f));
      _p.Fill(Shape::RoundedRect({40, 11, 72, 23}, 6.0f), Color::Black().WithAlpha(0.55f));
      // A padlock, struck through.
      _p.Stroke(Shape::Arc({22, 24}, 6.5f, 0, 180, 3.0f), 3.0f, Color::Hex(0x9a94a0));
      // Painted after the shackle, whose ends at y = 24 disappear behind the body's upper edge at
      // 25.
      _p.FillOutlined(Shape::RoundedRect({12, 9, 20, 16}, 3.0f), Paint::Vertical(9, 25, Color::Hex(0x5a5262), Color::Hex(0xa8a0b0)), kInkM, 1.4f);
      _p.Fill(Shape::Circle({22, 18.5f}, 2.2f).Union(Shape::RoundedRect({21, 12, 2, 6}, 0.8f)), kInkM);
      _p.Fill(Shape::Line({10, 8}, {34, 34}, 3.0f), Color::Hex(0xff3a4a));
    }
    // Rivets at the ends.
    for (const float x : {112.0f}) {
      for (const float y : {13.0f, 32.0f}) _p.Fill(Shape::Circle({x, y}, 1.6f), _affordable ? Color::Hex(0x8a5200) : Color::Hex(0xa04050));
    }
  });
}

// Two pictures of one size and centre, made to be laid over each other. The fill runs from radius
// 35 to 45 and the track from 33.5 to 46.5, so a dark border of 1.5 remains on both sides.
const Sprite* CooldownRing(ArtLibrary& _art, bool _fill) {
  return _art.Draw(_fill ? "CooldownFill" : "CooldownTrack", {100, 100}, [_fill](Painter& _p) {
    const Vector2 c{50, 50};
    if (_fill) {
      _p.Shadow(Shape::Ring(c, 40, 10), Color::Hex(0xffb84a, 0.6f), 4.0f);
      // The stops are fractions of 46: 0.75 lies at 34.5, just inside the ring, and 0.87 at 40,
      // its middle line. Colours below 0.75 would not be seen, as the ring has a hole there.
      _p.Fill(Shape::Ring(c, 40, 10), Paint::Radial(c, 46, {{0.75f, Color::Hex(0xfff2b0)}, {0.87f, Color::Hex(0xffc43a)}, {1.0f, Color::Hex(0xd86a10)}}));
    } else {
      _p.Fill(Shape::Circle(c, 46), Color::Black().WithAlpha(0.35f));
      _p.Fill(Shape::Ring(c, 40, 13), Color::Hex(0x140a1c, 0.9f));
      _p.Stroke(Shape::Circle(c, 46.5f), 1.5f, Color::Hex(0x5a4a6a));
      _p.Stroke(Shape::Circle(c, 33.5f), 1.5f, Color::Hex(0x5a4a6a));
      for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 30.0f * kDeg2Rad;
        // The marks reach from radius 36 to 44 and so lie within the band that the fill covers.
        _p.Fill(Shape::Line(c + Vector2{std::cos(a), std::sin(a)} * 36.0f, c + Vector2{std::cos(a), std::sin(a)} * 44.0f, 1.2f), Color::Hex(0x3a2a4a));
      }
    }
  });
}

const Sprite* CooldownOverlay(ArtLibrary& _art) {
  return _art.Draw("CooldownOverlay", {100, 100}, [](Painter& _p) {
    // The dark keeps its strength out to about radius 40 and then fades to nothing at 47, so the
    // disc has no hard rim.
    _p.Fill(Shape::Circle({50, 50}, 47), Paint::Radial({50, 50}, 47, {{0.0f, Color::Hex(0x0a0610, 0.45f)}, {0.85f, Color::Hex(0x0a0610, 0.6f)}, {1.0f, Color::Hex(0x0a0610, 0.0f)}}));
  });
}

// --- sacrifice meter -----------------------------------------------------------------------------

const Sprite* MeterSlot(ArtLibrary& _art, bool _filled) {
  return _art.Draw(_filled ? "MeterSlotFull" : "MeterSlotEmpty", {40, 22}, [_filled](Painter& _p) {
    const Shape slot = Shape::RoundedRect({3, 2, 34, 18}, 4.0f);
    _p.FillOutlined(slot, Paint::Vertical(2, 20, Color::Hex(0x2a2230), Color::Hex(0x4a4052)), kInkM, 1.6f);
    if (_filled) {
      _p.Fill(Shape::RoundedRect({6, 5, 28, 12}, 3.0f), Paint::Vertical(5, 17, Color::Hex(0x6a0a14), Color::Hex(0xe0283a)));
      _p.Fill(Shape::RoundedRect({9, 13, 14, 2.5f}, 1.2f), Color::White().WithAlpha(0.35f));
    } else {
      _p.Fill(Shape::RoundedRect({6, 5, 28, 12}, 3.0f), Color::Hex(0x0e0812));
    }
  });
}

// The face is clamped to 0..2 before it enters the name and the painter: 1 is a skull, 2 a shape
// broken in two halves, and the remaining 0 a living face.
const Sprite* MeterSlotFace(ArtLibrary& _art, MeterFace _face) {
  const int f = std::clamp(static_cast<int>(_face), 0, 2);
  return _art.Draw(MachineName("MeterFace", f), {20, 20}, [f](Painter& _p) {
    if (f == 1) {
      Marks::Skull(_p, {0, 0, 20, 20});
    } else if (f == 2) {
      _p.FillOutlined(Shape::Polygon({V(3, 4), V(9, 3), V(8, 10), V(12, 17), V(4, 16)}), Paint::Vertical(3, 17, Color::Hex(0x3a3440), Color::Hex(0x7a7484)), kInkM, 1.0f);
      _p.FillOutlined(Shape::Polygon({V(11, 3), V(17, 4), V(16, 16), V(14, 17), V(10, 9)}), Paint::Vertical(3, 17, Color::Hex(0x3a3440), Color::Hex(0x7a7484)), kInkM, 1.0f);
      _p.Fill(Shape::Circle({10, 10}, 1.6f), Color::Hex(0xff3a2a));
    } else {
      // A victim's pale, worried face.
      const Vector2 c{10, 10};
      _p.FillOutlined(Shape::Circle(c, 8.0f), Paint::Radial({8, 12}, 10, Color::Hex(0xf6dcc4), Color::Hex(0xb88a6a)), kInkM, 1.2f);
      for (const float s : {-1.0f, 1.0f}) {
        _p.Fill(Shape::Circle(c + Vector2{s * 3.0f, 1.0f}, 1.2f), kInkM);
        // The inner end of the brow is higher than the outer one (3.8 against 3.0), which makes
        // the face look worried; the mouth below is the upper part of a circle and so turns down.
        _p.Fill(Shape::Line(c + Vector2{s * 1.5f, 3.8f}, c + Vector2{s * 4.5f, 3.0f}, 0.9f), kInkM);
      }
      _p.Fill(Shape::Arc(c + Vector2{0, -5.5f}, 3.0f, 40, 140, 1.0f), kInkM);
    }
  });
}

const Sprite* MeterGauge(ArtLibrary& _art) {
  return _art.Draw("MeterGauge", {48, 200}, [](Painter& _p) {
    const Shape body = Shape::RoundedRect({6, 0, 36, 200}, 4.0f);
    // The shading runs from left to right only and the body fills the full height, so the side
    // walls look the same all the way up.
    _p.FillOutlined(body, Paint::Linear({6, 0}, {42, 0}, {{0.0f, Color::Hex(0x4a4052)}, {0.4f, Color::Hex(0x2a2230)}, {1.0f, Color::Hex(0x140e18)}}), kInkM, 2.0f);
    for (const float x : {8.0f, 40.0f}) _p.Fill(Shape::RoundedRect({x - 3, 0, 6, 200}, 2.0f), Paint::Linear({x - 3, 0}, {x + 3, 0}, kBrass, Darker(kBrass, 0.5f)));
    _p.Fill(Shape::RoundedRect({14, 0, 20, 200}, 2.0f), Color::Hex(0x0a0610, 0.7f));
  });
}

const Sprite* MeterGaugeBottom(ArtLibrary& _art) {
  return _art.Draw("MeterGaugeBottom", {48, 20}, [](Painter& _p) {
    _p.Shadow(Shape::RoundedRect({4, 2, 40, 18}, 8.0f), Color::Black().WithAlpha(0.5f), 2.0f, {0, -1});
    _p.FillOutlined(Shape::RoundedRect({4, 2, 40, 18}, 8.0f), Paint::Vertical(2, 20, Darker(kBrass, 0.5f), kBrass), kInkM, 1.6f);
    _p.Fill(Shape::Circle({24, 10}, 4.5f), Color::Hex(0xc8102e));
    _p.Fill(Shape::Circle({22.5f, 11.5f}, 1.3f), Color::White().WithAlpha(0.6f));
  });
}

const Sprite* MeterFill(ArtLibrary& _art) {
  return _art.Draw("MeterFill", {30, 180}, [](Painter& _p) {
    _p.Fill(Shape::RoundedRect({1, 0, 28, 180}, 3.0f), Paint::Linear({1, 0}, {29, 0}, {{0.0f, Color::Hex(0xff4a5a)}, {0.35f, Color::Hex(0xc8102e)}, {1.0f, Color::Hex(0x5a0610)}}));
    for (int i = 0; i < 8; ++i) {
      // Bubbles 21 apart in height, placed by a remainder and not at random: x runs 9, 16, 11, 18,
      // 13, 20, 15, 10, which looks scattered but stays inside the blood and is the same at each
      // painting.
      const float y = 10.0f + 21.0f * static_cast<float>(i), x = 9.0f + static_cast<float>((i * 7) % 12);
      _p.Stroke(Shape::Circle({x, y}, 1.6f + static_cast<float>(i % 3) * 0.5f), 0.8f, Color::Hex(0xff9aa8, 0.6f));
    }
    _p.Fill(Shape::RoundedRect({5, 0, 4, 180}, 2.0f), Color::White().WithAlpha(0.2f));
  });
}

const Sprite* MeterMarker(ArtLibrary& _art) {
  return _art.Draw("MeterMarker", {56, 16}, [](Painter& _p) {
    // A small blade pointing left at the slots, with a handle.
    const Shape blade = Shape::Polygon({V(2, 8), V(14, 14), V(34, 14), V(34, 2), V(14, 2)});
    _p.Shadow(blade, Color::Black().WithAlpha(0.5f), 1.5f, {0, -1});
    _p.FillOutlined(blade, Paint::Vertical(2, 14, Color::Hex(0x6a7480), Color::Hex(0xeef4fa)), kInkM, 1.2f);
    _p.FillOutlined(Shape::RoundedRect({34, 4, 20, 8}, 3.0f), Paint::Vertical(4, 12, kWoodDark, kWood), kInkM, 1.2f);
    _p.Fill(Shape::Line({6, 8}, {30, 8}, 0.8f), Color::White().WithAlpha(0.7f));
  });
}

const Sprite* MeterIcon(ArtLibrary& _art, bool _empty) {
  return _art.Draw(_empty ? "MeterIconEmpty" : "MeterIconFull", {44, 44}, [_empty](Painter& _p) {
    const Vector2 c{22, 22};
    _p.Shadow(Shape::Circle(c, 19), Color::Black().WithAlpha(0.5f), 2.0f, {0, -1});
    _p.FillOutlined(Shape::Circle(c, 19), Paint::Radial({20, 26}, 22, Color::Hex(0x3a2030), Color::Hex(0x140a12)), Color::Hex(0x8a1a2a), 2.0f);
    if (_empty) {
      // The empty icon strokes the joined outline of a circle and a triangle, so the drop is a
      // single hollow contour.
      _p.Stroke(Shape::Circle({22, 18}, 7.0f).Union(Shape::Polygon({V(16, 20), V(22, 33), V(28, 20)})), 2.0f, Color::Hex(0xc89aa4));
    } else {
      Marks::Drop(_p, {9, 7, 26, 30});
    }
  });
}

const Sprite* MeterButton(ArtLibrary& _art, bool _pressed) {
  return _art.Draw(_pressed ? "MeterButtonDown" : "MeterButtonUp", {72, 72}, [_pressed](Painter& _p) {
    // Pressing lowers the cap by 4 while its base stays put. The skull is placed from c and sinks
    // along with it, and the glow and the highlight are left out.
    const Vector2 c{36, _pressed ? 34.0f : 38.0f};
    _p.FillOutlined(Shape::Circle({36, 32}, 32), Paint::Vertical(0, 64, Color::Hex(0x1a1420), Color::Hex(0x4a4052)), kInkM, 2.0f);
    if (!_pressed) _p.Shadow(Shape::Circle(c, 25), Color::Hex(0xff3a4a, 0.5f), 5.0f);
    _p.FillOutlined(Shape::Circle(c, 25), Paint::Radial(c + Vector2{-6, 8}, 32, _pressed ? Color::Hex(0xb81a2a) : Color::Hex(0xff6a7a), Color::Hex(0x5a0610)), Color::Hex(0x2a0408), 2.0f);
    Marks::Skull(_p, {c.x - 15, c.y - 15, 30, 30});
    if (!_pressed) _p.Fill(Shape::Arc(c, 20, 110, 160, 3.0f), Color::White().WithAlpha(0.5f));
  });
}

}  // namespace df
