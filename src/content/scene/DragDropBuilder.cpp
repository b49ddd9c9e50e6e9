#include "content/scene/DragDropBuilder.h"

#include <string>

#include "audience/DragNDropManager.h"
#include "audience/DropTarget.h"
#include "content/art/AltarArt.h"
#include "content/art/HudArt.h"
#include "content/art/Marks.h"
#include "content/art/MinionArt.h"
#include "content/scene/SceneParts.h"
#include "frontend/UIDataUnit.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/input/PointerBinding.h"
#include "platform/scene/Scene.h"

namespace df {

void DataUnitDragInfo::SetData(int _value) {
  if (m_Unit != nullptr) m_Unit->SetData(_value);
}

void DataUnitDragInfo::SetIcon(const Sprite* _sprite) {
  if (m_Unit == nullptr || m_Unit->m_Icon == nullptr) return;
  m_Unit->m_Icon->m_Sprite = _sprite;
  // The picture takes the new sprite's own size; otherwise the sprite would be drawn in the
  // rectangle left by the previous one.
  m_Unit->m_Icon->SetNativeSize();
}

void DataUnitDragInfo::Show(bool _show) {
  if (m_Unit != nullptr) m_Unit->Show(_show);
}

bool DataUnitDragInfo::IsVisible() const { return m_Unit != nullptr && m_Unit->IsVisible(); }

namespace {

/// An info unit floating over a zone: a dark plate with an icon and an amount.
DataUnitDragInfo* MakeInfo(Node* _zone, const std::string& _name, ArtLibrary& _art, const Sprite* _icon, Color _textColor) {
  // Positions count from the zone's lower left corner. For a 160 x 190 zone the centre is {80,
  // 214}, so the 48 high plate starts at 190, just on the zone's top edge.
  Node* node = MakeElement(
      _zone, {.name = _name, .centre = {_zone->SizeDelta().x * 0.5f, _zone->SizeDelta().y + 24.0f}, .size = {118, 48}});
  const Sprite* plate = _art.Draw("DragInfoPlate", {118, 48}, [](Painter& _p) {
    _p.FillOutlined(Shape::RoundedRect({2, 2, 114, 44}, 14), Paint::Solid(Color(0.09f, 0.04f, 0.12f, 0.9f)),
                    Color(0.85f, 0.65f, 0.3f), 2.0f);
  });
  auto* unit = node->AddComponent<UIDataUnit>();
  unit->m_Background = MakePicture(node, {.name = "Plate", .centre = {59, 24}, .sprite = plate});
  unit->m_Icon = MakePicture(node, {.name = "Icon", .centre = {28, 24}, .sprite = _icon});
  unit->m_Text = MakeLabel(node, {.name = "Amount",
                                  .centre = {80, 24},
                                  .size = {70, 40},
                                  .text = "0",
                                  .fontSize = 24,
                                  .color = _textColor,
                                  .style = FontStyle::Bold});
  auto* info = node->AddComponent<DataUnitDragInfo>();
  info->m_Unit = unit;
  // Hiding goes through m_Unit, so it must come after the unit is connected; before that Show does
  // nothing.
  info->Show(false);
  return info;
}

}  // namespace

DragNDropManager* BuildDragInput(Node* _parent, Node* _cursorLayer, ArtLibrary& _art) {
  Node* node = Scene::Current()->CreateNode("DragNDropManager", _parent);
  auto* drag = node->AddComponent<DragNDropManager>();
  Image* cursor = MakePicture(_cursorLayer, {.name = "MinionCursor", .sprite = MinionSoul(_art, 0)});
  cursor->SetEnabled(false);
  drag->m_MinionCursor = cursor;
  // A red cross where a machine refused the minion: the refusal's sound has a picture too.
  Image* refused = MakePicture(
      _cursorLayer, {.name = "RefusedMark", .sprite = _art.Mark(MarkKind::Cross, 56.0f, Color::Hex(0xff4a4a))});
  refused->SetEnabled(false);
  drag->m_RefusedMark = refused;
  // The trail is a child of the cursor's node, so it moves along with the cursor.
  drag->m_CursorParticles = MakeBurst(cursor->GetNode(), "CursorTrail", {32, 28},
                                      {.sprite = AltarParticleSprite(_art, AltarParticle::Spark),
                                       .color = Color(0.75f, 0.6f, 1.0f), .speedMin = 10, .speedMax = 40,
                                       .lifetime = 0.7f, .size = 10, .direction = -90, .spread = 80, .radius = 12,
                                       .rate = 40});
  return drag;
}

std::array<Node*, 3> BuildDropZones(Node* _canvas, ArtLibrary& _art, DragNDropManager& _drag, const DropZonesDef& _def) {
  static constexpr const char* kNames[3] = {"FortuneVaultZone", "FaithTruckZone", "FearGuillotineZone"};
  std::array<Node*, 3> zones{};
  for (int id = 0; id < ServantIds::kCount; ++id) {
    Node* zone =
        MakeElement(_canvas, {.name = kNames[id], .centre = _def.centres[static_cast<size_t>(id)], .size = _def.size});
    // The whole area where the machine will stand takes the pointer; it draws nothing itself. The
    // place's sign names the machine without words.
    auto* area = zone->AddComponent<Image>();
    area->m_Color = Color(1.0f, 1.0f, 1.0f, 0.0f);
    area->m_RaycastTarget = true;
    MakePicture(zone, {.name = "Place", .centre = {_def.size.x * 0.5f, 40}, .sprite = DropZonePlace(_art, id)});
    auto* bindings = zone->AddComponent<PointerBinding>();
    bindings->Add(PointerEventKind::Enter, Bind<&DragNDropManager::PointerEnter>(&_drag), id);
    bindings->Add(PointerEventKind::Exit, Bind<&DragNDropManager::PointerExit>(&_drag), id);
    bindings->Add(PointerEventKind::Drop, Bind<&DragNDropManager::EndDrag>(&_drag), id);
    bindings->Add(PointerEventKind::Tap, Bind<&DragNDropManager::TapZone>(&_drag), id);
    zones[static_cast<size_t>(id)] = zone;
  }
  _drag.m_FortuneInfo = MakeInfo(zones[0], "FortuneInfo", _art, _art.Mark(MarkKind::Coin, 30.0f), Color(1.0f, 0.85f, 0.3f));
  _drag.m_FaithPtsInfo = MakeInfo(zones[1], "FaithPtsInfo", _art, HudFaithIcon(_art), Color(0.7f, 0.8f, 1.0f));
  _drag.m_FearInfo = MakeInfo(zones[2], "FearInfo", _art, MiniMinion(_art, 0), Color(1.0f, 0.35f, 0.35f));
  return zones;
}

}  // namespace df
