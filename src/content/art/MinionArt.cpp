#include "content/art/MinionArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/Palette.h"
#include "content/art/MinionFigure.h"

namespace df {

namespace {

using minion_art::Arms;
using minion_art::Rig;

// Brings a stray kind to the nearest end of the range: -3 becomes 0 and 40 becomes 11.
int KindIn(int _kind) { return std::clamp(_kind, 0, kMinionKinds - 1); }
// MinionLookCount returns at least 1, so the upper bound stays at 0 or more, as std::clamp
// requires. Look 5 becomes 2 for kind 0 and 0 for kind 4.
int LookIn(int _kind, int _look) { return std::clamp(_look, 0, MinionLookCount(_kind) - 1); }

// Keep in step with RigOf: the 4 for Intro matches its table of four walking rigs.
int FrameCount(MinionPose _pose) {
  switch (_pose) {
    case MinionPose::Intro: return 4;
    case MinionPose::Petrified: return 1;
    default: return 2;
  }
}

/// The rig of frame _frame of a pose.
Rig RigOf(MinionPose _pose, int _frame) {
  Rig r;
  r.frame = _frame;
  switch (_pose) {
    case MinionPose::Idle:
    case MinionPose::IdleOutline:
    case MinionPose::MAX:
      r.breathe = static_cast<float>(_frame);
      r.lift = 0.8f * static_cast<float>(_frame);
      break;
    case MinionPose::Intro: {
      // Frames 0 and 2 mirror one another, as do 1 and 3: same lift, opposite tilt and swing. That
      // lets the cycle run from frame 3 back to 0 evenly.
      static const Rig kWalk[4] = {
          {.lift = 2.8f, .tilt = 4.5f, .liftFoot = -1, .swing = 1.0f},
          {.lift = 0.0f, .tilt = 1.5f, .liftFoot = 0, .swing = 0.35f},
          {.lift = 2.8f, .tilt = -4.5f, .liftFoot = 1, .swing = -1.0f},
          {.lift = 0.0f, .tilt = -1.5f, .liftFoot = 0, .swing = -0.35f},
      };
      const int f = std::clamp(_frame, 0, 3);
      r.lift = kWalk[f].lift;
      r.tilt = kWalk[f].tilt;
      r.liftFoot = kWalk[f].liftFoot;
      r.swing = kWalk[f].swing;
      break;
    }
    case MinionPose::Collect:
      r.arms = Arms::Up;
      r.lift = _frame == 0 ? 0.0f : 2.5f;
      r.breathe = 1.0f;
      break;
    case MinionPose::Scared:
    case MinionPose::ScaredOutline:
      r.arms = Arms::Face;
      r.scared = true;
      // Shift and tilt flip sign together between the two frames, which makes the trembling.
      r.shift = _frame == 0 ? -1.6f : 1.6f;
      r.tilt = _frame == 0 ? 1.2f : -1.2f;
      break;
    case MinionPose::Pray:
      r.arms = Arms::Together;
      r.kneel = true;
      r.lift = 0.6f * static_cast<float>(_frame);
      break;
    case MinionPose::Petrified:
      r.stone = true;
      break;
  }
  return r;
}

const char* PoseName(MinionPose _pose) {
  // Entries follow the order of MinionPose, which indexes them; a pose inserted there needs its
  // name at the same place here.
  static const char* kNames[] = {"Idle", "IdleOutline", "Intro", "Collect", "Scared", "ScaredOutline", "Pray", "Petrified"};
  const int i = static_cast<int>(_pose);
  return i >= 0 && i < static_cast<int>(MinionPose::MAX) ? kNames[i] : "Idle";
}

// Kind 4, look 0, Intro, frame 2 gives "Minion4.0.Intro.2". Two pictures sharing a name would be
// taken for one by the library lookup.
std::string FrameName(int _kind, int _look, MinionPose _pose, int _frame) {
  return "Minion" + std::to_string(_kind) + "." + std::to_string(_look) + "." + PoseName(_pose) + "." + std::to_string(_frame);
}

/// A painted frame (kind and look in range; outlined poses draw their plain frame with a glow).
const Sprite* BodyFrame(ArtLibrary& _art, int _kind, int _look, MinionPose _pose, int _frame) {
  const std::string name = FrameName(_kind, _look, _pose, _frame);
  if (const Sprite* known = _art.Find(name)) return known;
  const Vector2 size = MinionBodySize();
  if (_pose == MinionPose::IdleOutline || _pose == MinionPose::ScaredOutline) {
    const MinionPose plain = _pose == MinionPose::IdleOutline ? MinionPose::Idle : MinionPose::Scared;
    const Sprite* base = BodyFrame(_art, _kind, _look, plain, _frame);
    return _art.Draw(name, size, [=](Painter& _p) {
      _p.Picture(*base->texture, {0.0f, 0.0f, size.x, size.y});
      _p.Glow(palette::kGlowPale, 1.6f, 1.2f);
      _p.Glow(palette::kGlowAmber.WithAlpha(0.7f), 2.5f, 4.0f);
    });
  }
  const Rig rig = RigOf(_pose, _frame);
  return _art.Draw(name, size, [=](Painter& _p) { minion_art::PaintFigure(_p, _kind, _look, rig); });
}

/// A head cut out of a body frame, shrunk to an icon with a dark rim so it reads anywhere.
const Sprite* HeadIcon(ArtLibrary& _art, int _kind, MinionPose _pose, const char* _prefix) {
  const int kind = KindIn(_kind);
  const std::string name = std::string(_prefix) + std::to_string(kind);
  if (const Sprite* known = _art.Find(name)) return known;
  const Sprite* body = BodyFrame(_art, kind, 0, _pose, 0);
  Vector2 head;
  float r = 0.0f;
  minion_art::HeadFrame(kind, 0, head, r);
  const float px = static_cast<float>(body->texture->Width()) / minion_art::kBodyW;
  const Rect source{(head.x - r) * px, (minion_art::kBodyH - head.y - r) * px, 2.0f * r * px, 2.0f * r * px};
  // A round badge: dark backdrop, the bust clipped to it, a rim; the head-gear may rise over the rim.
  return _art.Draw(name, {48.0f, 48.0f}, [=](Painter& _p) {
    const Vector2 c{24.0f, 24.0f};
    const Shape badge = Shape::Circle(c, 21.0f);
    const Color tint = minion_art::SoulColor(kind);
    _p.Shadow(badge, Color::Black().WithAlpha(0.55f), 2.0f, {0.0f, -1.0f});
    _p.Fill(badge, Paint::Radial({24.0f, 30.0f}, 24.0f, {{0.0f, Mix(palette::kPlum, tint, 0.3f)}, {1.0f, palette::kNight}}));
    const Shape window = badge.Union(Shape::RoundedRect({3.0f, 24.0f, 42.0f, 24.0f}));
    _p.Picture(*body->texture, {2.0f, 2.0f, 44.0f, 44.0f}, Color::White(), source, &window);
    _p.Stroke(Shape::Arc(c, 21.0f, 180.0f, 360.0f, 2.0f), 2.0f, Mix(tint, palette::kInk, 0.35f));
  });
}

}  // namespace

int MinionLookCount(int _kind) {
  switch (KindIn(_kind)) {
    case 0: return 3;
    case 11: return 2;
    default: return 1;
  }
}

Vector2 MinionBodySize() { return {minion_art::kBodyW, minion_art::kBodyH}; }

std::vector<const Sprite*> MinionPoseFrames(ArtLibrary& _art, int _kind, int _look, MinionPose _pose) {
  const int kind = KindIn(_kind);
  const int look = LookIn(kind, _look);
  // A negative pose, MAX or anything above it is shown as Idle.
  if (static_cast<int>(_pose) < 0 || _pose >= MinionPose::MAX) _pose = MinionPose::Idle;
  std::vector<const Sprite*> frames;
  for (int f = 0; f < FrameCount(_pose); ++f) frames.push_back(BodyFrame(_art, kind, look, _pose, f));
  return frames;
}

const Sprite* MinionSoul(ArtLibrary& _art, int _kind) {
  const int kind = KindIn(_kind);
  return _art.Draw("MinionSoul" + std::to_string(kind), {64.0f, 64.0f}, [=](Painter& _p) {
    const Color tint = minion_art::SoulColor(kind);
    // A flame: a round belly and three tongues licking upwards.
    const Shape flame = Shape::Circle({32, 22}, 15.0f)
                            .Union(Shape::Polygon({{17, 24}, {22, 44}, {27, 36}, {32, 60}, {37, 38}, {43, 47}, {47, 24}}).Offset(2.0f));
    _p.Shadow(flame, tint.WithAlpha(0.55f), 6.0f);
    _p.Fill(flame, Paint::Radial({32, 20}, 34.0f, {{0.0f, Lighter(tint, 0.85f)}, {0.45f, Lighter(tint, 0.25f).WithAlpha(0.9f)}, {1.0f, tint.WithAlpha(0.35f)}}));
    _p.Fill(Shape::Circle({32, 21}, 9.5f).Union(Shape::Polygon({{27, 24}, {32, 42}, {37, 24}})), Color::White().WithAlpha(0.35f));
    // The kind's mark in the heart of the flame, large and in dark ink: the shape tells the kind
    // even to an eye that cannot tell the flames' colours apart.
    const Shape mark = minion_art::Emblem(kind, {32, 23}, 27.0f);
    _p.Shadow(mark, Color::White().WithAlpha(0.7f), 2.5f);
    _p.Fill(mark, Darker(tint, 0.9f));
  });
}

const Sprite* MiniMinion(ArtLibrary& _art, int _kind) { return HeadIcon(_art, _kind, MinionPose::Idle, "MiniMinion"); }

const Sprite* ScaredMinion(ArtLibrary& _art, int _kind) { return HeadIcon(_art, _kind, MinionPose::Scared, "ScaredMinion"); }

}  // namespace df
