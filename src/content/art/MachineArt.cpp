#include "content/art/MachineArt.h"

#include <algorithm>
#include <vector>

#include "content/art/machines/MachineKit.h"

namespace df {

// --- shared --------------------------------------------------------------------------------------

Vector2 MachineSize(int _servantId) { return machine_art::ServantIn(_servantId) == 2 ? Vector2{170, 200} : Vector2{170, 180}; }

const Sprite* MachineSite(ArtLibrary& _art, int _servantId) {
  using namespace machine_art;
  const int id = ServantIn(_servantId);
  return _art.Draw(MachineName("MachineSite", id), MachineSize(id), [id](Painter& _p) {
    GroundShadow(_p, {85, kFloor}, 66.0f);
    const Pen pen{_p, false, 0.0f, {}, {}};
    const Color stone = kSiteStone;
    pen.PartV(Shape::Polygon({V(22, kFloor), V(148, kFloor), V(140, kFloor + 30), V(30, kFloor + 30)}).Offset(2.0f), Lighter(stone, 0.1f), Darker(stone, 0.4f), 1.8f);
    pen.PartV(Shape::Polygon({V(34, kFloor + 30), V(136, kFloor + 30), V(128, kFloor + 44), V(40, kFloor + 44)}).Offset(1.5f), Lighter(stone, 0.2f), stone, 1.6f);
    pen.Ink(Shape::Polyline({V(60, kFloor + 2), V(66, kFloor + 14), V(60, kFloor + 24), V(68, kFloor + 32)}, 1.2f), 0.8f);
    pen.Ink(Shape::Polyline({V(118, kFloor + 30), V(112, kFloor + 20), V(120, kFloor + 8)}, 1.2f), 0.8f);
    for (const Vector2 r : {V(18, 10), V(152, 12), V(144, 8), V(30, 6)}) pen.Part(Shape::RegularPolygon(r, 4.5f, 5, r.x), stone, 1.0f);
    // The machine's sign chalked on the plinth, a faint glow: the place waits for its machine.
    const Shape sign = Sign(id, {85, kFloor + 17}, 10.0f);
    _p.Shadow(sign, SignColor(id).WithAlpha(0.35f), 4.0f);
    _p.Fill(sign, kChalk.WithAlpha(0.55f));
  });
}

const Sprite* MachineOutline(ArtLibrary& _art, int _servantId) {
  using namespace machine_art;
  const int id = ServantIn(_servantId);
  const Sprite* base = id == 0 ? VaultFrames(_art, VaultPose::Standing)[0]
                               : (id == 1 ? TruckFrames(_art, TruckPose::Idle)[0] : GuillotineFrames(_art, GuillotinePose::Open)[0]);
  return _art.Draw(MachineName("MachineOutline", id), MachineSize(id), [base](Painter& _p) {
    const Vector2 s = _p.Size();
    _p.Picture(*base->texture, {0, 0, s.x, s.y});
    _p.Glow(kGlowPale, 2.0f, 1.5f);
    _p.Glow(kGlowAmber.WithAlpha(0.75f), 3.5f, 6.0f);
  });
}

const Sprite* MachineDropIcon(ArtLibrary& _art, int _servantId, bool _on) {
  using namespace machine_art;
  const int id = ServantIn(_servantId);
  return _art.Draw(MachineName("MachineDropIcon", id, _on ? 1 : 0), {56, 56}, [id, _on](Painter& _p) {
    const Color tint = _on ? SignColor(id) : kDropIconOff;
    const Vector2 c{28, 22};
    if (_on) _p.Shadow(Shape::Circle(c, 16), tint.WithAlpha(0.6f), 6.0f);
    _p.FillOutlined(Shape::Circle(c, 16), Paint::Radial({25, 26}, 20, Lighter(kPlum, _on ? 0.1f : 0.0f), kNight), tint, 2.0f);
    _p.Fill(Sign(id, c, 9.0f), Lighter(tint, 0.25f));
    // An arrow pointing down into the sign.
    const Shape arrow = Shape::Polygon({V(28, 40), V(19, 48), V(24, 48), V(24, 55), V(32, 55), V(32, 48), V(37, 48)}).Offset(1.0f);
    _p.Shadow(arrow, Color::Black().WithAlpha(0.5f), 1.5f, {0, -1});
    _p.FillOutlined(arrow, Paint::Vertical(40, 55, Darker(tint, 0.1f), Lighter(tint, 0.4f)), kInk, 1.2f);
  });
}


const Sprite* ServantLevelIcon(ArtLibrary& _art, int _servantId, int _level) {
  using namespace machine_art;
  const int id = ServantIn(_servantId), level = std::clamp(_level, 1, 3);
  return _art.Draw(MachineName("ServantLevel", id, level), {40, 40}, [id, level](Painter& _p) {
    const Color tint = SignColor(id);
    const Vector2 c{20, 22};
    _p.Shadow(Shape::Circle(c, 16), Color::Black().WithAlpha(0.5f), 2.0f, {0, -1});
    _p.FillOutlined(Shape::Circle(c, 16), Paint::Radial({18, 26}, 18, Mix(kPlum, tint, 0.25f), kNight), Mix(tint, kInk, 0.3f), 2.0f);
    _p.Fill(Sign(id, c + Vector2{0, 2}, 8.5f), Lighter(tint, 0.2f));
    for (int i = 0; i < level; ++i) {
      const float x = 20.0f + (static_cast<float>(i) - static_cast<float>(level - 1) * 0.5f) * 9.0f;
      Marks::Star(_p, {x - 5, 1, 10, 10});
    }
  });
}

const Sprite* PriceTag(ArtLibrary& _art, bool _affordable) {
  using namespace machine_art;
  return _art.Draw(_affordable ? "PriceTagOn" : "PriceTagOff", {120, 44}, [_affordable](Painter& _p) {
    const Shape plate = Shape::RoundedRect({3, 5, 114, 35}, 10.0f);
    _p.Shadow(plate, Color::Black().WithAlpha(0.55f), 3.0f, {0, -2});
    if (_affordable) {
      _p.FillOutlined(plate, Paint::Vertical(5, 40, kCoinDark, kCoinLight), kPriceTagEdge, 2.0f);
      _p.Stroke(Shape::RoundedRect({7, 9, 106, 27}, 7.0f), 1.2f, kPriceTagRim.WithAlpha(0.8f));
      // A dark well under the price, so that the light digits read on the gold.
      _p.Fill(Shape::RoundedRect({40, 11, 72, 23}, 6.0f), kPriceWell.WithAlpha(0.85f));
      Marks::Coin(_p, {6, 6, 32, 32});
    } else {
      _p.FillOutlined(plate, Paint::Vertical(5, 40, kPriceTagLockedDark, kPriceTagLocked), kPriceTagLockedEdge, 2.0f);
      _p.Stroke(Shape::RoundedRect({7, 9, 106, 27}, 7.0f), 1.0f, kMeterRed.WithAlpha(0.35f));
      _p.Fill(Shape::RoundedRect({40, 11, 72, 23}, 6.0f), Color::Black().WithAlpha(0.55f));
      // A padlock, struck through.
      _p.Stroke(Shape::Arc({22, 24}, 6.5f, 0, 180, 3.0f), 3.0f, kStone);
      _p.FillOutlined(Shape::RoundedRect({12, 9, 20, 16}, 3.0f), Paint::Vertical(9, 25, kPadlockDark, kPadlock), kInk, 1.4f);
      _p.Fill(Shape::Circle({22, 18.5f}, 2.2f).Union(Shape::RoundedRect({21, 12, 2, 6}, 0.8f)), kInk);
      _p.Fill(Shape::Line({10, 8}, {34, 34}, 3.0f), kBloodSign);
    }
    // Rivets at the ends.
    for (const float x : {112.0f}) {
      for (const float y : {13.0f, 32.0f}) _p.Fill(Shape::Circle({x, y}, 1.6f), _affordable ? kPriceTagRivet : kPriceTagLockedRivet);
    }
  });
}

const Sprite* CooldownRing(ArtLibrary& _art, bool _fill) {
  using namespace machine_art;
  return _art.Draw(_fill ? "CooldownFill" : "CooldownTrack", {100, 100}, [_fill](Painter& _p) {
    const Vector2 c{50, 50};
    if (_fill) {
      _p.Shadow(Shape::Ring(c, 40, 10), kGlowAmber.WithAlpha(0.6f), 4.0f);
      _p.Fill(Shape::Ring(c, 40, 10), Paint::Radial(c, 46, {{0.75f, kGlowCream}, {0.87f, kFlame}, {1.0f, kCooldownEdge}}));
    } else {
      _p.Fill(Shape::Circle(c, 46), Color::Black().WithAlpha(0.35f));
      _p.Fill(Shape::Ring(c, 40, 13), kNight.WithAlpha(0.9f));
      _p.Stroke(Shape::Circle(c, 46.5f), 1.5f, kMeterRing);
      _p.Stroke(Shape::Circle(c, 33.5f), 1.5f, kMeterRing);
      for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 30.0f * kDeg2Rad;
        _p.Fill(Shape::Line(c + Vector2{std::cos(a), std::sin(a)} * 36.0f, c + Vector2{std::cos(a), std::sin(a)} * 44.0f, 1.2f), kCooldownTick);
      }
    }
  });
}

const Sprite* CooldownOverlay(ArtLibrary& _art) {
  using namespace machine_art;
  return _art.Draw("CooldownOverlay", {100, 100}, [](Painter& _p) {
    _p.Fill(Shape::Circle({50, 50}, 47), Paint::Radial({50, 50}, 47, {{0.0f, kVoid.WithAlpha(0.45f)}, {0.85f, kVoid.WithAlpha(0.6f)}, {1.0f, kVoid.WithAlpha(0.0f)}}));
  });
}

}  // namespace df
