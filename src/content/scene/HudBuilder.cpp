#include "content/scene/HudBuilder.h"
#include "content/scene/SceneParts.h"

#include <string>
#include <vector>

#include "content/scene/AnimTable.h"
#include "content/art/Palette.h"
#include "content/art/ArtLibrary.h"
#include "content/art/HudArt.h"
#include "frontend/CoinUI.h"
#include "frontend/GUIManager.h"
#include "frontend/GodBar.h"
#include "frontend/UIRequirementUnit.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/render/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/render/Text.h"
#include "presentation/ImageAnim.h"
#include "presentation/UISpriteContainer.h"

namespace df {

namespace {

// Anchors run from (0, 0) at the bottom left to (1, 1) at the top right, so elements hung from the
// top take a negative y.
constexpr Vector2 kHudTopLeft{0.0f, 1.0f};
constexpr Vector2 kHudTopCentre{0.5f, 1.0f};
constexpr Vector2 kHudTopRight{1.0f, 1.0f};
constexpr Vector2 kHudCentre{0.5f, 0.5f};
constexpr Vector2 kCounterSize{176.0f, 50.0f};

/// An element of _size placed by its centre at _pos from the _anchor point of its parent.
Node* HudElement(Node* _parent, const std::string& _name, Vector2 _anchor, Vector2 _pos, Vector2 _size) {
  Node* n = Scene::Current()->CreateNode(_name, _parent, true);
  n->SetAnchors(_anchor, _anchor);
  n->SetAnchoredPosition(_pos);
  n->SetSizeDelta(_size);
  return n;
}

// Pictures ignore taps unless _raycast is set, so decoration does not take input meant for what
// lies beneath.
Image* HudPicture(Node* _n, const Sprite* _sprite, bool _raycast = false) {
  auto* image = _n->AddComponent<Image>();
  image->m_Sprite = _sprite;
  image->m_RaycastTarget = _raycast;
  return image;
}

Text* HudLabel(Node* _n, int _fontSize, TextAnchor _alignment, Color _color, FontStyle _style = FontStyle::Bold) {
  auto* text = _n->AddComponent<Text>();
  text->m_FontSize = _fontSize;
  text->m_Alignment = _alignment;
  text->m_Color = _color;
  text->m_FontStyle = _style;
  text->m_Wrap = false;
  text->m_BestFit = true;
  GiveRoomToGrow(text);
  return text;
}

CoinUI* MakeHudCounter(Node* _root, ArtLibrary& _art, const std::string& _name, Vector2 _pos, const Sprite* _icon) {
  Node* node = HudElement(_root, _name, kHudTopLeft, _pos, kCounterSize);
  auto* counter = node->AddComponent<CoinUI>();
  counter->m_Background = HudPicture(node, HudCounterPanel(_art, kCounterSize));
  // The offsets of the three children are fixed for a counter 176 wide, which spans -88 to 88 from
  // its centre: the icon covers -82 to -42, the amount -42 to 34 and the income 29 to 83. Changing
  // kCounterSize means moving them too.
  counter->m_CoinIcon = HudPicture(HudElement(node, "Icon", kHudCentre, {-62.0f, 1.0f}, {40.0f, 40.0f}), _icon);
  counter->m_CoinStackTxt = HudLabel(HudElement(node, "Amount", kHudCentre, {-4.0f, 1.0f}, {76.0f, 34.0f}), 26,
                                  TextAnchor::MiddleLeft, palette::kParchment);
  counter->m_CoinStackTxt->m_Text = "0";
  counter->m_CoinRatioTxt = HudLabel(HudElement(node, "Income", kHudCentre, {56.0f, 1.0f}, {54.0f, 26.0f}), 15,
                                  TextAnchor::MiddleCenter, palette::kGold, FontStyle::Normal);
  return counter;
}

/// A medal marker on the bar's track: a glow behind (pulsing while shown, fading when lost) and
/// the medal's face (greyed and cracked when lost). Animations: 0 shown, 1 lost.
MedalPoint MakeMedalMarker(Node* _track, ArtLibrary& _art, int _medal, float _x, std::vector<Image*>& _visuals) {
  // 0 is gold, 1 is silver and anything else is named bronze; the same number picks the art below.
  const std::string name = _medal == 0 ? "Gold" : _medal == 1 ? "Silver" : "Bronze";
  const AnimationCurve ease = AnimationCurve::EaseInOut();
  MedalPoint point;
  const Color bright = Color::White(), dim = Color::White().WithAlpha(0.35f), gone = Color::White().WithAlpha(0.0f);

  Node* glow = HudElement(_track, name + "Glow", {0.0f, 0.5f}, {_x, 0.0f}, {48.0f, 48.0f});
  const Sprite* glowArt = MedalGlow(_art, _medal);
  // Each of the two frames starts on the tint where the other ends, so the endless pulse has no
  // jump. The image itself starts fully transparent, so no glow is seen until an animation plays.
  point.m_BGAnim = AddAnimatedImage(glow,
                                    {{.name = "Shown",
                                      .frames = {Frame(glowArt, 0.8f).Tint(dim, bright, ease), Frame(glowArt, 0.8f).Tint(bright, dim, ease)},
                                      .loop = true,
                                      .rounds = -1},
                                     {.name = "Lost", .frames = {Frame(glowArt, 0.4f).Tint(bright, gone, ease)}}},
                                    {.sprite = glowArt, .color = gone});
  _visuals.push_back(point.m_BGAnim->Get<Image>());

  Node* face = HudElement(_track, name + "Marker", {0.0f, 0.5f}, {_x, 0.0f}, {32.0f, 32.0f});
  const Sprite* shown = MedalMarker(_art, _medal, false);
  const Sprite* lost = MedalMarker(_art, _medal, true);
  // "Shown" is a single still frame that also brings the scale back to 1. "Lost" swells the intact
  // face to 1.45, swaps to the lost picture at the peak, where the change is least abrupt, and
  // shrinks back to 1. The order in the list is the animation's index, so keep it in step with the
  // glow's.
  point.m_FrontAnim = AddAnimatedImage(face,
                                       {{.name = "Shown", .frames = {Frame(shown, 0.1f).Scale({1, 1}, {1, 1})}},
                                        {.name = "Lost",
                                         .frames = {Frame(shown, 0.15f).Scale({1, 1}, {1.45f, 1.45f}, ease),
                                                    Frame(lost, 0.25f).Scale({1.45f, 1.45f}, {1, 1}, ease)}}},
                                       {.sprite = shown});
  _visuals.push_back(point.m_FrontAnim->Get<Image>());
  return point;
}

GodBar* MakeTimeBar(Node* _bar, ArtLibrary& _art, const HudDef& _def) {
  auto* bar = _bar->AddComponent<GodBar>();
  // The node must have its size before this call. BuildHud makes it 32 longer than the track and
  // 36 high, which leaves the track 16 in from each end and 36 - 16 = 20 high.
  const Vector2 frameSize = _bar->SizeDelta();
  bar->m_VisualComponents.push_back(HudPicture(_bar, TimeBarFrame(_art, frameSize)));

  // The track: its width is the bar's length, and the markers are placed from its left end.
  Node* track = HudElement(_bar, "Track", kHudCentre, {0.0f, 0.0f}, {_def.timeBarLength, frameSize.y - 16.0f});
  bar->m_MainSizeBar = track;
  bar->m_MaxBarSize = _def.timeBarLength;
  // The filler has exactly the track's size and fills from the left, so its edge and the markers'
  // x are measured from the same end. It is created before the markers so that they are drawn over
  // it.
  Node* fillerNode = HudElement(track, "Filler", kHudCentre, {0.0f, 0.0f}, track->SizeDelta());
  Image* filler = HudPicture(fillerNode, TimeBarFiller(_art, track->SizeDelta()));
  filler->m_Type = ImageType::Filled;
  filler->m_FillMethod = FillMethod::Horizontal;
  filler->m_FillOrigin = FillOrigin::Left;
  bar->m_Filler = filler;
  bar->m_VisualComponents.push_back(filler);

  // Bronze and silver are placed at the start of each stage; gold sits at the full bar's end.
  bar->m_BronzePoint = MakeMedalMarker(track, _art, 2, _def.timeBarLength * 0.25f, bar->m_VisualComponents);
  bar->m_SilverPoint = MakeMedalMarker(track, _art, 1, _def.timeBarLength * 0.5f, bar->m_VisualComponents);
  bar->m_GoldPoint = MakeMedalMarker(track, _art, 0, _def.timeBarLength, bar->m_VisualComponents);
  return bar;
}

UIRequirementUnit* MakeRequirementRow(Node* _grid, ArtLibrary& _art, int _index, const HudDef& _def) {
  // The position stays empty because the grid lays out its children; what has to move or scale
  // goes into child elements.
  Node* node = HudElement(_grid, "Requirement" + std::to_string(_index), kHudTopLeft, {}, {150.0f, 50.0f});
  node->AddComponent<LayoutElement>();
  auto* row = node->AddComponent<UIRequirementUnit>();
  row->m_CompleteColor = Color::Hex(0x7dff8a);

  const Sprite* panel = RequirementRowPanel(_art, _def.rowPanelSize, false);
  const Sprite* flash = RequirementRowPanel(_art, _def.rowPanelSize, true);
  Node* back = HudElement(node, "Panel", kHudCentre, {0.0f, 0.0f}, _def.rowPanelSize);
  const AnimationCurve ease = AnimationCurve::EaseInOut();
  // "Jazzy" swaps in the flash panel, swells it to 1.18 and back, and ends on the plain panel at
  // scale 1, so the row rests as it does in "Idle". Only the panel child is animated; the icon and
  // the text are its siblings and keep their size.
  row->m_BGAnim = AddAnimatedImage(back,
                                   {{.name = "Idle", .frames = {Frame(panel, 0.1f).Scale({1, 1}, {1, 1})}},
                                    {.name = "Jazzy",
                                     .frames = {Frame(flash, 0.08f).Scale({1, 1}, {1.18f, 1.18f}, ease),
                                                Frame(flash, 0.14f).Scale({1.18f, 1.18f}, {1, 1}, ease),
                                                Frame(panel, 0.05f).Scale({1, 1}, {1, 1})}}},
                                   {.sprite = panel});
  row->m_Background = row->m_BGAnim->Get<Image>();

  // Offsets follow the panel's width. At 140 wide, half is 70 and the icon's centre is at -52; its
  // 48 units scaled by 0.74 cover about 35.5, so its left edge nearly meets the panel's. The text
  // is 100 wide around 14, from -36 to 64.
  const float half = _def.rowPanelSize.x * 0.5f;
  Node* icon = HudElement(node, "Icon", kHudCentre, {-half + 18.0f, 1.0f}, {48.0f, 48.0f});
  icon->SetLocalScale({0.74f, 0.74f, 1.0f});
  row->m_Icon = HudPicture(icon, RequirementIcon(_art, 0));
  row->m_Text = HudLabel(HudElement(node, "Progress", kHudCentre, {14.0f, 0.0f}, {_def.rowPanelSize.x - 40.0f, 28.0f}), 20,
                      TextAnchor::MiddleCenter, Color::White());
  return row;
}

// One fixed row, filled from the left and centred in the block. Rows and landing points both use
// this setup, so cell i of one grid matches cell i of the other.
GridLayoutGroup* MakeRequirementGrid(Node* _block) {
  auto* grid = _block->AddComponent<GridLayoutGroup>();
  grid->m_StartCorner = GridLayoutGroup::Corner::UpperLeft;
  grid->m_StartAxis = GridLayoutGroup::Axis::Horizontal;
  grid->m_Constraint = GridLayoutGroup::Constraint::FixedRowCount;
  grid->m_ConstraintCount = 1;
  grid->m_ChildAlignment = TextAnchor::MiddleCenter;
  return grid;
}

UISpriteContainer* FillHudPictures(Node* _root, ArtLibrary& _art) {
  // An existing container is reused, and _root gets one only when there is none.
  UISpriteContainer* pictures = UISpriteContainer::Instance();
  if (pictures == nullptr) pictures = _root->AddChild("UISpriteContainer")->AddComponent<UISpriteContainer>();
  // The icons are added in order of kind, so the index in the list is the kind. A list that
  // already holds something is left as it is.
  if (pictures->m_RequirementIcons.empty()) {
    for (int kind = 0; kind < kRequirementKinds; ++kind) pictures->m_RequirementIcons.push_back(RequirementIcon(_art, kind));
  }
  if (pictures->m_CoinIcon == nullptr) pictures->m_CoinIcon = HudCoinIcon(_art);
  return pictures;
}

}  // namespace

// Slot i belongs to requirement row i. Slots without a point stay null, and without a display all
// five do, so callers must check each entry; points past the fifth are left out.
std::array<const Node*, 5> Hud::RowEndPoints() const {
  std::array<const Node*, 5> ends{};
  if (gui == nullptr) return ends;
  for (size_t i = 0; i < ends.size() && i < gui->m_FeedbackEndPoints.size(); ++i) {
    if (gui->m_FeedbackEndPoints[i] != nullptr) ends[i] = gui->m_FeedbackEndPoints[i]->GetNode();
  }
  return ends;
}

Hud BuildHud(Node* _canvas, ArtLibrary& _art, const HudDef& _def) {
  Hud hud;
  hud.root = Scene::Current()->CreateNode("HUD", _canvas, true);
  hud.root->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  hud.root->SetSizeDelta({0.0f, 0.0f});
  hud.pictures = FillHudPictures(hud.root, _art);
  // The display registers itself before anything below it is built.
  hud.gui = hud.root->AddComponent<GUIManager>();
  GUIManager& gui = *hud.gui;

  // The counters are 176 wide and placed by their centres: this one covers 8 to 184 from the left
  // edge and the next 196 to 372, a gap of 12.
  hud.money = MakeHudCounter(hud.root, _art, "MoneyCounter", {96.0f, -_def.countersY}, HudCoinIcon(_art));
  hud.faith = MakeHudCounter(hud.root, _art, "FaithCounter", {284.0f, -_def.countersY}, HudFaithIcon(_art));
  gui.m_MoneyGUI = hud.money;
  gui.m_FaithPtsGUI = hud.faith;

  Node* pause = HudElement(hud.root, "PauseBtn", kHudTopRight, {-44.0f, -_def.countersY}, {64.0f, 64.0f});
  // The picture is a raycast target, unlike the other HUD pictures, because the button needs
  // something for taps to hit.
  HudPicture(pause, HudPauseButton(_art), true);
  hud.pause = pause->AddComponent<Button>();
  gui.m_PauseBtn = hud.pause;

  Node* bar = HudElement(hud.root, "TimeBar", kHudTopCentre, {0.0f, -_def.timeBarY}, {_def.timeBarLength + 32.0f, 36.0f});
  hud.timeBar = MakeTimeBar(bar, _art, _def);
  gui.m_TimeBarRectT = bar;

  // The rows and, over them, a parallel grid of the points where flying coins and souls land.
  const Vector3 blockScale{_def.requirementBlockScale, _def.requirementBlockScale, 1.0f};
  Node* rows = HudElement(hud.root, "Requirements", kHudTopCentre, {0.0f, -_def.requirementsY}, {450.0f, 50.0f});
  rows->SetLocalScale(blockScale);
  gui.m_LayoutGroup = MakeRequirementGrid(rows);
  gui.m_RequirementsRectT = rows;
  // Anchor, position, size and scale must equal those of the rows' block above, or flying rewards
  // would land beside their rows.
  Node* ends = HudElement(hud.root, "RequirementEnds", kHudTopCentre, {0.0f, -_def.requirementsY}, {450.0f, 50.0f});
  ends->SetLocalScale(blockScale);
  gui.m_FeedbackLayoutGroup = MakeRequirementGrid(ends);
  gui.m_RequireEndRectT = ends;
  // One pass fills both lists, which keeps a row and its landing point on the same index.
  for (int i = 0; i < GUIManager::kMaxRequirements; ++i) {
    gui.m_RequirementUI.push_back(MakeRequirementRow(rows, _art, i, _def));
    Node* end = HudElement(ends, "End" + std::to_string(i), kHudTopLeft, {}, {150.0f, 50.0f});
    gui.m_FeedbackEndPoints.push_back(end->AddComponent<LayoutElement>());
  }

  // Called last, once the display has been given all its parts, so the adaptation finds them set.
  if (_def.longScreen) gui.MakeLSAdaptations();
  return hud;
}

}  // namespace df
