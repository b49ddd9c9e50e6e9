#include "content/scene/SceneParts.h"

#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Scene.h"

namespace df {

Node* MakeElement(Node* _parent, const std::string& _name, Vector2 _centre, Vector2 _size) {
  Node* n = Scene::Current()->CreateNode(_name, _parent, true);
  n->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  n->SetPivot({0.5f, 0.5f});
  n->SetAnchoredPosition(_centre);
  n->SetSizeDelta(_size);
  return n;
}

Image* MakePicture(Node* _parent, const std::string& _name, Vector2 _centre, const Sprite* _sprite, Color _color) {
  Node* n = MakeElement(_parent, _name, _centre, _sprite != nullptr ? _sprite->nativeSize : Vector2{});
  auto* img = n->AddComponent<Image>();
  img->m_Sprite = _sprite;
  img->m_Color = _color;
  img->m_RaycastTarget = false;
  return img;
}

Text* MakeLabel(Node* _parent, const std::string& _name, Vector2 _centre, Vector2 _size, const std::string& _text,
                int _fontSize, Color _color, FontStyle _style) {
  Node* n = MakeElement(_parent, _name, _centre, _size);
  auto* t = n->AddComponent<Text>();
  t->m_Text = _text;
  t->m_FontSize = _fontSize;
  t->m_Color = _color;
  t->m_Alignment = TextAnchor::MiddleCenter;
  t->m_FontStyle = _style;
  return t;
}

ParticleEmitter* MakeBurst(Node* _parent, const std::string& _name, Vector2 _at, const BurstDef& _def) {
  Node* n = MakeElement(_parent, _name, _at, {0.0f, 0.0f});
  auto* e = n->AddComponent<ParticleEmitter>();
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

}  // namespace df
