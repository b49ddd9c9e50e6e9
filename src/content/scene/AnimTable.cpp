/*
 * Turns short, chained descriptions of frames into the records an image player reads, and sets up
 * nodes to play them. Each Frame call writes into a single goal and returns the same frame, which
 * then converts to that goal inside an AnimDef. BuildAnims checks a table and copies it into
 * records, AddAnimLibrary stores these on a node, and AddAnimatedImage scans the stored records to
 * decide which tween components the node needs. The scan relies on the flags set by the chained
 * calls, so an effect that does not raise its flag gets no component.
 */
#include "content/scene/AnimTable.h"

#include "platform/base/Log.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "presentation/ImageAnim.h"
#include "presentation/ImageColor.h"
#include "presentation/ImageMove.h"
#include "presentation/ImageRotate.h"
#include "presentation/ImageScale.h"

namespace df {

Frame::Frame(const Sprite* _sprite, float _duration) {
  m_Goal.m_Sprite = _sprite;
  m_Goal.m_Duration = _duration;
}

Frame& Frame::Key(bool _key) {
  m_Goal.m_IsKeyFrame = _key;
  return *this;
}

Frame& Frame::Move(Vector2 _from, Vector2 _to, const AnimationCurve& _curve) { return Move(_from, _to, _curve, _curve); }

Frame& Frame::Move(Vector2 _from, Vector2 _to, const AnimationCurve& _curveX, const AnimationCurve& _curveY) {
  // The advanced flag has to go up with the effect's own flag: AddAnimatedImage skips frames
  // without it and would add no ImageMove for this one.
  m_Goal.m_AdvancedSettings = true;
  m_Goal.m_UseOffset = true;
  m_Goal.m_OffsetFrom = _from;
  m_Goal.m_OffsetTo = _to;
  m_Goal.m_MoveCurveX = _curveX;
  m_Goal.m_MoveCurveY = _curveY;
  return *this;
}

// Move does not clear the global flag, so a Move chained after this call still works in world
// coordinates.
Frame& Frame::MoveGlobal(Vector2 _from, Vector2 _to, const AnimationCurve& _curve) {
  Move(_from, _to, _curve);
  m_Goal.m_UseGlobalPositions = true;
  return *this;
}

// The zero vectors passed on are the fallback for a null end: its reference flag stays off and the
// origin is used. The nodes are kept as plain pointers and must live as long as the animation can
// play.
Frame& Frame::MoveBetween(const Node* _from, const Node* _to, const AnimationCurve& _curve) {
  MoveGlobal({}, {}, _curve);
  m_Goal.m_UseRefFrom = _from != nullptr;
  m_Goal.m_UseRefTo = _to != nullptr;
  m_Goal.m_TransformFrom = _from;
  m_Goal.m_TransformTo = _to;
  return *this;
}

Frame& Frame::Scale(Vector2 _from, Vector2 _to, const AnimationCurve& _curve) {
  m_Goal.m_AdvancedSettings = true;
  m_Goal.m_UseScale = true;
  m_Goal.m_ScaleFrom = _from;
  m_Goal.m_ScaleTo = _to;
  m_Goal.m_ScaleCurveX = _curve;
  m_Goal.m_ScaleCurveY = _curve;
  return *this;
}

Frame& Frame::Rotate(Vector3 _from, Vector3 _to, const AnimationCurve& _curve, RotationMode _mode) {
  m_Goal.m_AdvancedSettings = true;
  m_Goal.m_UseRotation = true;
  m_Goal.m_RotateFrom = _from;
  m_Goal.m_RotateTo = _to;
  m_Goal.m_RotationCurveX = _curve;
  m_Goal.m_RotationCurveY = _curve;
  m_Goal.m_RotationCurveZ = _curve;
  // The three modes become two flags, both off for Absolute. They are assigned outright, so a
  // second Rotate on the same frame replaces the first one's mode.
  m_Goal.m_AddToOriginalRotation = _mode == RotationMode::FromOriginal;
  m_Goal.m_AdditiveRotation = _mode == RotationMode::Additive;
  return *this;
}

Frame& Frame::Tint(Color _from, Color _to, const AnimationCurve& _curve) {
  m_Goal.m_AdvancedSettings = true;
  m_Goal.m_UseTint = true;
  m_Goal.m_ColorFrom = _from;
  m_Goal.m_ColorTo = _to;
  m_Goal.m_ColorCurve = _curve;
  return *this;
}

Frame& Frame::Particles(ParticleEmitter* _emitter) {
  m_Goal.m_AdvancedSettings = true;
  // A null emitter switches the particles off again, so a caller can pass an optional emitter
  // without testing it.
  m_Goal.m_PlayParticles = _emitter != nullptr;
  m_Goal.m_Particles = _emitter;
  return *this;
}

// An empty list gives no frames, which BuildAnims later reports and repairs.
std::vector<SAnimGoal> Frames(std::initializer_list<const Sprite*> _sprites, float _duration) {
  std::vector<SAnimGoal> goals;
  for (const Sprite* s : _sprites) goals.push_back(Frame(s, _duration));
  return goals;
}

// An animation's id is its position in the table. Broken entries are repaired in place and not
// removed, because removing one would shift the ids that players and after-animations use.
std::vector<SAnimation> BuildAnims(const std::vector<AnimDef>& _anims, const std::string& _owner) {
  std::vector<SAnimation> out;
  const int count = static_cast<int>(_anims.size());
  for (int id = 0; id < count; ++id) {
    const AnimDef& def = _anims[static_cast<size_t>(id)];
    const std::string where = "animation table of " + _owner + ", animation " + std::to_string(id) +
                              (def.name.empty() ? "" : " (" + def.name + ")");
    SAnimation a;
    a.name = def.name;
    a.m_IsLoop = def.loop;
    a.m_Rounds = def.rounds;
    a.m_AnimGoals = def.frames;
    if (a.m_AnimGoals.empty()) {
      Log::Error(where + ": frames: an animation needs at least one frame");
      a.m_AnimGoals.push_back(Frame(nullptr, 0.1f));
    }
    // Any negative id means that nothing follows. The 0 stored in that case has no meaning, as the
    // flag is off.
    a.m_PlayAfterFinish = def.after >= 0;
    a.m_AnimToPlayAfterFinish = def.after >= 0 ? def.after : 0;
    // The test is against the size of the whole table, so an animation may name a later one or
    // itself. With two animations, ids 0 and 1 pass, while 2 is logged and dropped.
    if (def.after >= count) {
      Log::Error(where + ": after: no animation " + std::to_string(def.after) + " in the table");
      a.m_PlayAfterFinish = false;
      a.m_AnimToPlayAfterFinish = 0;
    }
    a.m_IsConstantTime = def.constantTime > 0.0f;
    if (a.m_IsConstantTime) a.m_ConstantTime = def.constantTime;
    out.push_back(std::move(a));
  }
  return out;
}

// The node's path goes into the error messages, so a broken table can be traced to its element.
AnimFrameLibrary* AddAnimLibrary(Node* _node, const std::vector<AnimDef>& _anims) {
  auto* library = _node->AddComponent<AnimFrameLibrary>();
  library->m_Anims = BuildAnims(_anims, _node->Path());
  return library;
}

ImageAnim* AddAnimatedImage(Node* _node, const std::vector<AnimDef>& _anims, const AnimatedImageDef& _def) {
  // An existing image is reused, but its picture, colour and raycast setting are overwritten from
  // _def.
  Image* image = _node->Get<Image>();
  if (image == nullptr) image = _node->AddComponent<Image>();
  image->m_Sprite = _def.sprite;
  image->m_Color = _def.color;
  image->m_RaycastTarget = _def.raycastTarget;
  if (_def.nativeSize) image->SetNativeSize();

  AnimFrameLibrary* library = AddAnimLibrary(_node, _anims);
  bool moves = false;
  bool scales = false;
  bool tints = false;
  bool rotates = false;
  // Looks through every frame of every animation, since one frame that uses an effect is enough to
  // need its component. Only this table counts: a library swapped in later with other effects
  // would not find their components added here.
  for (const SAnimation& a : library->m_Anims) {
    for (const SAnimGoal& g : a.m_AnimGoals) {
      if (!g.m_AdvancedSettings) continue;
      moves = moves || g.m_UseOffset;
      scales = scales || g.m_UseScale;
      tints = tints || g.m_UseTint;
      rotates = rotates || g.m_UseRotation;
    }
  }
  auto* player = _node->AddComponent<ImageAnim>();
  player->m_Renderer = image;
  player->m_Library = library;
  // A tween already on the node is kept as it is, so anchoredMoves and goWithTickManager reach the
  // ImageMove only when it is created here. The scale settings below follow the same rule.
  if (moves && _node->Get<ImageMove>() == nullptr) {
    auto* move = _node->AddComponent<ImageMove>();
    move->m_UseAnchoredPosition = _def.anchoredMoves;
    move->m_GoWithTickManager = _def.goWithTickManager;
  }
  if (scales && _node->Get<ImageScale>() == nullptr) {
    auto* scale = _node->AddComponent<ImageScale>();
    scale->m_UseSizeDelta = _def.sizeDeltaScales;
    scale->m_RectSizeDelta = _node;
  }
  if (tints && _node->Get<ImageColor>() == nullptr) _node->AddComponent<ImageColor>()->m_Target = image;
  if (rotates && _node->Get<ImageRotate>() == nullptr) _node->AddComponent<ImageRotate>();
  // Looked up again so that the player receives tweens that were there before as well as new ones.
  // An effect the table does not use, with no component on the node, leaves a null pointer.
  player->m_Move = _node->Get<ImageMove>();
  player->m_Scale = _node->Get<ImageScale>();
  player->m_Tint = _node->Get<ImageColor>();
  player->m_Rotate = _node->Get<ImageRotate>();
  player->m_SetNativeSize = _def.nativeSize;
  player->m_PlayOnStart = _def.playOnStart;
  player->m_IndexToStart = _def.indexToStart;
  player->m_GoWithTickManager = _def.goWithTickManager;
  player->m_InterruptableAnimations = _def.interruptible;
  player->m_Disposable = _def.disposable;
  player->m_LengthMultiplier = _def.lengthMultiplier;
  return player;
}

}  // namespace df
