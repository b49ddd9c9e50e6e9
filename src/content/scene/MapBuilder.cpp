#include "content/scene/MapBuilder.h"
#include "content/scene/SceneParts.h"

#include <string>

#include "content/art/MapArt.h"
#include "content/art/Palette.h"
#include "content/scene/MapScreenFit.h"
#include "frontend/MainUIController.h"
#include "frontend/NumberControl.h"
#include "frontend/SelectionIcon.h"
#include "frontend/SideArrows.h"
#include "frontend/StageButton.h"
#include "navigation/CamFollowVertical.h"
#include "navigation/CameraNavController.h"
#include "navigation/ScrollBarEx.h"
#include "navigation/SnapControlHorizontal.h"
#include "navigation/SnapControlVertical.h"
#include "navigation/SnapPoint.h"
#include "navigation/UINavigation.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Text.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "presentation/ImagePulse.h"
#include "presentation/UISpriteContainer.h"
#include "text/TextKeys.h"
#include "text/TranslateOnStart.h"
#include "vocabulary/GameTypes.h"

namespace df {

namespace {

/// Width of a world column's layout; its screen is the canvas's own width, the column centred.
constexpr float kColumnW = MapColumnLayout::kWidth;
/// Layers of the world art: world i is drawn on layer kFirstWorldLayer + i by its own camera.
constexpr int kFirstWorldLayer = 8;

/// The tags of each column, top first: its header, the top and the bottom of its rows. The rows
/// after World1 carry world 2's names and those after World2 world 1's, as the tags are numbered.
constexpr SnapTags kColumnTags[4][3] = {{SnapTags::World0, SnapTags::Levels0Top, SnapTags::Levels0Bot},
                                        {SnapTags::World1, SnapTags::Levels2Top, SnapTags::Levels2Bot},
                                        {SnapTags::World2, SnapTags::Levels1Top, SnapTags::Levels1Bot},
                                        {SnapTags::World3, SnapTags::Levels3Top, SnapTags::Levels3Bot}};

/// A rectangle anchored at the lower-left of its parent, centred on _centre.
Node* Place(Node* _parent, const std::string& _name, Vector2 _centre, Vector2 _size) {
  Node* n = _parent->AddChild(_name, true);
  // With both anchors on one point, the size delta is the whole size and does not change with the
  // parent. Callers that need another origin re-anchor the node afterwards, as the side arrows do.
  n->SetAnchors({0, 0}, {0, 0});
  n->SetAnchoredPosition(_centre);
  n->SetSizeDelta(_size);
  return n;
}

// Fills the parent: anchors on opposite corners with a zero size delta make the rectangle follow
// any resize of it.
Node* Stretch(Node* _parent, const std::string& _name) {
  Node* n = _parent->AddChild(_name, true);
  n->SetAnchors({0, 0}, {1, 1});
  n->SetSizeDelta({0, 0});
  return n;
}

// Pictures ignore the pointer unless asked, so a banner or medal lying over a column does not take
// the touch meant for the surface beneath. Only the stage medallions and the side arrows ask for
// it.
Image* AddImage(Node* _node, const Sprite* _sprite, bool _raycast = false) {
  auto* image = _node->AddComponent<Image>();
  image->m_Sprite = _sprite;
  image->m_RaycastTarget = _raycast;
  return image;
}

/// A transparent picture that takes the pointer (a scroll view's surface).
void AddTouchSurface(Node* _node) {
  auto* image = _node->AddComponent<Image>();
  // Zero alpha keeps the surface unseen. Unlike AddImage, this leaves the raycast flag at its
  // default.
  image->m_Color = Color::Black().WithAlpha(0.0f);
}

Text* AddLabel(Node* _node, int _size, Color _color) {
  auto* text = _node->AddComponent<Text>();
  text->m_FontSize = _size;
  text->m_Color = _color;
  text->m_Alignment = TextAnchor::MiddleCenter;
  text->m_FontStyle = FontStyle::Bold;
  text->m_BestFit = true;
  text->m_MinFontSize = 14;
  GiveRoomToGrow(text);
  return text;
}

/// A thin bar along one side of _parent; its handle shows where the view is.
ScrollBarEx* MakeBar(Node* _parent, const std::string& _name, bool _vertical, bool _visible) {
  Node* bar = _parent->AddChild(_name, true);
  if (_vertical) {
    bar->SetAnchors({1, 0}, {1, 1});
    bar->SetPivot({1, 0.5f});
    // The height is stretched, so -320 is taken off the parent's height; with the shift of -60
    // this leaves 160 + 60 = 220 free at the top and 160 - 60 = 100 at the bottom.
    bar->SetSizeDelta({8, -320});
    bar->SetAnchoredPosition({-6, -60});
  } else {
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 0});
    // Stretched in width: 200 less than the parent, so 100 stays free at each end.
    bar->SetSizeDelta({-200, 8});
    bar->SetAnchoredPosition({0, 16});
  }
  Node* area = Stretch(bar, "Sliding Area");
  Node* handle = Stretch(area, "Handle");
  auto* handleImage = handle->AddComponent<Image>();
  // A hidden bar still gets its handle, only at zero alpha, because its value is needed even when
  // nobody sees it: the world bar drives the snapping and the cameras.
  handleImage->m_Color = palette::kLilac.WithAlpha(_visible ? 0.45f : 0.0f);
  handleImage->m_RaycastTarget = false;
  auto* scrollbar = bar->AddComponent<ScrollBarEx>();
  scrollbar->m_HandleRect = handle;
  scrollbar->m_Direction = _vertical ? Scrollbar::Direction::BottomToTop : Scrollbar::Direction::LeftToRight;
  // The player cannot drag the bar itself; it follows the scroll view and the snap control.
  scrollbar->m_Interactable = false;
  return scrollbar;
}

// Reuses the scene's picture container if there is one and fills only what is empty, so pictures
// set earlier are kept. It has to run before the columns are built, which read the arrow icon from
// it.
UISpriteContainer* Pictures(Scene& _scene, ArtLibrary& _art) {
  UISpriteContainer* sprites = UISpriteContainer::Instance();
  if (sprites == nullptr) sprites = _scene.CreateNode("UISpriteContainer")->AddComponent<UISpriteContainer>();
  if (sprites->m_Numbers.empty()) {
    // Pushed in order from 0 to 9, so a digit's value is also its index.
    for (int d = 0; d < 10; ++d) sprites->m_Numbers.push_back(MapArt::Digit(_art, d));
  }
  if (sprites->m_MiniMedals.empty()) {
    for (int m = 0; m < 3; ++m) sprites->m_MiniMedals.push_back(MapArt::MiniMedal(_art, m));
  }
  if (sprites->m_ArrowIcon == nullptr) sprites->m_ArrowIcon = MapArt::ChooseArrow(_art);
  return sprites;
}

StageButton* MakeStageButton(Node* _stages, ArtLibrary& _art, int _world, int _stage, Vector2 _at,
                             SelectionIcon* _marker, float _markerOffset) {
  Node* node = Place(_stages, "Stage_" + std::to_string(_world) + "_" + std::to_string(_stage), _at, {100, 100});
  AddImage(node, MapArt::StageMedallion(_art, _world), true);
  node->AddComponent<Button>();
  node->AddComponent<UIButton_Stage>();
  auto* button = node->AddComponent<StageButton>();
  button->m_SelectIconYOffset = _markerOffset;
  button->m_SelectedIcon = _marker;

  Node* digits = Place(node, "Digits", {50, 54}, {52, 40});
  auto* number = digits->AddComponent<NumberControl>();
  number->m_TensImage = AddImage(Place(digits, "Tens", {13, 20}, {26, 40}), nullptr);
  number->m_UnitsImage = AddImage(Place(digits, "Units", {39, 20}, {26, 40}), nullptr);
  // The units move to the middle for a one-digit number (anchored at the centre).
  number->m_UnitsImage->GetNode()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  number->m_UnitsImage->GetNode()->SetAnchoredPosition({13, 0});
  number->m_TensImage->GetNode()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  number->m_TensImage->GetNode()->SetAnchoredPosition({-13, 0});

  AddImage(Place(node, "Medal_Icon", {50, 16}, {44, 44}), nullptr)->SetEnabled(false);
  Node* pulse = Place(node, "Pulse", {50, 50}, {100, 100});
  auto* pulseImage = AddImage(pulse, MapArt::NextStageMarker(_art));
  pulseImage->SetEnabled(false);
  auto* emitter = pulse->AddComponent<ImagePulse>();
  emitter->m_Image = pulseImage;
  emitter->m_MinSize = 1.0f;
  emitter->m_MaxSize = 1.4f;
  emitter->m_MinColor = Color::White();
  emitter->m_MaxColor = Color::White().WithAlpha(0.0f);
  AddImage(Place(node, "Lock", {50, 50}, {35, 44}), MapArt::Padlock(_art, 44))->SetEnabled(false);
  // Over the locked button, a see-through target: a tap there says why it is locked.
  Node* why = Stretch(node, "WhyLocked");
  AddImage(why, nullptr, true)->m_Color = Color::White().WithAlpha(0.0f);
  why->AddComponent<Button>()->onClick.Add(Bind<&StageButton::OnLockedTap>(button));
  why->SetActive(false);
  button->FillReferences();
  return button;
}

}  // namespace

MapParts BuildMap(Scene& _scene, ArtLibrary& _art, const MapDef& _def) {
  MapParts parts;
  const int worlds = std::max(1, _def.worlds);
  MapColumnLayout layout;
  layout.stages = std::max(1, _def.stagesPerWorld);
  const float columnH = layout.Height();
  UISpriteContainer* sprites = Pictures(_scene, _art);

  parts.root = _scene.CreateNode("Map");

  // --- cameras: the navigation camera clears, each world's camera draws its backdrop ---------
  Node* cams = parts.root->AddChild("MapCameras");
  auto* navCam = cams->AddChild("NavigationCamera")->AddComponent<Camera>();
  navCam->m_Depth = -20.0f;
  navCam->m_CullingMask = 0;
  navCam->m_ClearToColor = true;
  navCam->m_BackgroundColor = palette::kInk;
  auto* bgCam = cams->AddChild("BGCamera")->AddComponent<Camera>();
  bgCam->m_Depth = -10.0f;
  bgCam->m_CullingMask = 1u << (kFirstWorldLayer - 1);
  auto* frontCam = cams->AddChild("FrontCamera")->AddComponent<Camera>();
  frontCam->m_CullingMask = 1u << (kFirstWorldLayer - 2);
  frontCam->SetEnabled(false);
  Node* screenCams = cams->AddChild("ScreenCameras");
  parts.cameras = screenCams->AddComponent<CameraNavController>();
  parts.cameras->m_NavegationCamera = navCam;
  parts.cameras->m_BGCamera = bgCam;
  parts.cameras->m_FrontCamera = frontCam;
  parts.cameras->m_ModifyCameraSpacing = _def.modifyCameraSpacing;

  Node* art = parts.root->AddChild("MapWorlds");
  parts.fit = parts.root->AddComponent<MapScreenFit>();
  parts.fit->m_ColumnWidth = kColumnW;
  parts.fit->m_HeaderHeight = MapColumnLayout::kHeaderHeight;
  parts.fit->m_Columns.resize(static_cast<size_t>(worlds));
  for (int w = 0; w < worlds; ++w) {
    MapScreenFit::Column& fit = parts.fit->m_Columns[static_cast<size_t>(w)];
    Node* backdrop = art->AddChild("WorldArt_" + std::to_string(w));
    backdrop->SetLayer(kFirstWorldLayer + w);
    // The last world's path ends at the finale; the others run on to the next world.
    fit.backdrop = MapArt::WorldBackdrop(_art, std::min(w, 3), layout, w == worlds - 1);
    backdrop->AddComponent<SpriteRenderer>()->m_Sprite = fit.backdrop;
    fit.scenery = MapArt::WorldScenery(_art, std::min(w, 3), layout);
    // A screen wider than the column shows more of the backdrop at its sides.
    for (size_t side = 0; side < 2; ++side) {
      Node* edge = backdrop->AddChild(side == 0 ? "EdgeL" : "EdgeR");
      edge->SetLayer(kFirstWorldLayer + w);
      fit.edges[side] = edge->AddComponent<SpriteRenderer>();
      fit.edges[side]->SetEnabled(false);
    }
    parts.cameras->m_ScreenRoots.push_back(backdrop);
    auto* cam = screenCams->AddChild("ScreenCamera_" + std::to_string(w))->AddComponent<Camera>();
    cam->m_Depth = static_cast<float>(w);
    cam->m_CullingMask = 1u << (kFirstWorldLayer + w);
    parts.screenCameras.push_back(cam);
  }

  // --- the interface: world bar, columns, arrows ------------------------------------------------
  Node* canvasNode = parts.root->AddChild("NavigationCanvas", true);
  parts.canvas = canvasNode->AddComponent<Canvas>();
  parts.canvas->m_SortingOrder = _def.canvasOrder;
  Node* navNode = Stretch(canvasNode, "UINavigation");
  parts.navigation = navNode->AddComponent<UINavigation>();

  Node* worldScroll = Stretch(navNode, "WorldScroll");
  AddTouchSurface(worldScroll);
  // As many screens as worlds, each the canvas's own size at any shape.
  Node* worldsContent = worldScroll->AddChild("Worlds", true);
  worldsContent->SetAnchors({0, 0}, {static_cast<float>(worlds), 1});
  worldsContent->SetPivot({0, 0.5f});
  worldsContent->SetSizeDelta({0, 0});
  worldsContent->SetAnchoredPosition({0, 0});
  parts.worldBar = MakeBar(canvasNode, "WorldBar", false, false);
  parts.worldScroll = worldScroll->AddComponent<ScrollRect>();
  parts.worldScroll->m_Content = worldsContent;
  parts.worldScroll->m_Vertical = false;
  parts.worldScroll->m_MovementType = ScrollRect::MovementType::Clamped;
  parts.worldScroll->m_Inertia = false;
  parts.worldScroll->m_HorizontalScrollbar = parts.worldBar;
  parts.snapH = worldScroll->AddComponent<SnapControlHorizontal>();
  parts.snapH->m_BarToSnap = parts.worldBar;
  parts.cameras->m_HorizontalBar = parts.worldBar;
  parts.fit->m_SnapControlH = parts.snapH;
  parts.fit->m_WorldScroll = parts.worldScroll;

  Node* ctrlNode = parts.root->AddChild("MainUIController");
  parts.controller = ctrlNode->AddComponent<MainUIController>();
  MainUIController* map = parts.controller;
  map->m_SnapControlH = parts.snapH;
  parts.fit->m_Map = map;
  map->m_NavigationCanvas = parts.canvas;
  map->m_MakeLS_Adaptation = _def.longScreenAdaptation;
  map->m_InvCanvasGrp.assign(static_cast<size_t>(worlds), nullptr);

  for (int w = 0; w < worlds; ++w) {
    const std::string id = std::to_string(w);
    MapScreenFit::Column& fit = parts.fit->m_Columns[static_cast<size_t>(w)];
    const float share = 1.0f / static_cast<float>(worlds);
    Node* screen = worldsContent->AddChild("Screen_" + id, true);
    screen->SetAnchors({share * static_cast<float>(w), 0}, {share * static_cast<float>(w + 1), 1});
    screen->SetSizeDelta({0, 0});
    map->m_InvCanvasGrp[static_cast<size_t>(w)] = screen->AddComponent<CanvasGroup>();
    Node* sph = Place(screen, "SPH_" + id, {0, 0}, {10, 10});
    sph->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    sph->AddComponent<SnapPointHorizontal>();

    Node* columnNode = Stretch(screen, "Column_" + id);
    AddTouchSurface(columnNode);
    columnNode->AddComponent<UIColumn>()->Setup();
    // The column's layout keeps its width, centred in the screen.
    Node* content = columnNode->AddChild("Levels_" + id, true);
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({kColumnW, columnH});
    content->SetAnchoredPosition({0, 0});
    ScrollBarEx* bar = MakeBar(screen, "ColumnBar_" + id, true, true);
    auto* column = columnNode->AddComponent<ScrollRect>();
    column->m_Content = content;
    column->m_Horizontal = false;
    column->m_VerticalScrollbar = bar;
    parts.columns.push_back(column);
    fit.scroll = column;
    fit.content = content;
    parts.columnBars.push_back(bar);
    map->m_UIColumns.push_back(column);

    // Snap points: the header, the top and the bottom of the rows (a view's centre at each, placed
    // for the view's height by the fit).
    auto* snapV = columnNode->AddComponent<SnapControlVertical>();
    snapV->m_BarToSnap = bar;
    for (int p = 0; p < 3; ++p) {
      const SnapTags tag = kColumnTags[std::min(w, 3)][p];
      auto* point = Place(content, "SPV_" + std::string(EnumName(tag)), {kColumnW * 0.5f, 0}, {10, 10})
                          ->AddComponent<SnapPointVertical>();
      point->m_Tag = std::string(EnumName(tag));
      point->Setup();
      snapV->m_SnapPoints.push_back(point);
      fit.points[static_cast<size_t>(p)] = point;
    }
    parts.snapV.push_back(snapV);

    // The world's header: title, label and icon, padlock.
    Node* header = Place(content, "WorldSelect_" + id, {kColumnW * 0.5f, columnH - MapColumnLayout::kHeaderHeight * 0.5f},
                         {kColumnW, MapColumnLayout::kHeaderHeight});
    auto* headerElement = header->AddComponent<LayoutElement>();
    headerElement->m_PreferredHeight = MapColumnLayout::kHeaderHeight;
    if (w < 4) map->m_WorldSelect[static_cast<size_t>(w)] = headerElement;
    AddImage(Place(header, "Banner", {kColumnW * 0.5f, 460}, {460, 150}), MapArt::TitleBanner(_art));
    // Sizes that leave the title and the caption room to grow with the larger text.
    Text* title = AddLabel(Place(header, "WorldName", {kColumnW * 0.5f, 490}, {420, 60}), 34, palette::kParchment);
    map->m_WorldNamesTxts.push_back(title);
    // The label starts just right of its icon, so that a long caption ("Choisissez un niveau")
    // never runs under the arrow and a short one stays beside it.
    Node* labelNode = Place(header, "SelectLabel", {kColumnW * 0.5f + 44, 430}, {320, 40});
    AddLabel(labelNode, 21, palette::kLilac)->m_Alignment = TextAnchor::MiddleLeft;
    map->m_TranslateLabelSelect.push_back(labelNode->AddComponent<TranslateOnStart>(TextRef{TextKey::WorldSelect, 0}));
    map->m_BotIcons.push_back(AddImage(Place(header, "BotIcon", {kColumnW * 0.5f - 138, 430}, {28, 28}), sprites->m_ArrowIcon));
    // The golds held against those that open the next world, under the banner of an open world.
    Node* golds = Place(header, "GoldCount", {kColumnW * 0.5f, 356}, {190, 46});
    AddImage(golds, MapArt::TitleBanner(_art));
    AddImage(Place(golds, "Medal", {26, 23}, {30, 30}), sprites->m_MiniMedals[0]);
    map->m_GoldCountTexts.push_back(AddLabel(Place(golds, "Count", {95, 23}, {100, 34}), 22, palette::kGold));
    AddImage(Place(golds, "Lock", {166, 23}, {20, 25}), MapArt::Padlock(_art, 25));
    map->m_GoldCounts.push_back(golds);
    Image* lock = AddImage(Place(header, "WorldLock", {kColumnW * 0.5f, 262}, {120, 150}), MapArt::Padlock(_art, 150));
    lock->SetEnabled(false);
    map->m_WorldLocks.push_back(lock);
    // A locked world keeps its name, under the padlock.
    Text* lockName = AddLabel(Place(header, "WorldLockName", {kColumnW * 0.5f, 166}, {420, 40}), 30, palette::kParchment);
    lockName->SetEnabled(false);
    map->m_WorldLockNames.push_back(lockName);
    // Tall enough for its line to wrap onto two at the larger text.
    Node* note = Place(header, "WorldLockNote", {kColumnW * 0.5f, 102}, {470, 80});
    AddImage(note, MapArt::TitleBanner(_art));
    Text* needed = AddLabel(Stretch(note, "WorldLockText"), 24, palette::kParchment);
    note->SetActive(false);
    map->m_WorldLockNotes.push_back(note);
    map->m_WorldLockTexts.push_back(needed);

    // The stages, with the next-stage marker behind them.
    Node* stages = Stretch(content, "Stages_" + id);
    map->m_ColumnGroups.push_back(stages->AddComponent<CanvasGroup>());
    Node* markerNode = Place(stages, "SelectIcon_" + id, {0, 0}, {140, 160});
    markerNode->SetPivot({0.5f, 0.4375f});
    auto* markerImage = AddImage(markerNode, MapArt::NextStageMarker(_art));
    markerImage->SetEnabled(false);
    auto* markerPulse = markerNode->AddComponent<ImagePulse>();
    markerPulse->m_Image = markerImage;
    markerPulse->m_MinSize = 1.0f;
    markerPulse->m_MaxSize = 1.12f;
    markerPulse->m_PulseDuration = 0.8f;
    auto* marker = markerNode->AddComponent<SelectionIcon>();
    map->m_SelectIcons.push_back(marker);
    for (int s = 0; s < layout.stages; ++s) {
      StageButton* button = MakeStageButton(stages, _art, std::min(w, 3), s, layout.StagePoint(s), marker,
                                            _def.selectIconYOffset);
      map->m_StageButtons.push_back(button);
      parts.stageButtons.push_back(button);
    }

    // The end of the campaign where the last world's path ends, drawn before the stage buttons.
    if (w == worlds - 1) {
      const Vector2 foot = MapColumnLayout::FinalePoint();
      map->m_FinaleCold = MapArt::Finale(_art, false);
      map->m_FinaleLit = MapArt::Finale(_art, true);
      Node* finale = Place(stages, "Finale", {foot.x, foot.y - 6.0f + map->m_FinaleCold->nativeSize.y * 0.5f},
                           map->m_FinaleCold->nativeSize);
      map->m_FinaleMark = AddImage(finale, map->m_FinaleCold);
      finale->SetAsFirstSibling();
    }

    // Why a locked stage cannot be played: a line over the stage tapped, drawn over the buttons
    // and undimmed (beside the stages in the column, in their frame).
    Node* whyNode = Place(content, "WhyLocked_" + id, {0, 0}, {380, 52});
    AddImage(whyNode, MapArt::TitleBanner(_art));
    Node* whyLine = Stretch(whyNode, "Line");
    whyLine->SetSizeDelta({-24, -8});
    map->m_WhyLockedTexts.push_back(AddLabel(whyLine, 22, palette::kParchment));
    whyNode->SetActive(false);

    // This world's camera follows this column.
    auto* follow = parts.screenCameras[static_cast<size_t>(w)]->GetNode()->AddComponent<CamFollowVertical>();
    follow->m_Content = content;
    follow->m_ScrollRect = column;
    fit.follow = follow;
  }

  // --- side arrows ----------------------------------------------------------------------------
  parts.arrows = navNode->AddComponent<SideArrows>();
  parts.arrows->m_SnapControlH = parts.snapH;
  parts.snapH->m_Arrows = parts.arrows;
  for (bool right : {false, true}) {
    // Held to the screen's sides at half its height, whatever its shape.
    Node* arrow = Place(navNode, right ? "ArrowR" : "ArrowL", {right ? -44.0f : 44.0f, 0.0f}, {72, 72});
    arrow->SetAnchors({right ? 1.0f : 0.0f, 0.5f}, {right ? 1.0f : 0.0f, 0.5f});
    AddImage(arrow, MapArt::SideArrow(_art, right), true);
    auto* group = arrow->AddComponent<CanvasGroup>();
    arrow->AddComponent<Button>()->onClick.Add([map, right] { map->ChangeWorld(right); }, map);
    (right ? parts.arrows->m_ArrowR : parts.arrows->m_ArrowL) = group;
    (right ? parts.arrowRight : parts.arrowLeft) = arrow;
  }

  parts.ambience = BuildMapAmbience(parts, _art);

  // Laid out for the screen's shape now, so the snap points are in place before the first frame.
  parts.fit->Fit();

  // Hidden until the flow shows the map.
  map->Hide();
  return parts;
}

}  // namespace df
