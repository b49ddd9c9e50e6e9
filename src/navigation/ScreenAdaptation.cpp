#include "navigation/ScreenAdaptation.h"

#include <algorithm>
#include <cmath>

#include "navigation/NavigationMap.h"
#include "navigation/UINavigation.h"
#include "platform/base/FloatText.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Node.h"
#include "platform/scene/Screen.h"

namespace df {

namespace {

/// A float in its shortest exact form ("0.5625", "331.62"), as the log lines show numbers.
std::string Num(float _v) { return FloatToText(_v); }

// Both sides are cast first because integer division would give 0 for a portrait screen; 1080 x
// 1920 gives 0.5625.
float ScreenRatio() { return static_cast<float>(Screen::GameWidth()) / static_cast<float>(Screen::GameHeight()); }

}  // namespace

// --- UIScale -------------------------------------------------------------------------------------

void UIScale::Start() {
  // Without a rectangle SetupScale has already disabled the component, so nothing more is
  // prepared.
  if (!SetupScale()) return;
  m_SeenVersion = Screen::SizeVersion();
  if (m_ScaleOnStart) Scale();
}

void UIScale::Update() {
  // A new window shape: the rectangle follows it (only where it was sized on its first frame).
  if (!m_ScaleOnStart || m_SeenVersion == Screen::SizeVersion()) return;
  // Recorded before scaling, so one change of size leads to one Scale() and not one every frame.
  m_SeenVersion = Screen::SizeVersion();
  Scale();
}

bool UIScale::SetupScale() {
  if (m_Transform == nullptr) m_Transform = GetNode()->HasRect() ? GetNode() : nullptr;
  if (m_Transform == nullptr) {
    SetEnabled(false);
    return false;
  }
  // The lists are filled here and not in Scale(), so groups or columns added later count only
  // after another set-up, such as DebugScale().
  if (m_YScaleType == ScaleType::ChildCount) m_Groups = m_Transform->GetAllInChildren<UIGroup>(true);
  if (m_XScaleType == ScaleType::ChildCount) m_Columns = m_Transform->GetAllInChildren<UIColumn>(true);
  return true;
}

void UIScale::DebugScale() {
  if (SetupScale()) Scale();
}

// AdjustToAspect acts on the width alone; a height of that type keeps the base value.
Vector2 UIScale::SizeFor(float _f, float _r, bool _longScreen) const {
  float width = m_BaseResolution.x;
  switch (m_XScaleType) {
    case ScaleType::AdjustToAspect: width = m_BaseResolution.x * _f; break;
    case ScaleType::None: width = m_BaseResolution.x; break;
    case ScaleType::ChildCount: {
      const float columns = static_cast<float>(m_Columns.size());
      // One column is w = base width * _f, and the stretch puts a gap of _r * w between neighbours
      // but none after the last. With base 512, _f 0.5625 and 4 columns, w is 288 and the plain
      // width 1152; a long screen with _r 0.2 adds 3 gaps of 57.6, giving 1324.8.
      width = m_IsAdapted && _longScreen
                  ? (_r + 1.0f) * _f * m_BaseResolution.x * columns - m_BaseResolution.x * _f * _r
                  : m_BaseResolution.x * _f * columns;
      break;
    }
  }
  float height = m_BaseResolution.y;
  if (m_YScaleType == ScaleType::ChildCount) {
    height = 0.0f;
    for (const UIGroup* g : m_Groups) {
      if (g != nullptr) height += g->GetHeight();
    }
  }
  return {width, height};
}

void UIScale::Scale() {
  if (m_Transform == nullptr) return;
  const NavigationMap* map = Seam<NavigationMap>::Get();
  const float r = map != nullptr ? map->AdaptRatio() : 0.0f;
  const bool longScreen = map != nullptr && map->IsLongScreen();
  m_Transform->SetSize(SizeFor(ScreenRatio(), r, longScreen));
}

// --- UICanvasScale -------------------------------------------------------------------------------

void UICanvasScale::Start() {
  // Height over width here, the inverse of ScreenRatio(); Resize() must divide two values of the
  // same kind.
  m_BaseAspect = m_BaseResolution.y / m_BaseResolution.x;
  m_SeenVersion = Screen::SizeVersion();
  Resize();
}

void UICanvasScale::Update() {
  if (m_SeenVersion == Screen::SizeVersion()) return;
  m_SeenVersion = Screen::SizeVersion();
  Resize();
}

void UICanvasScale::Resize() {
  if (m_Transform == nullptr && GetNode()->HasRect()) m_Transform = GetNode();
  if (m_Transform == nullptr) {
    Log::Warning("UICanvasScale on " + GetNode()->Name() + " has no rectangle to size");
    SetEnabled(false);
    return;
  }
  const float current = static_cast<float>(Screen::GameHeight()) / static_cast<float>(Screen::GameWidth());
  // The height stays fixed and the width absorbs the difference in shape. With the 320 x 568 base,
  // a 768 x 1024 screen gives 1.775 / 1.3333 = 1.33125, so the canvas becomes 426 x 568, which is
  // again 3:4.
  m_Factor = m_BaseAspect / current;
  m_Transform->SetSize({m_Factor * m_BaseResolution.x, m_BaseResolution.y});
}

// --- CameraSizeController ------------------------------------------------------------------------

void CameraSizeController::Start() {
  if (m_Camera == nullptr) m_Camera = GetNode()->Get<Camera>();
  m_SeenVersion = Screen::SizeVersion();
  RefreshSize();
}

void CameraSizeController::Update() {
  if (Input::GetKeyDown(Key::L) || m_SeenVersion != Screen::SizeVersion()) {
    m_SeenVersion = Screen::SizeVersion();
    RefreshSize();
  }
}

float CameraSizeController::SizeFor(const CameraSizeData& _d, float _ratio, float* _t) {
  // std::clamp needs its lower bound first, so the bounds are ordered here and data whose minRatio
  // exceeds maxRatio still works. With the default data a ratio of 0.5625 gives t = 0.1425 / 0.33
  // = 0.432 and a size of about 331.6, or about 338.4 when inverted.
  const float ratio = std::clamp(_ratio, std::min(_d.minRatio, _d.maxRatio), std::max(_d.minRatio, _d.maxRatio));
  // Equal ratios would divide by zero; they give t = 0, hence minSize, or maxSize when inverted.
  const float t = _d.maxRatio == _d.minRatio ? 0.0f : Clamp01((ratio - _d.minRatio) / (_d.maxRatio - _d.minRatio));
  if (_t != nullptr) *_t = t;
  const float used = _d.invertRelation ? 1.0f - t : t;
  return _d.minSize + (_d.maxSize - _d.minSize) * used;
}

void CameraSizeController::RefreshSize() {
  if (m_Camera == nullptr || m_Data == nullptr) return;
  const int width = Screen::GameWidth();
  const int height = Screen::GameHeight();
  Log::Info("[CameraSizeController] RefreshSize -> _width:" + std::to_string(width) +
            " _height: " + std::to_string(height));
  const CameraSizeData& d = *m_Data;
  // Clamped here so that the log shows the ratio really used; SizeFor() clamps again without
  // changing it.
  const float ratio = std::clamp(static_cast<float>(width) / static_cast<float>(height),
                                 std::min(d.minRatio, d.maxRatio), std::max(d.minRatio, d.maxRatio));
  float t = 0.0f;
  const float size = SizeFor(d, ratio, &t);
  Log::Info("[CameraSizeController] RefreshSize -> _ratio:" + Num(ratio) + " _inverseLerp: " + Num(t) +
            " _size:" + Num(size));
  m_Camera->m_OrthographicSize = size;
}

// --- MirroredImageCombiner -----------------------------------------------------------------------

void MirroredImageCombiner::Start() {
  if (m_Panel == nullptr) m_Panel = GetNode();
  m_PanelSize = m_Panel->HasRect() ? m_Panel->Size() : Vector2{};
  // The panel's first picture gives the natural size; the first two rectangles below the panel
  // (depth first, the panel itself being the first of its own) are the two copies.
  std::vector<Node*> rects;
  // A lambda cannot name itself, so it is passed in as _self to recurse. A node is stored before
  // its children are visited, so the second rectangle may lie inside the first; the size test ends
  // every level once two are found.
  auto walk = [&rects](auto&& _self, Node* _n) -> void {
    for (int i = 0; i < _n->ChildCount() && rects.size() < 2; ++i) {
      Node* c = _n->Child(i);
      if (c->HasRect()) rects.push_back(c);
      _self(_self, c);
    }
  };
  walk(walk, m_Panel);
  if (const Image* picture = m_Panel->GetInChildren<Image>(true); picture != nullptr) {
    // A picture without a sprite falls back to the size of its own node.
    m_NaturalSize = picture->m_Sprite != nullptr ? picture->m_Sprite->nativeSize : picture->GetNode()->Size();
  }
  // References set beforehand win, and each side has its fixed place in the walk: a preset left
  // image does not move rects[0] over to the right.
  if (rects.size() > 0 && m_LeftImage == nullptr) m_LeftImage = rects[0];
  if (rects.size() > 1 && m_RightImage == nullptr) m_RightImage = rects[1];
  Recalculate();
}

Vector2 MirroredImageCombiner::PictureSize(Vector2 _panel, Vector2 _natural, bool _preserve) {
  // Both widths are divisors below, so a zero or negative one returns the panel's size unchanged.
  if (!_preserve || _natural.x <= 0.0f || _panel.x <= 0.0f) return _panel;
  const float a = _natural.y / _natural.x;
  // A picture relatively taller than the panel is limited by height, otherwise by width. In a 400
  // x 300 panel a 100 x 200 picture becomes 150 x 300, and a 200 x 100 one becomes 400 x 200.
  if (a > _panel.y / _panel.x) return {_panel.y / a, _panel.y};
  return {_panel.x, a * _panel.x};
}

void MirroredImageCombiner::Recalculate() {
  const Vector2 size = PictureSize(m_PanelSize, m_NaturalSize, PreserveSizeRect);
  if (m_LeftImage != nullptr) {
    m_LeftImage->SetAnchors(ChildAnchorPoint, ChildAnchorPoint);
    m_LeftImage->SetPivot(ChildAnchorPoint);
    m_LeftImage->SetSizeDelta(size);
  }
  if (m_RightImage != nullptr) {
    // A step of 0 would put both copies on the same spot, so it counts as 3.
    const float step = SpacingStep == 0.0f ? 3.0f : SpacingStep;
    m_RightImage->SetAnchors(ChildAnchorPoint, ChildAnchorPoint);
    m_RightImage->SetPivot(ChildAnchorPoint);
    m_RightImage->SetSizeDelta(size);
    // Truncating the width and then the product keeps the offset a whole number: width 150.7 with
    // step 2.5 gives 150 * 2.5 = 375.
    m_RightImage->SetAnchoredPosition({std::trunc(std::trunc(size.x) * step), 0.0f});
  }
}

}  // namespace df
