#include "content/scene/MapScreenFit.h"

#include <algorithm>

#include "frontend/MainUIController.h"
#include "navigation/CamFollowVertical.h"
#include "navigation/ScrollBarEx.h"
#include "navigation/SnapControlHorizontal.h"
#include "navigation/SnapPoint.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace df {

void MapScreenFit::Start() {
  if (m_Map != nullptr) {
    m_Map->OnScreenAdapted.Remove(Bind<&MapScreenFit::Fit>(this));
    m_Map->OnScreenAdapted.Add(Bind<&MapScreenFit::Fit>(this));
  }
  m_SeenVersion = Screen::SizeVersion();
  if (m_SnapControlH != nullptr) m_World = m_SnapControlH->m_CurSnapPoint;
  Fit();
}

void MapScreenFit::Update() {
  if (m_SeenVersion == Screen::SizeVersion()) {
    if (m_SnapControlH != nullptr) m_World = m_SnapControlH->m_CurSnapPoint;
    return;
  }
  m_SeenVersion = Screen::SizeVersion();
  Fit();
}

float MapScreenFit::EdgeWidth() const {
  const float screen = m_WorldScroll != nullptr ? m_WorldScroll->GetNode()->Size().x : m_ColumnWidth;
  return std::max(0.0f, (screen - m_ColumnWidth) * 0.5f);
}

void MapScreenFit::OnDestroy() {
  if (m_Map != nullptr) m_Map->OnScreenAdapted.Remove(Bind<&MapScreenFit::Fit>(this));
}

void MapScreenFit::Fit() {
  // The canvases take the window's new size first: the screens and views are measured below.
  Canvas::FitAllToScreen();
  for (Column& c : m_Columns) {
    if (c.scroll == nullptr || c.content == nullptr) continue;
    const float view = c.scroll->GetNode()->Size().y;
    const float height = c.content->Size().y;
    const float rowsTop = height - m_HeaderHeight;
    // A view's centre at the header, at the first rows (a little of the header above them) and
    // at the last rows.
    const float ys[3] = {height - view * 0.5f, std::max(view * 0.5f, rowsTop - view * 0.5f + 120.0f), view * 0.5f};
    for (size_t p = 0; p < c.points.size(); ++p) {
      if (c.points[p] == nullptr) continue;
      Node* n = c.points[p]->GetNode();
      n->SetAnchoredPosition({m_ColumnWidth * 0.5f, std::min(ys[p], std::max(view * 0.5f, height - view * 0.5f))});
    }
  }
  FitEdges();
  // The world in view stays in view: its screen moved with the new width.
  if (m_SnapControlH != nullptr && m_WorldScroll != nullptr && m_SnapControlH->PointCount() > 0) {
    const float value = m_SnapControlH->BarValueOf(std::clamp(m_World, 0, m_SnapControlH->PointCount() - 1));
    m_WorldScroll->StopMovement();
    m_WorldScroll->SetHorizontalNormalizedPosition(value);
    if (m_SnapControlH->m_BarToSnap != nullptr) m_SnapControlH->m_BarToSnap->SetValue(value);
  }
  // Each column's camera again, for the view's new height.
  for (Column& c : m_Columns) {
    if (c.follow == nullptr || c.scroll == nullptr) continue;
    c.follow->DoFollow(c.scroll->VerticalNormalizedPosition());
  }
}

void MapScreenFit::FitEdges() {
  const float edge = EdgeWidth();
  for (Column& c : m_Columns) {
    if (c.backdrop == nullptr || c.backdrop->nativeSize.x <= 0.0f) continue;
    const Sprite& whole = c.scenery != nullptr ? *c.scenery : *c.backdrop;
    // The backdrop's own units per layout unit of the column.
    const float units = whole.nativeSize.x / m_ColumnWidth;
    const float part = std::min(1.0f, edge / m_ColumnWidth);
    for (size_t side = 0; side < c.edges.size(); ++side) {
      SpriteRenderer* r = c.edges[side];
      if (r == nullptr) continue;
      if (part <= 0.0f) {
        r->SetEnabled(false);
        continue;
      }
      if (!c.strips[side]) c.strips[side] = std::make_shared<Sprite>(whole);
      // The strip of the scenery's edge, mirrored outwards: seamless with the backdrop where they
      // meet, and free of the path's sockets near the edge.
      Sprite* strip = c.strips[side].get();
      *strip = whole;
      strip->region.width = whole.region.width * part;
      if (side == 1) strip->region.x = whole.region.x + whole.region.width - strip->region.width;
      strip->nativeSize = {edge * units, whole.nativeSize.y};
      strip->pivot = {side == 0 ? 1.0f : 0.0f, whole.pivot.y};
      r->m_Sprite = strip;
      r->m_FlipX = true;
      const float x = whole.nativeSize.x * (side == 0 ? -whole.pivot.x : 1.0f - whole.pivot.x);
      r->GetNode()->SetLocalPosition({x, 0.0f, 0.0f});
      r->SetEnabled(true);
    }
  }
}

}  // namespace df
