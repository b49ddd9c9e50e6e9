#include "content/art/HudArt.h"

#include <algorithm>
#include <string>

#include "content/art/Marks.h"
#include "content/art/MedalArt.h"
#include "content/art/MinionArt.h"
#include "content/art/Paint.h"
#include "content/art/Painter.h"
#include "content/art/Shape.h"

namespace df {

namespace {

const Color kHudInk = Color::Hex(0x1a0d22);
const Color kHudGold = Color::Hex(0xffd45e);
const Color kHudShadow = Color::Black().WithAlpha(0.5f);

// Drops fractions, so 120.4 and 120.9 units wide give the same name and therefore the same
// picture, at the size requested first.
std::string HudSizeName(const char* _base, Vector2 _size) {
  return std::string(_base) + std::to_string(static_cast<int>(_size.x)) + "x" + std::to_string(static_cast<int>(_size.y));
}

/// Medal colours: light, main, dark.
struct HudMedalColors {
  Color light, main, dark;
};
// Clamps again on its own account, so every int yields a full set of colours and the default
// branch stands for bronze.
HudMedalColors HudMedalColorsOf(int _medal) {
  switch (std::clamp(_medal, 0, 2)) {
    case 0: return {Color::Hex(0xfff2a8), Color::Hex(0xf2b619), Color::Hex(0x8a5a00)};
    case 1: return {Color::Hex(0xffffff), Color::Hex(0xc2cad6), Color::Hex(0x5b6470)};
    default: return {Color::Hex(0xffd2a8), Color::Hex(0xc87a3a), Color::Hex(0x5e3314)};
  }
}

/// The kind's small head with a blood drop over its lower right corner.
void PaintHeadWithDrop(Painter& _p, const Sprite& _head) {
  // Reading the head's texture here makes it paint itself if it has not yet. The region is passed
  // along so that only the sprite's own part of the texture is copied. The drop follows because it
  // must lie on top.
  _p.Picture(*_head.texture, {0.0f, 4.0f, 44.0f, 44.0f}, Color::White(), _head.region);
  Marks::Drop(_p, {27, 1, 21, 23});
}

}  // namespace

const Sprite* HudCounterPanel(ArtLibrary& _art, Vector2 _size) {
  return _art.Draw(HudSizeName("HudCounterPanel", _size), _size, [](Painter& _p) {
    const Vector2 s = _p.Size();
    // The radius is half the body's height, which rounds the ends fully: a 40 unit tall panel has
    // a body of 33 and a radius of 16.5.
    const Shape panel = Shape::RoundedRect({3, 4, s.x - 6, s.y - 7}, (s.y - 7) * 0.5f);
    _p.Shadow(panel, kHudShadow, 4.0f, {0, -2});
    _p.FillOutlined(panel, Paint::Vertical(4, s.y - 3, Color::Hex(0x160a1e), Color::Hex(0x3b2150)), kHudInk, 2.0f);
    _p.Stroke(Shape::RoundedRect({6, 7, s.x - 12, s.y - 13}, (s.y - 13) * 0.5f), 1.5f, kHudGold.WithAlpha(0.55f));
  });
}

const Sprite* HudCoinIcon(ArtLibrary& _art) {
  return _art.Draw("HudCoinIcon", {40, 40}, [](Painter& _p) { Marks::Coin(_p, {0, 0, 40, 40}); });
}

const Sprite* HudFaithIcon(ArtLibrary& _art) {
  return _art.Draw("HudFaithIcon", {40, 40}, [](Painter& _p) {
    // Joining the circle and the triangle into one shape gives a single outline with no seam. The
    // triangle's base at y 17 is 21 wide, just inside the circle's width of about 21.6 there, so
    // no corners stick out.
    const Shape flame = Shape::Circle({20, 15}, 11).Union(Shape::Polygon({{9.5f, 17}, {20, 38}, {30.5f, 17}}));
    _p.Shadow(flame, Color::Hex(0xb06cff).WithAlpha(0.7f), 5.0f);
    _p.FillOutlined(flame, Paint::Vertical(4, 38, Color::Hex(0x4a1a8a), Color::Hex(0xe6b8ff)), kHudInk, 1.5f);
    _p.Fill(Shape::Circle({20, 14}, 6.5f).Union(Shape::Polygon({{14, 15}, {20, 28}, {26, 15}})), Color::Hex(0xf6e6ff));
    _p.Fill(Shape::Ellipse({20, 14}, {4.5f, 2.8f}), Color::Hex(0x2a0f3a));
    _p.Fill(Shape::Circle({20, 14}, 1.6f), kHudGold);
  });
}

const Sprite* HudPauseButton(ArtLibrary& _art) {
  return _art.Draw("HudPauseButton", {64, 64}, [](Painter& _p) {
    // The disc is centred one unit above the picture's middle, leaving more room below for the
    // shadow. The ring and the pause mark share that centre, so the three must move together.
    const Shape disc = Shape::Circle({32, 33}, 27);
    _p.Shadow(disc, kHudShadow, 4.0f, {0, -3});
    _p.FillOutlined(disc, Paint::Radial({26, 42}, 36, Color::Hex(0x8e3fb0), Color::Hex(0x2a0f3a)), kHudInk, 2.5f);
    _p.Stroke(Shape::Circle({32, 33}, 23), 1.5f, kHudGold.WithAlpha(0.6f));
    Marks::Pause(_p, {17, 18, 30, 30}, Color::Hex(0xf3e6ff));
  });
}

const Sprite* RequirementRowPanel(ArtLibrary& _art, Vector2 _size, bool _flash) {
  // The flash state is part of the name because both looks can be asked for at the same size.
  return _art.Draw(HudSizeName(_flash ? "RequirementRowFlash" : "RequirementRowPanel", _size), _size, [_flash](Painter& _p) {
    const Vector2 s = _p.Size();
    const Shape panel = Shape::RoundedRect({2, 3, s.x - 4, s.y - 5}, (s.y - 5) * 0.5f);
    if (_flash) {
      // This shadow has no offset and a bright colour, so it acts as a glow around the whole row.
      _p.Shadow(panel, kHudGold.WithAlpha(0.9f), 4.0f);
      _p.FillOutlined(panel, Paint::Vertical(3, s.y - 2, Color::Hex(0xc8102e), Color::Hex(0xffd45e)), kHudInk, 1.5f);
    } else {
      _p.Shadow(panel, kHudShadow, 3.0f, {0, -1.5f});
      _p.FillOutlined(panel, Paint::Vertical(3, s.y - 2, Color::Hex(0x1c0a14), Color::Hex(0x4a1a2a)), kHudInk, 1.5f);
      _p.Stroke(Shape::RoundedRect({5, 6, s.x - 10, s.y - 11}, (s.y - 11) * 0.5f), 1.2f, Color::Hex(0xff6b86).WithAlpha(0.45f));
    }
  });
}

const Sprite* RequirementIcon(ArtLibrary& _art, int _kind) {
  const int kind = std::clamp(_kind, 0, kRequirementKinds - 1);
  // Kind 0 is money, and the kinds after it are minions shifted by one: kind 3 uses the head of
  // minion 2.
  if (kind == 0) return _art.Draw("RequirementIconMoney", {48, 48}, [](Painter& _p) { Marks::Coin(_p, {4, 4, 40, 40}); });
  // The head is painted (or found) first: painting one picture never waits on another.
  const Sprite* head = MiniMinion(_art, kind - 1);
  // The paint function keeps just the head's pointer, so that sprite has to stay alive for as long
  // as this icon may be painted.
  return _art.Draw("RequirementIconBlood" + std::to_string(kind), {48, 48},
                   [head](Painter& _p) { PaintHeadWithDrop(_p, *head); });
}

const Sprite* TimeBarFrame(ArtLibrary& _art, Vector2 _size) {
  return _art.Draw(HudSizeName("TimeBarFrame", _size), _size, [](Painter& _p) {
    const Vector2 s = _p.Size();
    // At 300 x 30 the frame is 296 x 26 and the dark track inside it 284 x 16, starting at (8, 7).
    // A filler meant to fit the track has to allow for these margins.
    const Shape frame = Shape::RoundedRect({2, 2, s.x - 4, s.y - 4}, (s.y - 4) * 0.5f);
    _p.Shadow(frame, kHudShadow, 4.0f, {0, -2});
    _p.FillOutlined(frame, Paint::Vertical(2, s.y - 2, Color::Hex(0x2a1a12), Color::Hex(0x6b4a2a)), kHudInk, 2.0f);
    // The empty track the filler drains from.
    _p.Fill(Shape::RoundedRect({8, 7, s.x - 16, s.y - 14}, (s.y - 14) * 0.5f), Color::Hex(0x0c0608));
    // Runs 5 units in, between the frame's edge at 2 and the track, so it stays visible on the
    // brown rim.
    _p.Stroke(Shape::RoundedRect({5, 5, s.x - 10, s.y - 10}, (s.y - 10) * 0.5f), 1.0f, kHudGold.WithAlpha(0.4f));
  });
}

const Sprite* TimeBarFiller(ArtLibrary& _art, Vector2 _size) {
  return _art.Draw(HudSizeName("TimeBarFiller", _size), _size, [](Painter& _p) {
    const Vector2 s = _p.Size();
    // The bar fills its picture to the edges, without the margin the frame has.
    const Shape bar = Shape::RoundedRect({0, 0, s.x, s.y}, s.y * 0.5f);
    // Colours are tied to places along the full width: on a 200 unit bar red is at x 0, orange at
    // 90 and yellow at 200.
    _p.Fill(bar, Paint::Linear({0, 0}, {s.x, 0},
                               {{0.0f, Color::Hex(0xb0101e)}, {0.45f, Color::Hex(0xff6a1a)}, {1.0f, Color::Hex(0xffe066)}}));
    // A gloss strip from 55% to 85% of the height; on a 20 unit bar that is y 11 to 17, with a
    // radius of 3 to round its ends.
    _p.Fill(Shape::RoundedRect({2, s.y * 0.55f, s.x - 4, s.y * 0.3f}, s.y * 0.15f), Color::White().WithAlpha(0.35f));
  });
}

const Sprite* MedalMarker(ArtLibrary& _art, int _medal, bool _lost) {
  const int medal = std::clamp(_medal, 0, kHudMedals - 1);
  return _art.Draw("MedalMarker" + std::to_string(medal) + (_lost ? "Lost" : ""), {32, 32}, [medal, _lost](Painter& _p) {
    PaintMedalFace(_p, medal, {16, 16}, 14.0f, _lost);
  });
}

const Sprite* MedalGlow(ArtLibrary& _art, int _medal) {
  const int medal = std::clamp(_medal, 0, kHudMedals - 1);
  return _art.Draw("MedalGlow" + std::to_string(medal), {48, 48}, [medal](Painter& _p) {
    const Color c = HudMedalColorsOf(medal).main;
    // The fade reaches zero at radius 24, exactly the picture's edge; halfway out, at 12 units,
    // the alpha is 0.45.
    _p.Fill(Shape::Circle({24, 24}, 24), Paint::Radial({24, 24}, 24, {{0.0f, c.WithAlpha(0.9f)}, {0.5f, c.WithAlpha(0.45f)},
                                                                       {1.0f, c.WithAlpha(0.0f)}}));
  });
}

}  // namespace df
