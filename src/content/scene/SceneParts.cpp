#include "content/scene/SceneParts.h"

#include <cmath>

#include "content/art/FlowArt.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "text/TranslateOnStart.h"

namespace df {

Node* MakeElement(Node* _parent, const ElementDef& _def) {
  Node* n = Scene::Current()->CreateNode(_def.name, _parent, true);
  n->SetAnchors(_def.anchor, _def.anchor);
  n->SetPivot({0.5f, 0.5f});
  n->SetAnchoredPosition(_def.centre);
  n->SetSizeDelta(_def.size);
  return n;
}

Node* MakeStretched(Node* _parent, const std::string& _name) {
  Node* n = Scene::Current()->CreateNode(_name, _parent, true);
  n->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  n->SetSizeDelta({0.0f, 0.0f});
  return n;
}

Image* AddImage(Node* _node, const ImageDef& _def) {
  auto* image = _node->AddComponent<Image>();
  image->m_Sprite = _def.sprite;
  image->m_RaycastTarget = _def.raycast;
  image->m_Color = _def.color;
  return image;
}

void GiveRoomToGrow(Text* _text) {
  if (_text == nullptr) return;
  Node* n = _text->GetNode();
  // A line of DejaVu Sans takes about 1.17 times its size: 1.3 times the font needs 1.52.
  const float needed = std::ceil(1.55f * static_cast<float>(_text->m_FontSize));
  const Vector2 size = n->SizeDelta();
  if (n->GetRect().height >= needed) return;
  const float grow = needed - n->GetRect().height;
  const float pivot = n->Pivot().y;
  const int row = static_cast<int>(_text->m_Alignment) / 3;  // 0 upper, 1 middle, 2 lower
  const float keep = row == 0 ? 1.0f : row == 1 ? 0.5f : 0.0f;
  const Vector2 at = n->AnchoredPosition();
  n->SetSizeDelta({size.x, size.y + grow});
  n->SetAnchoredPosition({at.x, at.y - (keep - pivot) * grow});
}

Text* AddText(Node* _node, const TextDef& _def) {
  auto* text = _node->AddComponent<Text>();
  text->m_FontSize = _def.fontSize;
  text->m_Color = _def.color;
  text->m_Alignment = _def.align;
  text->m_FontStyle = _def.style;
  text->m_BestFit = true;
  text->m_MinFontSize = 12;
  if (_def.translate) _node->AddComponent<TranslateOnStart>(*_def.translate);
  GiveRoomToGrow(text);
  return text;
}

Button* MakeCaptionButton(Node* _parent, ArtLibrary& _art, const CaptionButtonDef& _def) {
  Node* node = MakeElement(_parent, {.name = _def.name, .centre = _def.centre, .size = _def.size, .anchor = kMiddle});
  AddImage(node, {.sprite = flowart::ButtonPanel(_art, _def.size, _def.danger, _def.go), .raycast = true});
  auto* button = node->AddComponent<Button>();
  AddText(MakeElement(node, {.name = "Caption", .centre = {0.0f, 2.0f}, .size = {_def.size.x - 24.0f, _def.size.y - 16.0f},
                             .anchor = kMiddle}),
          {.fontSize = _def.fontSize, .translate = _def.caption})
      ->m_FitGroup = _def.fitGroup;
  return button;
}

CanvasGroup* AddGroup(Node* _node, bool _shown) {
  auto* group = _node->AddComponent<CanvasGroup>();
  group->m_Alpha = _shown ? 1.0f : 0.0f;
  group->m_Interactable = _shown;
  group->m_BlocksRaycasts = _shown;
  return group;
}

// A size with one positive side is taken as given, so {34, 0} is drawn 34 by 0; set both or
// neither.
Image* MakePicture(Node* _parent, const PictureDef& _def) {
  auto* img =
      MakeElement(_parent, {.name = _def.name, .centre = _def.centre, .size = _def.DrawnSize()})->AddComponent<Image>();
  img->m_Sprite = _def.sprite;
  img->m_Color = _def.color;
  img->m_RaycastTarget = false;
  return img;
}

Text* MakeLabel(Node* _parent, const LabelDef& _def) {
  auto* t = MakeElement(_parent, {.name = _def.name, .centre = _def.centre, .size = _def.size})->AddComponent<Text>();
  t->m_Text = _def.text;
  t->m_FontSize = _def.fontSize;
  t->m_Color = _def.color;
  t->m_Alignment = _def.align;
  t->m_FontStyle = _def.style;
  GiveRoomToGrow(t);
  return t;
}

// A rate above 0 selects looping and ignores `count`; otherwise `count` particles come out in one
// burst. The colours over life fade to transparent by default, and callers override them after
// this returns.
ParticleEmitter* MakeBurst(Node* _parent, const std::string& _name, Vector2 _at, const BurstDef& _def) {
  auto* e = MakeElement(_parent, {.name = _name, .centre = _at})->AddComponent<ParticleEmitter>();
  e->m_Sprite = _def.sprite;
  e->m_StartColor = _def.color;
  e->m_ColorOverLifeStart = Color::White();
  e->m_ColorOverLifeEnd = Color(1.0f, 1.0f, 1.0f, 0.0f);
  if (_def.rate > 0.0f) {
    e->m_Looping = true;
    e->m_Duration = 1.0f;
    e->m_Rate = _def.rate;
    e->m_Burst = 0;
  } else {
    e->m_Looping = false;
    e->m_Duration = 0.1f;
    e->m_Rate = 0.0f;
    e->m_Burst = _def.count;
  }
  e->m_SpeedMin = _def.speedMin;
  e->m_SpeedMax = _def.speedMax;
  // The definition gives the upper bound and the lower is 70 percent of it: a lifetime of 2.6
  // varies from 1.82, a size of 56 from 39.2.
  e->m_LifetimeMin = _def.lifetime * 0.7f;
  e->m_LifetimeMax = _def.lifetime;
  e->m_StartSizeMin = _def.size * 0.7f;
  e->m_StartSizeMax = _def.size;
  e->m_Direction = _def.direction;
  e->m_Spread = _def.spread;
  e->m_Gravity = _def.gravity;
  e->m_Radius = _def.radius;
  return e;
}

ParticleEmitter* ApplyEmitterDef(ParticleEmitter* _emitter, const EmitterDef& _def) {
  auto set = [](auto& _field, const auto& _value) {
    if (_value) _field = *_value;
  };
  set(_emitter->m_Duration, _def.duration);
  set(_emitter->m_Looping, _def.looping);
  set(_emitter->m_PlayOnAwake, _def.playOnAwake);
  set(_emitter->m_Burst, _def.burst);
  set(_emitter->m_Rate, _def.rate);
  set(_emitter->m_LifetimeMin, _def.lifetimeMin);
  set(_emitter->m_LifetimeMax, _def.lifetimeMax);
  set(_emitter->m_SpeedMin, _def.speedMin);
  set(_emitter->m_SpeedMax, _def.speedMax);
  set(_emitter->m_Direction, _def.direction);
  set(_emitter->m_Spread, _def.spread);
  set(_emitter->m_Radius, _def.radius);
  set(_emitter->m_StartSizeMin, _def.startSizeMin);
  set(_emitter->m_StartSizeMax, _def.startSizeMax);
  set(_emitter->m_StartColor, _def.startColor);
  set(_emitter->m_Gravity, _def.gravity);
  set(_emitter->m_ColorOverLifeEnd, _def.colorOverLifeEnd);
  if (_def.sizeOverLife != nullptr) _emitter->m_SizeOverLife = *_def.sizeOverLife;
  set(_emitter->m_MaxParticles, _def.maxParticles);
  set(_emitter->m_Sprite, _def.sprite);
  set(_emitter->m_SortingOrder, _def.sortingOrder);
  return _emitter;
}

}  // namespace df
