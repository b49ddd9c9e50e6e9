#pragma once
// Authoring helpers for frame-animation tables: a short declarative way to write an
// AnimFrameLibrary and to set up an animated image with the companions its frames need.
//
//   AddAnimatedImage(node, {
//       {.name = "Idle", .frames = Frames({art.Idle(0), art.Idle(1)}, 0.2f), .loop = true, .rounds = -1},
//       {.name = "Jump", .frames = {Frame(art.Jump(), 0.3f).Key().Move({0, 0}, {0, 40}, AnimationCurve::EaseInOut()),
//                                   Frame(art.Land(), 0.1f).Particles(dust)},
//        .after = 0},
//   }, {.nativeSize = true});
//
// A frame that moves, scales, rotates, tints or fires particles gets its advanced settings
// switched on. The table's invariant (every animation has a frame, every after-animation id is
// valid) is checked when the table is built: a broken table logs an error naming the element and
// the animation, and the broken entry is dropped or repaired so the game never plays garbage.

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/base/AnimationCurve.h"
#include "platform/base/Math.h"
#include "presentation/AnimFrameLibrary.h"

namespace df {

class ImageAnim;
class Node;
class ParticleEmitter;
struct Sprite;

/// How a frame's rotation is read.
enum class RotationMode {
  Absolute,      ///< from _from to _to
  FromOriginal,  ///< _from and _to are offsets to the rotation recorded on the first frame
  Additive,      ///< from the current rotation to it plus _to
};

/// One frame, built by chaining: Frame(picture, seconds).Key().Tint(...).
class Frame {
 public:
  /// Shows _sprite (none keeps the current picture) for _duration seconds.
  explicit Frame(const Sprite* _sprite, float _duration = 0.1f);

  /// Raises the player's frame callback when the frame ends and bounds the time to key frame.
  Frame& Key(bool _key = true);
  /// Moves the local (or anchored) position from _from to _to over the frame.
  Frame& Move(Vector2 _from, Vector2 _to, const AnimationCurve& _curve = AnimationCurve::Linear());
  Frame& Move(Vector2 _from, Vector2 _to, const AnimationCurve& _curveX, const AnimationCurve& _curveY);
  /// Moves in world coordinates.
  Frame& MoveGlobal(Vector2 _from, Vector2 _to, const AnimationCurve& _curve = AnimationCurve::Linear());
  /// Moves in world coordinates from one element's position to another's (read when the frame
  /// starts); a null element uses the origin instead.
  Frame& MoveBetween(const Node* _from, const Node* _to, const AnimationCurve& _curve = AnimationCurve::Linear());
  /// Scales (or resizes, with an ImageScale set to size deltas) over the frame.
  Frame& Scale(Vector2 _from, Vector2 _to, const AnimationCurve& _curve = AnimationCurve::Linear());
  /// Turns the local rotation angles (degrees) over the frame.
  Frame& Rotate(Vector3 _from, Vector3 _to, const AnimationCurve& _curve = AnimationCurve::Linear(),
                RotationMode _mode = RotationMode::Absolute);
  /// Tints the image over the frame.
  Frame& Tint(Color _from, Color _to, const AnimationCurve& _curve = AnimationCurve::Linear());
  /// Plays _emitter (with its children) when the frame starts.
  Frame& Particles(ParticleEmitter* _emitter);

  const SAnimGoal& Goal() const { return m_Goal; }
  operator SAnimGoal() const { return m_Goal; }  // NOLINT: frames are written where goals go

 private:
  SAnimGoal m_Goal;
};

/// Frames showing each picture in turn for the same time.
std::vector<SAnimGoal> Frames(std::initializer_list<const Sprite*> _sprites, float _duration);

/// One animation of a table.
struct AnimDef {
  std::string name;
  std::vector<SAnimGoal> frames;
  bool loop = false;
  /// With loop: 0 or 1 one pass, n passes, −1 without end.
  int rounds = 0;
  /// Id of the animation played when this one completes; −1 none.
  int after = -1;
  /// Above 0: every frame lasts this long instead of its own duration.
  float constantTime = 0.0f;
};

/// The table's records, checked: an animation without frames gets one empty frame and an
/// invalid after-animation is dropped, each with an error naming _owner and the animation.
std::vector<SAnimation> BuildAnims(const std::vector<AnimDef>& _anims, const std::string& _owner);

/// Adds an AnimFrameLibrary holding _anims to _node.
AnimFrameLibrary* AddAnimLibrary(Node* _node, const std::vector<AnimDef>& _anims);

/// How AddAnimatedImage sets up the image and its player.
struct AnimatedImageDef {
  const Sprite* sprite = nullptr;  ///< picture before the first play
  Color color = Color::White();
  bool raycastTarget = false;
  bool nativeSize = false;  ///< resize to each frame's picture
  bool playOnStart = false;
  int indexToStart = 0;
  bool goWithTickManager = false;
  bool interruptible = true;
  bool disposable = false;
  float lengthMultiplier = 1.0f;
  bool anchoredMoves = false;  ///< moves change the anchored position
  bool sizeDeltaScales = false;  ///< scales resize the rectangle instead
};

/// Makes _node an animated image: an Image (unless it has one), the table, the ImageAnim and
/// the tween components its frames use (move, scale, tint, rotate). Answers the player.
ImageAnim* AddAnimatedImage(Node* _node, const std::vector<AnimDef>& _anims, const AnimatedImageDef& _def = {});

}  // namespace df
