#pragma once
// Small helpers shared by the stage scene's builders: the component that owns the stage's
// pictures, and one-line makers for the recurring shapes (an element, a picture, a label, a
// particle burst).

#include <string>

#include "content/art/ArtLibrary.h"
#include "platform/scene/Component.h"
#include "platform/base/Math.h"
#include "platform/render/Text.h"

namespace df {

class Image;
class Node;
class ParticleEmitter;

/// Owns the stage's pictures for the scene's life (images only point at them).
class StageArt : public Component {
 public:
  ArtLibrary m_Art;
};

/// A user-interface element centred at _centre (anchored at the parent's lower-left corner).
Node* MakeElement(Node* _parent, const std::string& _name, Vector2 _centre, Vector2 _size);
/// An element showing _sprite at its native size; not a raycast target.
Image* MakePicture(Node* _parent, const std::string& _name, Vector2 _centre, const Sprite* _sprite,
                   Color _color = Color::White());
Text* MakeLabel(Node* _parent, const std::string& _name, Vector2 _centre, Vector2 _size, const std::string& _text,
                int _fontSize, Color _color, FontStyle _style = FontStyle::Normal);

/// How a one-shot burst of particles looks.
struct BurstDef {
  const Sprite* sprite = nullptr;
  Color color = Color::White();
  int count = 12;
  float speedMin = 40.0f;
  float speedMax = 120.0f;
  float lifetime = 0.6f;
  float size = 10.0f;
  float direction = 90.0f;
  float spread = 360.0f;
  Vector2 gravity{0.0f, 0.0f};
  float radius = 0.0f;
  /// Above 0: a looping emitter with this rate instead of a single burst.
  float rate = 0.0f;
};
/// A particle emitter on a new child of _parent at _at (local), idle until played.
ParticleEmitter* MakeBurst(Node* _parent, const std::string& _name, Vector2 _at, const BurstDef& _def);

}  // namespace df
