// The faith truck's pictures: the truck, its preacher, its torch flames, the faith beam and
// the sign shown when the faith falls short.

#include "content/art/MachineArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/machines/MachineKit.h"

namespace df {

namespace machine_art {
namespace {

// --- faith truck ---------------------------------------------------------------------------------

/// _state 0 idle, 1 active, 2 dead.
void PaintTruck(Painter& _p, int _state, float _lift, int _frame) {
  GroundShadow(_p, {88, kFloor}, 78.0f);
  const bool dead = _state == 2;
  const Pen body{_p, false, dead ? -3.5f : 0.0f, {90, kFloor}, {0.0f, _lift}};
  const Pen still{_p, false, 0.0f, {}, {}};
  const Color paint = dead ? kTruckPaintDead : kTruckPaint, stripe = kTruckStripe;
  // Exhaust pipe at the back.
  body.Part(Shape::RoundedRect({2, 28, 14, 5}, 2.0f), kIronDark, 1.0f);
  if (_state == 1) Smoke(_p, {4, 36 + _lift}, 0.5f + 0.15f * static_cast<float>(_frame));
  // The box of the van and the cab.
  body.PartV(Shape::RoundedRect({12, 30, 114, 76}, 8.0f), paint, Darker(paint, 0.35f), 2.0f);
  body.PartV(Shape::Polygon({V(122, 30), V(158, 30), V(162, 56), V(148, 84), V(122, 86)}).Offset(3.0f), paint, Darker(paint, 0.35f), 2.0f);
  body.Flat(Shape::RoundedRect({14, 56, 146, 11}, 2.0f).Intersect(Shape::RoundedRect({12, 30, 114, 76}, 8.0f).Union(Shape::Polygon({V(122, 30), V(158, 30), V(162, 56), V(148, 84), V(122, 86)}).Offset(3.0f))),
            stripe);
  // Rust spots and a panel seam.
  for (const Vector2 r : {V(28, 40), V(98, 92), V(150, 40)}) body.Flat(Shape::Ellipse(r, {4.5f, 2.8f}), kRust.WithAlpha(0.6f));
  body.Ink(Shape::Line({122, 34}, {122, 100}, 1.2f), 0.6f);
  // The holy sign on the side: a golden eye in a halo.
  const Vector2 eye{66, 78};
  body.Glow(Shape::Circle(eye, 15.0f), kGlowGold.WithAlpha(_state == 1 ? 0.8f : 0.35f), 6.0f);
  body.Part(Shape::Circle(eye, 15.0f), kTruckSignDisc, 1.4f);
  body.p.Stroke(body.T(Shape::Circle(eye, 12.5f)), 2.0f, kGoldTrim);
  body.Part(Shape::Ellipse(eye, {9.0f, 5.0f}), kTruckSignEye, 1.0f);
  body.Part(Shape::Circle(eye, 3.6f), kTruckSignIris, 0.8f);
  body.Ink(Shape::Circle(eye, 1.6f));
  // Windscreen and door window.
  const Shape glass = Shape::Polygon({V(130, 62), V(150, 62), V(140, 80), V(130, 80)}).Offset(1.0f);
  body.p.Fill(body.T(glass), Paint::Linear({130, 80}, {150, 62}, kGlassLight, kGlassDark));
  body.p.Stroke(body.T(glass), 1.4f, kInk);
  if (dead) body.Ink(Shape::Polyline({V(134, 64), V(138, 72), V(136, 78)}, 1.0f).Union(Shape::Line({138, 72}, {146, 66}, 1.0f)));
  // Bumper and headlight.
  body.Part(Shape::RoundedRect({150, 26, 16, 8}, 3.0f), kSteel, 1.2f);
  if (_state == 1) {
    body.p.Fill(body.T(Shape::Polygon({V(160, 48), V(170, 32), V(170, 64)})), Paint::Linear({160, 48}, {170, 48}, kGlowCream.WithAlpha(0.7f), kGlowCream.WithAlpha(0.0f)));
    body.Glow(Shape::Circle({158, 46}, 5.0f), kGlowCream.WithAlpha(0.9f), 6.0f);
  }
  body.Part(Shape::Circle({158, 46}, 5.0f), _state == 1 ? kHeadlightOn : kHeadlightOff, 1.2f);
  // Roof rail with posts, the preacher's pulpit in the middle.
  body.Part(Shape::RoundedRect({16, 106, 104, 6}, 2.0f), kWoodDark, 1.2f);
  for (const float x : {20.0f, 44.0f, 92.0f, 116.0f}) body.Part(Shape::RoundedRect({x - 1.8f, 106, 3.6f, 12}, 1.0f), kWood, 0.9f);
  body.Part(Shape::RoundedRect({18, 116, 100, 4}, 1.5f), kWood, 1.0f);
  // A loudspeaker horn on a pole at the front of the roof.
  const Vector2 horn{118, 136};
  body.Part(Shape::Line({114, 106}, {114, horn.y - 2}, 2.6f), kIronDark, 0.8f);
  body.Part(Shape::Polygon({horn + Vector2{-6, -4}, horn + Vector2{-6, 4}, horn + Vector2{12, 11}, horn + Vector2{12, -11}}).Offset(1.0f), kSteel, 1.3f);
  if (_state == 1) {
    for (int k = 0; k < 2; ++k) {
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
    const Shape tyre = flat ? Shape::Ellipse({x, kFloor + 11.0f}, {16.0f, 11.0f}) : Shape::Circle({x, kFloor + 15.0f}, 15.0f);
    still.Part(tyre, kTyre, 1.6f);
    const Vector2 hub{x, flat ? kFloor + 11.0f : kFloor + 15.0f};
    still.Part(Shape::Circle(hub, 7.5f), kSteel, 1.2f);
    for (int i = 0; i < 5; ++i) {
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
  const Pen pen{_p, false, _fall, {32, 2}, {0.0f, _lift}};
  const Color cassock = kCassock, book = kCrimson;
  pen.PartV(Shape::Polygon({V(22, 52), V(42, 52), V(47, 3), V(17, 3)}).Offset(2.5f), kCassockLit, cassock, 1.6f);
  pen.Flat(Shape::Line({32, 50}, {32, 6}, 1.0f), kCassockSeam);
  for (int i = 0; i < 4; ++i) pen.Flat(Shape::Circle({32, 44.0f - 9.0f * static_cast<float>(i)}, 0.9f), kCassockButton);
  // Head with white collar, grey side hair, stern brows.
  const Vector2 h{32, 63};
  pen.Part(Shape::RoundedRect({26, 51, 12, 4}, 1.5f), kErmine, 1.0f);
  pen.Part(Shape::Circle(h, 10.0f), kSkin, 1.5f);
  for (const float s : {-1.0f, 1.0f}) pen.Part(Shape::Ellipse(h + Vector2{s * 8.5f, 1.0f}, {2.8f, 4.5f}), kGreyHair, 1.0f);
  for (const float s : {-1.0f, 1.0f}) {
    pen.Ink(Shape::Line(h + Vector2{s * 2.0f, 4.5f}, h + Vector2{s * 6.5f, 3.0f + (_shout ? 2.0f : 0.0f)}, 1.5f));
    pen.Ink(Shape::Circle(h + Vector2{s * 3.8f, 1.2f}, 1.3f));
  }
  if (_shout) {
    pen.Part(Shape::Ellipse(h + Vector2{0, -4.5f}, {3.2f, 2.6f + 0.6f * static_cast<float>(_frame % 2)}), kPreacherMouth, 1.0f);
  } else {
    pen.Ink(Shape::Line(h + Vector2{-3, -4.5f}, h + Vector2{3, -4.5f}, 1.3f));
  }
  // Arms: the right hand holds the red book (at the chest or raised), the left hand points.
  const Vector2 shoulderR{40, 48}, shoulderL{24, 48};
  const Vector2 low{36, 38}, high{47, 70};
  const Vector2 bookAt = low + (high - low) * (std::clamp(_book, 0.0f, 2.0f) * 0.5f);
  const Vector2 handL = _book >= 1.0f ? Vector2{10, 64} : Vector2{18, 34};
  pen.Part(Shape::Polyline({shoulderL, Vector2{(shoulderL.x + handL.x) * 0.5f - 3, (shoulderL.y + handL.y) * 0.5f}, handL}, 6.5f), cassock, 1.3f);
  pen.Part(Shape::Circle(handL, 3.0f), kSkin, 1.0f);
  pen.Part(Shape::Polyline({shoulderR, Vector2{(shoulderR.x + bookAt.x) * 0.5f + 4, (shoulderR.y + bookAt.y) * 0.5f}, bookAt}, 6.5f), cassock, 1.3f);
  const Shape tome = Shape::RoundedRect({bookAt.x - 7, bookAt.y - 5, 14, 13}, 1.5f);
  if (_book > 0.5f) pen.Glow(tome, kGlowGold.WithAlpha(0.6f), 4.0f);
  pen.Part(tome, book, 1.2f);
  pen.Flat(Shape::RoundedRect({bookAt.x - 0.8f, bookAt.y - 3, 1.6f, 9}, 0.3f).Union(Shape::RoundedRect({bookAt.x - 3, bookAt.y + 2, 6, 1.6f}, 0.3f)), kGoldTrim);
  pen.Part(Shape::Circle(bookAt + Vector2{-6, -2}, 3.0f), kSkin, 1.0f);
  if (_shout) {
    for (int k = 0; k < 2; ++k) {
      const float r = 5.0f + 4.0f * static_cast<float>(k) + static_cast<float>(_frame % 2) * 2.0f;
      pen.Flat(Shape::Arc(h + Vector2{-10, -3}, r, 150, 210, 1.6f), Color::White().WithAlpha(0.75f));
    }
  }
}

void PaintFlame(Painter& _p, int _frame, bool _big) {
  const float k = _big ? 1.0f : 0.75f;
  const float sway[3] = {0.0f, 2.5f, -2.0f};
  const float tall[3] = {1.0f, 0.88f, 1.08f};
  const Vector2 base{14, 4};
  const float top = 4.0f + 38.0f * k * tall[_frame % 3];
  const Shape flame = Shape::Circle({14, 4 + 8 * k}, 8.0f * k)
                          .Union(Shape::Polygon({V(14 - 8 * k, 5 + 9 * k), V(14 + sway[_frame % 3], top), V(14 + 8 * k, 5 + 9 * k)}))
                          .Union(Shape::Polygon({V(14 - 7 * k, 8), V(8 - sway[_frame % 3], 4 + 24 * k), V(14, 10)}));
  _p.Shadow(flame, kFlameGlow.WithAlpha(_big ? 0.75f : 0.55f), 4.0f);
  _p.Fill(flame, Paint::Vertical(base.y, top, kWarmGlow, kFlameTip));
  _p.Fill(Shape::Circle({14, 4 + 6 * k}, 4.5f * k).Union(Shape::Polygon({V(14 - 4 * k, 5 + 7 * k), V(14 + sway[_frame % 3] * 0.5f, 4 + 20 * k), V(14 + 4 * k, 5 + 7 * k)})),
          kSparkle.WithAlpha(0.9f));
  if (_big) {
    for (int i = 0; i < 2; ++i) _p.Fill(Shape::Circle({8.0f + 12.0f * static_cast<float>(i) + sway[_frame % 3], 30.0f + 6.0f * static_cast<float>((i + _frame) % 2)}, 1.2f), kGlowCream);
  }
}

}  // namespace
}  // namespace machine_art

// --- faith truck ---------------------------------------------------------------------------------

std::vector<const Sprite*> TruckFrames(ArtLibrary& _art, TruckPose _pose) {
  using namespace machine_art;
  const Vector2 size = MachineSize(1);
  std::vector<const Sprite*> frames;
  if (_pose == TruckPose::Dead) {
    frames.push_back(_art.Draw("TruckDead", size, [](Painter& _p) { PaintTruck(_p, 2, 0.0f, 0); }));
    return frames;
  }
  const int state = _pose == TruckPose::Active ? 1 : 0;
  for (int f = 0; f < 2; ++f) {
    frames.push_back(_art.Draw(MachineName("Truck", state, f), size, [state, f](Painter& _p) {
      PaintTruck(_p, state, f == 0 ? 0.0f : (state == 1 ? 2.5f : 1.0f), f);
    }));
  }
  return frames;
}

Vector2 TruckPriestSpot() { return {68.0f, 112.0f}; }

Vector2 TruckFlameSpot(int _index) { return _index <= 0 ? Vector2{22.0f, 129.0f} : Vector2{96.0f, 129.0f}; }

std::vector<const Sprite*> PriestFrames(ArtLibrary& _art, PriestPose _pose) {
  using namespace machine_art;
  std::vector<const Sprite*> frames;
  auto add = [&](int _f, float _book, bool _shout, float _fall, float _lift) {
    frames.push_back(_art.Draw(MachineName("Priest", static_cast<int>(_pose), _f), {64, 84},
                               [=](Painter& _p) { PaintPriest(_p, _book, _shout, _fall, _lift, _f); }));
  };
  switch (_pose) {
    case PriestPose::Preach:
      add(0, 2.0f, true, 0.0f, 1.0f);
      add(1, 2.0f, true, -3.0f, 2.0f);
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
  using namespace machine_art;
  std::vector<const Sprite*> frames;
  for (int f = 0; f < 3; ++f) {
    frames.push_back(_art.Draw(MachineName("TruckFlame", _big ? 1 : 0, f), {28, 44}, [f, _big](Painter& _p) { PaintFlame(_p, f, _big); }));
  }
  return frames;
}

const Sprite* FaithBeam(ArtLibrary& _art) {
  using namespace machine_art;
  return _art.Draw(
      "FaithBeam", {150, 420},
      [](Painter& _p) {
        const Shape outer = Shape::Polygon({V(50, 430), V(100, 430), V(146, 0), V(4, 0)});
        const Shape inner = Shape::Polygon({V(64, 430), V(86, 430), V(112, 0), V(38, 0)});
        _p.Shadow(outer.Offset(-10.0f), kGlowCream.WithAlpha(0.22f), 14.0f);
        _p.Shadow(inner.Offset(-4.0f), kBeamCore.WithAlpha(0.25f), 8.0f);
        _p.Fill(inner.Offset(-10.0f), Paint::Vertical(0, 420, Color::White().WithAlpha(0.45f), Color::White().WithAlpha(0.0f)));
        for (int i = 0; i < 14; ++i) {
          const float y = 20.0f + 27.0f * static_cast<float>(i), x = 75.0f + std::sin(static_cast<float>(i) * 2.3f) * (30.0f - y * 0.05f);
          _p.Shadow(Shape::Circle({x, y}, 1.2f), kStarlight.WithAlpha(0.8f), 2.0f);
        }
      },
      1.0f);
}

const Sprite* NotEnoughFaithSign(ArtLibrary& _art) {
  using namespace machine_art;
  return _art.Draw("NotEnoughFaith", {64, 64}, [](Painter& _p) {
    const Vector2 c{32, 34};
    _p.Shadow(Shape::Circle(c, 26), Color::Black().WithAlpha(0.5f), 3.0f, {0, -2});
    _p.FillOutlined(Shape::Circle(c, 26), Paint::Radial({28, 40}, 30, kNoFaithDisc, kNoFaithShade), kInk, 2.0f);
    // A cracked halo over a hollow star.
    const Shape halo = Shape::Ring({32, 42}, 13.0f, 4.0f).Subtract(Shape::Polygon({V(30, 60), V(36, 60), V(33, 40), V(37, 30)}));
    _p.Fill(halo, kTarnishedHalo);
    _p.Fill(Shape::Star({32, 28}, 9.0f, 4.0f, 5).Subtract(Shape::Star({32, 28}, 5.0f, 2.2f, 5)), kFaithBlue.WithAlpha(0.7f));
    Marks::Cross(_p, {30, 4, 30, 30});
  });
}

}  // namespace df
