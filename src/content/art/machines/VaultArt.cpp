// The fortune vault's pictures: the vault standing, shaking, open and destroyed, its coins.

#include "content/art/MachineArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/machines/MachineKit.h"

namespace df {

namespace machine_art {
namespace {

// --- fortune vault -------------------------------------------------------------------------------

/// _state 0 standing, 1 open, 2 destroyed; _glint −1 none, else 0..1 across the door.
void PaintVault(Painter& _p, int _state, float _glint, float _tilt, Vector2 _shift, bool _popCoins) {
  GroundShadow(_p, {85 + _shift.x * 0.5f, kFloor}, 68.0f);
  const Pen pen{_p, false, _tilt, {85, kFloor}, _shift};
  const bool broken = _state == 2;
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
  if (_state == 0) {
    pen.PartV(Shape::RoundedRect(door, 6.0f), Lighter(iron, 0.05f), Darker(iron, 0.35f), 1.8f);
    pen.p.Stroke(pen.T(Shape::RoundedRect({48, 42, 74, 90}, 4.0f)), 1.2f, Darker(iron, 0.5f));
    for (const float y : {56.0f, 118.0f}) pen.Part(Shape::RoundedRect({38, y - 6, 10, 12}, 2.0f), Darker(kBrass, 0.1f), 1.1f);
    // The dial round a skull lock.
    const Vector2 c{85, 92};
    pen.Part(Shape::Circle(c, 25.0f), kBrass, 1.6f);
    pen.Part(Shape::Circle(c, 20.0f), kIronDark, 1.2f);
    for (int i = 0; i < 12; ++i) {
      const float a = static_cast<float>(i) * 30.0f * kDeg2Rad;
      const Vector2 d{std::cos(a), std::sin(a)};
      pen.Flat(Shape::Line(c + d * 21.5f, c + d * 24.0f, 1.3f), Darker(kBrass, 0.5f));
    }
    const Shape skull = Shape::Circle(c + Vector2{0, 3}, 11.0f).Union(Shape::RoundedRect({c.x - 6.5f, c.y - 11.0f, 13.0f, 9.0f}, 2.5f));
    pen.Part(skull, kVaultSkull, 1.3f);
    for (const float s : {-1.0f, 1.0f}) {
      pen.Ink(Shape::Ellipse(c + Vector2{s * 4.2f, 3.5f}, {3.0f, 3.4f}));
      pen.Glow(Shape::Circle(c + Vector2{s * 4.2f, 3.5f}, 1.2f), kVaultEyeGlow.WithAlpha(0.9f), 2.0f);
      pen.Light(Shape::Circle(c + Vector2{s * 4.2f, 3.5f}, 1.0f), kVaultEyeLight);
    }
    // The keyhole is the skull's mouth.
    pen.Ink(Shape::Circle(c + Vector2{0, -5.0f}, 2.0f).Union(Shape::Polygon({c + Vector2{-1.5f, -5.5f}, c + Vector2{1.5f, -5.5f}, c + Vector2{2.2f, -10.0f}, c + Vector2{-2.2f, -10.0f}})));
    // The handle: a three-spoked wheel.
    const Vector2 h{85, 54};
    for (int i = 0; i < 3; ++i) {
      const float a = (90.0f + 120.0f * static_cast<float>(i)) * kDeg2Rad;
      pen.Part(Shape::Line(h, h + Vector2{std::cos(a), std::sin(a)} * 11.0f, 3.0f).Union(Shape::Circle(h + Vector2{std::cos(a), std::sin(a)} * 11.0f, 2.6f)), kBrass, 1.0f);
    }
    pen.Part(Shape::Circle(h, 4.0f), kBrass, 1.0f);
    if (_glint >= 0.0f) {
      const float x = door.x - 20.0f + (door.width + 40.0f) * _glint;
      pen.Flat(Shape::Polygon({V(x, door.y), V(x + 10, door.y), V(x + 30, door.y + door.height), V(x + 20, door.y + door.height)}).Intersect(Shape::RoundedRect(door, 6.0f)),
               Color::White().WithAlpha(0.22f));
    }
  } else {
    // The open (or torn) doorway: a dark hollow, gold heaped inside when open.
    pen.Part(Shape::RoundedRect(door, 6.0f), kVaultHollow, 1.8f);
    if (_state == 1) {
      pen.Glow(Shape::Ellipse({85, 60}, {34, 18}), kFlame.WithAlpha(0.8f), 16.0f);
      for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 5 - row; ++i) {
          const Vector2 cc{58.0f + 13.0f * static_cast<float>(i) + 6.5f * static_cast<float>(row), 48.0f + 9.0f * static_cast<float>(row)};
          pen.Part(Shape::Ellipse(cc, {7.0f, 4.5f}), kGoldTrim, 0.9f);
        }
      }
      pen.Part(Shape::RoundedRect({48, 96, 74, 4}, 1.0f), Darker(iron, 0.2f), 1.0f);
      for (int i = 0; i < 4; ++i) pen.Part(Shape::RoundedRect({54.0f + 16.0f * static_cast<float>(i), 100, 10, 14}, 2.0f), kGoldTrim, 0.9f);  // gold bars
      // The door swung open to the left, seen edge on.
      pen.PartV(Shape::Polygon({V(44, 36), V(44, 138), V(12, 150), V(12, 26)}), Darker(iron, 0.1f), Darker(iron, 0.5f), 1.8f);
      pen.Part(Shape::Circle({28, 88}, 9.0f), kBrass, 1.2f);
    } else {
      // Torn off: the door lies on the ground, dented; cracks and smoke.
      pen.Ink(Shape::Polyline({V(30, 120), V(42, 110), V(38, 96)}, 1.6f), 0.9f);
      pen.Ink(Shape::Polyline({V(140, 60), V(128, 70), V(134, 84)}, 1.6f), 0.9f);
      _p.Fill(Shape::Polygon({V(100, 10), V(166, 16), V(160, 34), V(96, 26)}).Offset(1.0f), Darker(kIron, 0.35f));
      _p.Stroke(Shape::Polygon({V(100, 10), V(166, 16), V(160, 34), V(96, 26)}), 1.6f, kInk);
      _p.Fill(Shape::Circle({130, 22}, 6.0f), Darker(kBrass, 0.3f));
      Smoke(_p, {70, 150}, 1.2f);
      Smoke(_p, {108, 146}, 0.9f);
    }
  }
  if (_popCoins) {
    for (int i = 0; i < 3; ++i) {
      const float x = 62.0f + 22.0f * static_cast<float>(i) + _shift.x * 2.0f, y = 158.0f + (i == 1 ? 8.0f : 0.0f);
      Marks::Coin(_p, {x - 7, y - 7, 14, 14});
    }
  }
  if (_tilt != 0.0f) {
    // Rattle lines either side.
    for (const float s : {-1.0f, 1.0f}) {
      const float x = 85.0f + s * 72.0f;
      for (int k = 0; k < 2; ++k) {
        _p.Fill(Shape::Arc({x - s * 10.0f, 100.0f - 24.0f * static_cast<float>(k)}, 10.0f + 4.0f * static_cast<float>(k), s > 0 ? -35.0f : 145.0f, s > 0 ? 35.0f : 215.0f, 2.0f),
                Color::White().WithAlpha(0.55f));
      }
    }
  }
}

}  // namespace
}  // namespace machine_art

// --- fortune vault -------------------------------------------------------------------------------

std::vector<const Sprite*> VaultFrames(ArtLibrary& _art, VaultPose _pose) {
  using namespace machine_art;
  const Vector2 size = MachineSize(0);
  std::vector<const Sprite*> frames;
  switch (_pose) {
    case VaultPose::Shaking:
      for (int f = 0; f < 4; ++f) {
        static const float kTilt[4] = {-3.0f, 2.0f, 3.0f, -2.0f};
        frames.push_back(_art.Draw(MachineName("VaultShake", f), size, [f](Painter& _p) {
          PaintVault(_p, 0, -1.0f, kTilt[f], {kTilt[f] * 0.7f, f % 2 == 0 ? 2.0f : 0.0f}, f % 2 == 1);
        }));
      }
      break;
    case VaultPose::Open:
      for (int f = 0; f < 2; ++f) {
        frames.push_back(_art.Draw(MachineName("VaultOpen", f), size, [f](Painter& _p) {
          PaintVault(_p, 1, -1.0f, 0.0f, {}, false);
          if (f == 1) {
            for (const Vector2 s : {V(70, 120), V(102, 72), V(82, 60)}) _p.Fill(Shape::Star(s, 5.5f, 1.2f, 4), kSparkle);
          }
        }));
      }
      break;
    case VaultPose::Destroyed:
      frames.push_back(_art.Draw("VaultDestroyed", size, [](Painter& _p) { PaintVault(_p, 2, -1.0f, 0.0f, {}, false); }));
      break;
    default:
      for (int f = 0; f < 2; ++f) {
        frames.push_back(_art.Draw(MachineName("VaultStanding", f), size, [f](Painter& _p) { PaintVault(_p, 0, f == 0 ? -1.0f : 0.45f, 0.0f, {}, false); }));
      }
      break;
  }
  return frames;
}

const Sprite* VaultCoin(ArtLibrary& _art, int _variant) {
  using namespace machine_art;
  const int v = std::clamp(_variant, 0, 3);
  return _art.Draw(MachineName("VaultCoin", v), {24, 24}, [v](Painter& _p) {
    if (v == 0) {
      Marks::Coin(_p, {1, 1, 22, 22});
      return;
    }
    const float w = v == 2 ? 3.5f : 7.0f;
    const Shape coin = Shape::Ellipse({12, 12}, {w, 10.5f});
    _p.Shadow(coin, Color::Black().WithAlpha(0.4f), 1.5f, {0, -1});
    _p.FillOutlined(coin, Paint::Linear({12 - w, 12}, {12 + w, 12}, v == 1 ? kPaleGold : kCoinShade, v == 1 ? kCoinDark : kCoinBright),
                    kCoinEdge, 1.2f);
  });
}

const Sprite* VaultCoinHeap(ArtLibrary& _art) {
  using namespace machine_art;
  return _art.Draw("VaultCoinHeap", {90, 36}, [](Painter& _p) {
    _p.Shadow(Shape::Ellipse({45, 6}, {40, 5}), Color::Black().WithAlpha(0.5f), 3.0f);
    static const Vector2 kCoins[] = {{16, 8}, {30, 7}, {45, 8}, {60, 7}, {74, 8}, {24, 14}, {38, 15}, {52, 15}, {66, 14}, {31, 21}, {45, 22}, {59, 21}, {45, 28}};
    for (const Vector2 c : kCoins) {
      const Shape coin = Shape::Ellipse(c, {8.0f, 4.0f});
      _p.FillOutlined(coin, Paint::Vertical(c.y - 4, c.y + 4, kCoinHeapShade, kCoinLight), kCoinEdge, 1.0f);
    }
    _p.Fill(Shape::Star({38, 27}, 4.5f, 1.0f, 4), kSparkle);
  });
}

}  // namespace df
