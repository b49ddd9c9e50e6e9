#pragma once
// The scene kit shared by every builder: the component that owns the stage's pictures, and
// one-line makers for the recurring shapes (an element, a picture, a label, a button, a particle
// burst), each described by a small definition with defaults:
//
//   MakePicture(panel, {.name = "Table", .centre = {240, 176}, .sprite = ContractorTablePanel(art)});

#include <optional>
#include <string>

#include "content/art/ArtLibrary.h"
#include "content/art/Palette.h"
#include "platform/base/AnimationCurve.h"
#include "platform/base/Math.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "platform/scene/Component.h"
#include "text/TextKeys.h"

namespace df {

class Button;
class CanvasGroup;
class Image;
class Node;
class ParticleEmitter;

/// Owns the stage's pictures for the scene's life (images only point at them).
class StageArt : public Component {
 public:
  ArtLibrary m_Art;
};

/// The anchor of an element centred on its parent's centre (ElementDef::anchor).
inline constexpr Vector2 kMiddle{0.5f, 0.5f};

/// A user-interface element of `size`, centred at `centre` from the `anchor` point of its parent
/// (its lower-left corner unless set; kMiddle: its centre), in the parent's units.
struct ElementDef {
  std::string name = "Element";
  Vector2 centre{0.0f, 0.0f};
  Vector2 size{0.0f, 0.0f};
  Vector2 anchor{0.0f, 0.0f};
};
Node* MakeElement(Node* _parent, const ElementDef& _def);
/// An element stretched over its parent.
Node* MakeStretched(Node* _parent, const std::string& _name);

/// A picture on an element already made; not a tap target unless `raycast`.
struct ImageDef {
  const Sprite* sprite = nullptr;
  Color color = Color::White();
  bool raycast = false;
};
Image* AddImage(Node* _node, const ImageDef& _def);

/// A label on an element already made, its text fitted to the element (down to 12 points); with
/// `translate`, the text of that reference in the selected language, following a change of
/// language.
struct TextDef {
  int fontSize = 24;
  Color color = palette::kParchment;
  TextAnchor align = TextAnchor::MiddleCenter;
  FontStyle style = FontStyle::Bold;
  std::optional<TextRef> translate;
};
Text* AddText(Node* _node, const TextDef& _def);
/// Makes _text's box tall enough for a line 1.3 times its font size, the least the larger-text
/// option grows a label by; the box grows away from the side its text is aligned to (a label
/// in the middle grows both ways). Every maker of labels calls it.
void GiveRoomToGrow(Text* _text);

/// A pill button with a translated caption (the flow's screens and popups).
struct CaptionButtonDef {
  std::string name = "Button";
  Vector2 centre{0.0f, 0.0f};
  Vector2 size{0.0f, 0.0f};
  TextRef caption;
  int fontSize = 24;
  /// The red panel of a button that loses something (quit, leave).
  bool danger = false;
  /// The bright panel of a button that goes on (start, next).
  bool go = false;
  /// The buttons of one row share a group (Text::NewFitGroup): their captions take one size.
  int fitGroup = 0;
};
/// The button at `centre` from the centre of _parent.
Button* MakeCaptionButton(Node* _parent, ArtLibrary& _art, const CaptionButtonDef& _def);

/// A canvas group on _node, shown or hidden (alpha, interactable and blocking input together).
CanvasGroup* AddGroup(Node* _node, bool _shown);

/// An element showing a picture; not a raycast target.
struct PictureDef {
  std::string name = "Picture";
  Vector2 centre{0.0f, 0.0f};
  const Sprite* sprite = nullptr;
  /// Left at zero: the sprite's native size (zero without a sprite).
  Vector2 size{0.0f, 0.0f};
  Color color = Color::White();

  /// The size the picture is drawn at.
  Vector2 DrawnSize() const {
    if (size.x > 0.0f || size.y > 0.0f) return size;
    return sprite != nullptr ? sprite->nativeSize : Vector2{0.0f, 0.0f};
  }
};
Image* MakePicture(Node* _parent, const PictureDef& _def);

/// An element showing a line of text.
struct LabelDef {
  std::string name = "Label";
  Vector2 centre{0.0f, 0.0f};
  Vector2 size{0.0f, 0.0f};
  std::string text;
  int fontSize = 24;
  Color color = Color::White();
  FontStyle style = FontStyle::Normal;
  TextAnchor align = TextAnchor::MiddleCenter;
};
Text* MakeLabel(Node* _parent, const LabelDef& _def);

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

/// The settings of a particle emitter, in the emitter's own terms; a field left unset keeps the
/// emitter's default.
struct EmitterDef {
  std::optional<float> duration;
  std::optional<bool> looping;
  std::optional<bool> playOnAwake;
  std::optional<int> burst;
  std::optional<float> rate;
  std::optional<float> lifetimeMin;
  std::optional<float> lifetimeMax;
  std::optional<float> speedMin;
  std::optional<float> speedMax;
  std::optional<float> direction;
  std::optional<float> spread;
  std::optional<float> radius;
  std::optional<float> startSizeMin;
  std::optional<float> startSizeMax;
  std::optional<Color> startColor;
  std::optional<Vector2> gravity;
  std::optional<Color> colorOverLifeEnd;
  /// A curve that outlives the call; none: the emitter's own. (A pointer, not an optional curve:
  /// g++ 12 takes the omitted curve of a temporary definition for uninitialised when it optimises.)
  const AnimationCurve* sizeOverLife = nullptr;
  std::optional<int> maxParticles;
  std::optional<const Sprite*> sprite;
  std::optional<int> sortingOrder;
};
/// Sets the fields of _def that are set on _emitter; answers _emitter.
ParticleEmitter* ApplyEmitterDef(ParticleEmitter* _emitter, const EmitterDef& _def);

}  // namespace df
