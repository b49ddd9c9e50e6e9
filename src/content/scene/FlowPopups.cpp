/*
 * Assembles the briefing and results windows out of widgets and connects them to the components
 * that run them. Both builders first fill the shared picture container, then make a popup shell
 * with two contents, lay out the widgets, and store pointers to them in the content component,
 * which is all that component knows of the layout. Button clicks reach it as plain numbers through
 * OnClick. At the end the window is handed to its owner, if there is one, and the buttons are
 * returned to the caller. The small helpers at the top build one repeated piece each: a
 * requirement row, a starting unit, a decoration, a header.
 */
#include "content/scene/FlowPopups.h"

#include <string>

#include "content/art/FlowArt.h"
#include "content/art/HudArt.h"
#include "content/art/Palette.h"
#include "content/art/PlagueIconArt.h"
#include "content/scene/AnimTable.h"
#include "content/scene/FlowWidgets.h"
#include "content/scene/PopupWindow.h"
#include "content/scene/SceneParts.h"
#include "core/GameManager.h"
#include "frontend/MainUIController.h"
#include "frontend/UIPopup_RequirementsInGame.h"
#include "frontend/UIPopup_Results.h"
#include "frontend/UIRequirementUnit.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "presentation/ImageAnim.h"
#include "presentation/Popup.h"
#include "presentation/PopupAnimation.h"
#include "presentation/ToggleGO.h"
#include "presentation/UISpriteContainer.h"

namespace df {

namespace {


// Anchors at the middle of the parent's top and bottom edges. A y measured from kTop is negative
// going down into the panel, and one from kBottom is positive going up.
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};
// The popups below pass a fifth of the window as inSize and outSize, written out as numbers: 470 x
// 800 gives 94 x 160. Change them together, or the window changes its proportions while it opens
// and closes.
constexpr Vector2 kBriefingPlague{470.0f, 800.0f};
constexpr Vector2 kBriefingPlain{470.0f, 640.0f};
constexpr Vector2 kResultsWindow{480.0f, 720.0f};
constexpr Vector2 kRowSize{150.0f, 50.0f};
constexpr float kUnit = 90.0f;

// One requirement row, placed from the top of its parent. Measured from the row's centre, the 150
// wide panel runs from -75 to 75 and the amount's box from -37 to 69, which leaves the left end to
// the icon.
UIRequirementUnit* BriefingRow(Node* _parent, ArtLibrary& _art, int _index, Vector2 _pos) {
  Node* node = flow::Element(_parent, "Requirement" + std::to_string(_index), _pos, kRowSize, kTop);
  auto* row = node->AddComponent<UIRequirementUnit>();
  row->m_CompleteColor = Color::White();
  row->m_Background = flow::Picture(flow::Element(node, "Panel", {0, 0}, kRowSize), RequirementRowPanel(_art, kRowSize));
  Node* icon = flow::Element(node, "Icon", {-kRowSize.x * 0.5f + 22.0f, 1.0f}, {48, 48});
  // The 48 unit picture is shown at 0.74 of its size, about 36 units, so it stays inside the 50
  // high row.
  icon->SetLocalScale({0.74f, 0.74f, 1.0f});
  row->m_Icon = flow::Picture(icon, RequirementIcon(_art, 0));
  row->m_Text = flow::Label(flow::Element(node, "Amount", {16.0f, 0.0f}, {kRowSize.x - 44.0f, 28.0f}), 22, Color::White());
  return row;
}

// One square of the starting conditions. Its position is left at zero because the group's layout
// places it, using the preferred size set here. Without a number the icon sits in the centre and
// m_Text is not set; with one the icon moves up by 12 to make room for the amount below.
UIDataUnit* StartingUnit(Node* _group, const std::string& _name, const Sprite* _icon, bool _withNumber) {
  Node* node = flow::Element(_group, _name, {0, 0}, {kUnit, kUnit}, {0.0f, 0.5f});
  auto* layout = node->AddComponent<LayoutElement>();
  layout->m_PreferredWidth = kUnit;
  layout->m_PreferredHeight = kUnit;
  auto* unit = node->AddComponent<UIDataUnit>();
  unit->m_Icon = flow::Picture(flow::Element(node, "Icon", {0.0f, _withNumber ? 12.0f : 0.0f}, {56, 56}), _icon);
  if (_withNumber) unit->m_Text = flow::Label(flow::Element(node, "Amount", {0.0f, -30.0f}, {kUnit, 26.0f}), 20, palette::kGold);
  return unit;
}

/// A decoration player with animation 0 (reset: hidden) and 1 (celebrate: _celebrate), on a new
/// element. Ray players get _resets reset animations first (ray i resets with i, plays i + 1).
ImageAnim* Decoration(Node* _parent, const std::string& _name, Vector2 _pos, Vector2 _size, const Sprite* _sprite,
                      std::vector<SAnimGoal> _celebrate, int _resets = 1, float _rotation = 0.0f) {
  Node* node = flow::Element(_parent, _name, _pos, _size);
  node->SetLocalRotation({0, 0, _rotation});
  std::vector<AnimDef> anims;
  // The celebration's number is the count of resets before it. With the default of one reset it is
  // animation 1; ray 7 is built with eight resets, so its celebration is animation 8.
  for (int i = 0; i < _resets; ++i) {
    anims.push_back({.name = "Reset", .frames = {Frame(_sprite, 0.05f).Tint(Color::White().WithAlpha(0.0f), Color::White().WithAlpha(0.0f))}});
  }
  anims.push_back({.name = "Celebrate", .frames = std::move(_celebrate), .loop = true, .rounds = -1});
  // The picture starts with alpha 0, like the reset frames, so the decoration is unseen until its
  // celebration plays.
  return AddAnimatedImage(node, anims, {.sprite = _sprite, .color = Color::White().WithAlpha(0.0f)});
}

// A beat made of two mirrored frames of _seconds each, so 0.7 gives 1.4 seconds in all. It ends at
// the scale it began with, and the loop shows no jump.
std::vector<SAnimGoal> Pulse(const Sprite* _s, float _from, float _to, float _seconds) {
  const AnimationCurve ease = AnimationCurve::EaseInOut();
  return {Frame(_s, _seconds).Tint(Color::White(), Color::White()).Scale({_from, _from}, {_to, _to}, ease),
          Frame(_s, _seconds).Tint(Color::White(), Color::White()).Scale({_to, _to}, {_from, _from}, ease)};
}

// One frame turns the picture by 30 degrees in _seconds; at the rays' 2 seconds that is 15 degrees
// a second. The turn is additive, so rays built at different angles keep their distance from one
// another, and linear, so the speed does not pulse where the loop restarts.
std::vector<SAnimGoal> Spin(const Sprite* _s, float _seconds, float _alpha) {
  return {Frame(_s, _seconds)
              .Tint(Color::White().WithAlpha(_alpha), Color::White().WithAlpha(_alpha))
              .Rotate({0, 0, 0}, {0, 0, -30}, AnimationCurve::Linear(), RotationMode::Additive)};
}

/// The title banner with its localised text laid over it.
Image* Header(Node* _parent, ArtLibrary& _art, bool _victory, Vector2 _pos) {
  // BuildResults later looks up the "Title" child made under this node by its name, so the two
  // must agree.
  Node* node = flow::Element(_parent, _victory ? "HeaderVic" : "HeaderDef", _pos, {420, 110}, kTop);
  Image* image = flow::Picture(node, flowart::Banner(_art, _victory));
  flow::Translated(flow::Element(node, "Title", {0.0f, 10.0f}, {320, 60}), Txt(_victory ? TextKey::ResultsVictory : TextKey::ResultsDefeat),
             40, _victory ? palette::kInk : palette::kParchment);
  return image;
}

}  // namespace

// The loop over PlagueType below asks for a badge for each plague, so a new plague without a badge
// stops the build here.
static_assert(kPlagueBadges == static_cast<int>(PlagueType::MAX), "one badge per plague");

void FillFlowPictures(ArtLibrary& _art) {
  UISpriteContainer* pictures = UISpriteContainer::Instance();
  // Without a picture container there is nothing to fill, and the builders carry on with the
  // sprites they draw themselves.
  if (pictures == nullptr) return;
  // A table is filled only while it is empty. Both builders call this function, and a second call
  // must not append the same pictures again.
  if (pictures->m_Medals.empty()) {
    for (int m = 0; m < 3; ++m) pictures->m_Medals.push_back(flowart::Medal(_art, m));
  }
  if (pictures->m_PlagueIcons.empty()) {
    for (int p = 0; p < static_cast<int>(PlagueType::MAX); ++p) pictures->m_PlagueIcons.push_back(PlagueBadge(_art, p));
  }
  // The fortune table stands for all three level tables, so they have to be filled together.
  // Levels run from 1 to 3 and land at indices 0 to 2.
  if (pictures->m_LvlFortune.empty()) {
    for (int l = 1; l <= 3; ++l) {
      pictures->m_LvlFortune.push_back(flowart::LevelBadge(_art, 0, l));
      pictures->m_LvlFaith.push_back(flowart::LevelBadge(_art, 1, l));
      pictures->m_LvlFear.push_back(flowart::LevelBadge(_art, 2, l));
    }
  }
  if (pictures->m_PlayBtnIcon.empty()) pictures->m_PlayBtnIcon.push_back(_art.Mark(MarkKind::Play, 40));
  // The victory table also guards the defeat table; both get their three entries in the same loop.
  if (pictures->m_VictoryHeaders.empty()) {
    // One banner serves every language: the title itself is a label over it.
    for (int lang = 0; lang < 3; ++lang) {
      pictures->m_VictoryHeaders.push_back(flowart::Banner(_art, true));
      pictures->m_DefeatHeaders.push_back(flowart::Banner(_art, false));
    }
  }
  if (pictures->m_TutorialSprites.empty()) {
    for (int h = 0; h < static_cast<int>(TutorialHeading::MAX); ++h) pictures->m_TutorialSprites.push_back(flowart::TutorialPicture(_art, h));
  }
  if (pictures->m_CoinIcon == nullptr) pictures->m_CoinIcon = HudCoinIcon(_art);
}

BriefingParts BuildBriefing(Node* _canvas, ArtLibrary& _art, MainUIController* _map) {
  FillFlowPictures(_art);
  // Content 0 has the plague section, content 1 not; both show the same panel.
  PopupParts parts = MakePopup(_canvas, {.name = "BriefingPopup",
                                         .contents = {{.fullSize = kBriefingPlague, .inSize = {94, 160}, .outSize = {94, 160}},
                                                      {.fullSize = kBriefingPlain, .inSize = {94, 128}, .outSize = {94, 128}}},
                                         .frameSprite = flowart::Panel(_art, kBriefingPlague),
                                         .frameColor = Color::White(),
                                         .exitByClick = false});
  // The second content keeps its own, lower window size but points at the first panel, so the
  // widgets are built once and shown at either height.
  parts.animation->m_PopupContents[1] = parts.animation->m_PopupContents[0];
  Node* panel = parts.Panel(0);
  auto* ui = panel->AddComponent<UIPopup_RequirementsInGame>();
  parts.popup->m_UI = ui;
  ui->m_PPAnim = parts.animation;
  ui->m_IPHXFullSize = {kBriefingPlague.x, kBriefingPlague.y + 40.0f};

  ui->m_WorldName = flow::Label(flow::Element(panel, "WorldName", {0, -52}, {400, 44}, kTop), 32, palette::kGold);
  ui->m_StageNumber = flow::Label(flow::Element(panel, "StageNumber", {0, -92}, {300, 32}, kTop), 24);
  Node* reqs = flow::Element(panel, "Requirements", {0, -224}, {440, 200}, kTop);
  flow::Translated(flow::Element(reqs, "Caption", {0, -16}, {400, 30}, kTop), Txt(TextKey::BriefingRequirements), 22, palette::kLilac);
  for (int i = 0; i < 6; ++i) {
    // Even indices go left and odd ones right, two to a line. Index 5 gets x 82 and y -62 - 2 * 56
    // = -174, so its 50 high row ends at -199, just inside the 200 high group. A seventh row would
    // fall outside it.
    ui->m_RequirementsDataUnits.push_back(
        BriefingRow(reqs, _art, i, {i % 2 == 0 ? -82.0f : 82.0f, -62.0f - static_cast<float>(i / 2) * 56.0f}));
  }
  // The plague section, between the requirements and the starting conditions.
  Node* plague = flow::Element(panel, "Plague", {0, -400}, {440, 170}, kTop);
  // Starts hidden; the content component holds the group and can show or hide the icon, name and
  // description together.
  ui->m_PlagueHeaderCnvGroup = flow::Group(plague, false);
  ui->m_PlagueIcon = flow::Picture(flow::Element(plague, "Icon", {-160, 10}, {88, 88}), PlagueBadge(_art, 0));
  ui->m_PlagueHeader = flow::Label(flow::Element(plague, "Name", {50, 56}, {320, 36}), 26, palette::kRune);
  ui->m_PlagueDesc = flow::Label(flow::Element(plague, "Desc", {50, -18}, {320, 110}), 18, palette::kParchment, TextAnchor::UpperCenter,
                           FontStyle::Normal);
  auto* toggle = reqs->AddComponent<ToggleGOPosition>();
  toggle->m_TargetGO = reqs;
  // The off position repeats the place the requirements were built at, so moving that group means
  // changing it here as well.
  toggle->m_PosOff = {0, -224};
  toggle->m_PosOn = {0, -220};
  ui->m_Toggles.push_back(toggle);

  // Bottom: the starting conditions, the clock, the buttons.
  flow::Translated(flow::Element(panel, "StartingCaption", {0, 292}, {400, 28}, kBottom), Txt(TextKey::BriefingStartingConditions), 20,
             palette::kLilac);
  Node* group = flow::Element(panel, "StartingConditions", {0, 236}, {kUnit, kUnit}, kBottom);
  // The units are built at position zero and this group lines them up around its middle.
  auto* layout = group->AddComponent<HorizontalLayoutGroup>();
  layout->m_ChildAlignment = TextAnchor::MiddleCenter;
  ui->m_StartingConditionsGroup = group;
  ui->m_Money_StartingConditions = StartingUnit(group, "Money", HudCoinIcon(_art), true);
  ui->m_FaithPts_StartingConditions = StartingUnit(group, "FaithPts", HudFaithIcon(_art), true);
  ui->m_Fortune_StartingConditions = StartingUnit(group, "Fortune", flowart::LevelBadge(_art, 0, 1), false);
  ui->m_Faith_StartingConditions = StartingUnit(group, "Faith", flowart::LevelBadge(_art, 1, 1), false);
  ui->m_Fear_StartingConditions = StartingUnit(group, "Fear", flowart::LevelBadge(_art, 2, 1), false);
  ui->m_TimeLimit = flow::Label(flow::Element(panel, "TimeLimit", {0, 166}, {400, 30}, kBottom), 22, palette::kParchment);
  flow::Picture(flow::Element(panel, "GoldTick", {-120, 128}, {30, 30}, kBottom), flowart::Medal(_art, 0))->GetNode()->SetLocalScale({0.34f, 0.34f, 1});
  ui->m_GoldTime = flow::Label(flow::Element(panel, "GoldTime", {-70, 128}, {80, 26}, kBottom), 20, palette::kGold);
  flow::Picture(flow::Element(panel, "SilverTick", {30, 128}, {30, 30}, kBottom), flowart::Medal(_art, 1))->GetNode()->SetLocalScale({0.34f, 0.34f, 1});
  ui->m_SilverTime = flow::Label(flow::Element(panel, "SilverTime", {80, 128}, {80, 26}, kBottom), 20, Color::Hex(0xd8e0ec));
  // Replaces the 30 x 30 size given at creation: with the scale of 0.34 a tick now shows at about
  // 33 units, where 30 would have shrunk to about 10. The ticks are found by name, so these names
  // must match those above.
  for (Node* tick : {panel->FindChild("GoldTick"), panel->FindChild("SilverTick")}) tick->SetSizeDelta({96, 96});

  BriefingParts out;
  out.popup = parts.popup;
  out.content = ui;
  out.back = flow::LabelledButton(panel, _art, "BackBtn", {0, 0}, {180, 64}, Txt(TextKey::BriefingBack), 24, true);
  // The anchor is moved first and the position set after it, since the position is measured from
  // the anchor. The two buttons, 180 wide at -105 and 105, leave a gap of 30 between them.
  out.back->GetNode()->SetAnchors(kBottom, kBottom);
  out.back->GetNode()->SetAnchoredPosition({-105, 56});
  out.start = flow::LabelledButton(panel, _art, "StartBtn", {0, 0}, {180, 64}, Txt(TextKey::BriefingStart), 24, false, true);
  out.start->GetNode()->SetAnchors(kBottom, kBottom);
  out.start->GetNode()->SetAnchoredPosition({105, 56});
  ui->m_StartBtn = out.start;
  ui->m_StartBtn_Icon = flow::Picture(flow::Element(out.start->GetNode(), "Icon", {-66, 2}, {32, 32}), _art.Mark(MarkKind::Play, 40));
  // The caption makes room for the play icon.
  Node* caption = out.start->GetNode()->FindChild("Caption");
  // In button units the play icon covers -82 to -50. A caption 124 wide around 16 runs from -46 to
  // 78, so it clears the icon and stays within the button's half width of 90.
  caption->SetAnchoredPosition({16, 2});
  caption->SetSizeDelta({124, 48});
  // The numbers are the content's own click codes: 1 starts the stage, 0 goes back.
  out.start->onClick.Add([ui] { ui->OnClick(1); }, ui);
  out.back->onClick.Add([ui] { ui->OnClick(0); }, ui);
  // With no map controller the window is still complete, but only the returned parts lead to it.
  if (_map != nullptr) {
    _map->m_RequirementsPopup = parts.popup;
    _map->m_RequirementsPopupUI = ui;
  }
  return out;
}

ResultsParts BuildResults(Node* _canvas, ArtLibrary& _art, GameManager* _game) {
  FillFlowPictures(_art);
  PopupParts parts = MakePopup(_canvas, {.name = "ResultsPopup",
                                         .contents = {{.fullSize = kResultsWindow, .inSize = {96, 144}, .outSize = {96, 144}},
                                                      {.fullSize = {kResultsWindow.x, 520.0f}, .inSize = {96, 104}, .outSize = {96, 104}}},
                                         .frameSprite = flowart::Panel(_art, kResultsWindow),
                                         .frameColor = Color::White(),
                                         .exitByClick = false});
  // The content component sits on the popup's own node and not on a panel, because it serves both
  // the victory and the defeat panel.
  auto* ui = parts.popup->GetNode()->AddComponent<UIPopup_Results>();
  parts.popup->m_UI = ui;
  ResultsParts out;
  out.popup = parts.popup;
  out.content = ui;

  // --- victory ---
  Node* vic = parts.Panel(0);
  Node* fancy = flow::Stretched(vic, "VictoryFanzy");
  ui->m_VictoryFanzyCanvasGroup = fancy->AddComponent<CanvasGroup>();
  // The whole group of decorations starts clear and lets taps through, so it can be faded as one
  // and does not cover the buttons.
  ui->m_VictoryFanzyCanvasGroup->m_Alpha = 0.0f;
  ui->m_VictoryFanzyCanvasGroup->m_BlocksRaycasts = false;
  const Sprite* ray = flowart::Ray(_art);
  // Eight rays at steps of 45 degrees close the full circle. Ray i gets i + 1 resets, which gives
  // each ray a different number for its celebration.
  for (int i = 0; i < 8; ++i) {
    ImageAnim* r = Decoration(fancy, "Ray" + std::to_string(i), {0, 60}, {60, 420}, ray, Spin(ray, 2.0f, 0.8f), i + 1,
                              static_cast<float>(i) * 45.0f);
    // With the pivot at the middle of its lower edge a ray turns around its inner end. Around its
    // own centre the rays would cross each other instead of spreading from one point.
    r->GetNode()->SetPivot({0.5f, 0.0f});
    ui->m_RaysAnim.push_back(r);
  }
  ui->m_HaloLAnim = Decoration(fancy, "HaloL", {-150, 40}, {160, 160}, flowart::Halo(_art), Pulse(flowart::Halo(_art), 0.8f, 1.1f, 0.7f));
  ui->m_HaloRAnim = Decoration(fancy, "HaloR", {150, 40}, {160, 160}, flowart::Halo(_art), Pulse(flowart::Halo(_art), 0.8f, 1.1f, 0.7f));
  // The flames beat in half a second (two frames of 0.25), much faster than the 1.4 seconds of the
  // halos.
  ui->m_FlameLAnim = Decoration(fancy, "FlameL", {-150, -30}, {60, 100}, flowart::Flame(_art), Pulse(flowart::Flame(_art), 0.9f, 1.15f, 0.25f));
  ui->m_FlameRAnim = Decoration(fancy, "FlameR", {150, -30}, {60, 100}, flowart::Flame(_art), Pulse(flowart::Flame(_art), 0.9f, 1.15f, 0.25f));
  ui->m_SparksLAnim = Decoration(fancy, "SparksL", {-120, 90}, {48, 48}, flowart::Spark(_art), Pulse(flowart::Spark(_art), 0.5f, 1.2f, 0.4f));
  ui->m_SparksRAnim = Decoration(fancy, "SparksR", {120, 90}, {48, 48}, flowart::Spark(_art), Pulse(flowart::Spark(_art), 0.5f, 1.2f, 0.4f));
  // The altar has a single frame with the same tint at both ends: it appears and then stays still.
  ui->m_AltarAnim = Decoration(vic, "Altar", {0, -30}, {220, 90}, flowart::ResultsAltar(_art),
                               {Frame(flowart::ResultsAltar(_art), 1.0f).Tint(Color::White(), Color::White())});
  ui->m_HeaderVic = Header(vic, _art, true, {0, -20});
  ui->m_VictoryHeaderAnim = Decoration(ui->m_HeaderVic->GetNode(), "Shine", {0, 0}, {420, 110}, flowart::Banner(_art, true),
                                       Pulse(flowart::Banner(_art, true), 1.0f, 1.04f, 0.6f));
  // The shine was added to the banner after the title and would be drawn over it, so the title is
  // moved to the end again.
  ui->m_HeaderVic->GetNode()->FindChild("Title")->SetAsLastSibling();
  ui->m_WorldNameVic = flow::Label(flow::Element(vic, "WorldName", {0, -150}, {400, 40}, kTop), 30, palette::kGold);
  ui->m_StageNumberVic = flow::Label(flow::Element(vic, "StageNumber", {0, -188}, {300, 30}, kTop), 22);
  // The pulse frames carry no sprite; the picture itself starts with medal 0. At scales 1.3 to
  // 1.45 the 96 unit medal shows at about 125 to 139 units.
  ui->m_MedalIcon = Decoration(vic, "Medal", {0, 50}, {96, 96}, flowart::Medal(_art, 0), Pulse(nullptr, 1.3f, 1.45f, 0.5f));
  ui->m_MedalName = flow::Label(flow::Element(vic, "MedalName", {0, -108}, {360, 36}), 28, palette::kParchment);
  ui->m_TimeVic = flow::Label(flow::Element(vic, "Time", {0, 170}, {300, 30}, kBottom), 22, palette::kLilac);
  for (int m = 0; m < 3; ++m) {
    // A burst's place counts from the panel's lower left corner, while the medal's counts from the
    // centre. In the 480 x 720 window {240, 410} is the medal's {0, 50}: 480 / 2 across and 360 +
    // 50 up. If the medal moves, these numbers must follow.
    ui->m_MedalParticleFX.push_back(MakeBurst(vic, "MedalFX" + std::to_string(m), {240, 410},
                                              {.sprite = flowart::Ember(_art), .color = flowart::kMedalGlow[static_cast<size_t>(m)],
                                               .count = 24, .speedMin = 60, .speedMax = 160, .lifetime = 1.2f, .size = 12,
                                               .gravity = {0, -60}, .rate = 18}));
  }
  // A small node at the bottom that serves as the origin of the row; the buttons' positions count
  // from its centre.
  Node* vicButtons = flow::Element(vic, "Buttons", {0, 70}, {10, 10}, kBottom);
  out.mapVictory = flow::LabelledButton(vicButtons, _art, "WorldSelVic", {-90, -50}, {140, 60}, Txt(TextKey::ResultsMap), 20);
  out.retryVictory = flow::LabelledButton(vicButtons, _art, "RetryVic", {0, -50}, {140, 60}, Txt(TextKey::ResultsRetry), 20);
  out.next = flow::LabelledButton(vicButtons, _art, "NextLvl", {90, -50}, {140, 60}, Txt(TextKey::ResultsNext), 20, false, true);
  // The victory row sits on a wider spacing than the constructor's: these buttons carry words.
  ui->m_BtnPos3X = 150.0f;
  // Two buttons at 80 on either side of the centre would keep 20 units between them.
  ui->m_BtnPos2X = 80.0f;
  ui->m_BtnPosY = 0.0f;
  out.next->GetNode()->SetAnchoredPosition({150, 0});
  ui->m_NextLvlBtnIcon = flow::Picture(flow::Element(out.next->GetNode(), "Icon", {52, 2}, {22, 22}), _art.Mark(MarkKind::Play, 28));
  Node* nextCaption = out.next->GetNode()->FindChild("Caption");
  // Mirrors the start button of the briefing: the icon is on the right, from 41 to 63, and the
  // narrowed caption ends at 35.
  nextCaption->SetAnchoredPosition({-12, 2});
  nextCaption->SetSizeDelta({94, 44});
  ui->m_WorldSelVicBtn = out.mapVictory;
  ui->m_RetryStageVicBtn = out.retryVictory;
  ui->m_NextLvlBtn = out.next;

  // --- defeat ---
  Node* def = parts.Panel(1);
  Node* grim = flow::Stretched(def, "DefeatFanzy");
  ui->m_DefeatFanzyCanvasGroup = grim->AddComponent<CanvasGroup>();
  ui->m_DefeatFanzyCanvasGroup->m_Alpha = 0.0f;
  ui->m_DefeatFanzyCanvasGroup->m_BlocksRaycasts = false;
  // The stain fades in to 0.9 within 0.4 seconds and then holds for 2 seconds. The second frame
  // starts at the alpha the first ends with, so there is no step between them.
  ui->m_BloodStain = Decoration(grim, "BloodStain", {0, -20}, {300, 160}, flowart::BloodStain(_art),
                                {Frame(flowart::BloodStain(_art), 0.4f).Tint(Color::White().WithAlpha(0.0f), Color::White().WithAlpha(0.9f)),
                                 Frame(flowart::BloodStain(_art), 2.0f).Tint(Color::White().WithAlpha(0.9f), Color::White().WithAlpha(0.9f))});
  ui->m_HeaderDef = Header(def, _art, false, {0, -20});
  ui->m_DefeatHeaderAnim = Decoration(ui->m_HeaderDef->GetNode(), "Shade", {0, 0}, {420, 110}, flowart::Banner(_art, false),
                                      Pulse(flowart::Banner(_art, false), 1.0f, 0.98f, 0.8f));
  // Same reason as for the victory title: the shade was added later and would cover the text.
  ui->m_HeaderDef->GetNode()->FindChild("Title")->SetAsLastSibling();
  ui->m_WorldNameDef = flow::Label(flow::Element(def, "WorldName", {0, -150}, {400, 40}, kTop), 30, palette::kGold);
  ui->m_StageNumberDef = flow::Label(flow::Element(def, "StageNumber", {0, -188}, {300, 30}, kTop), 22);
  ui->m_TimeDef = flow::Label(flow::Element(def, "Time", {0, 150}, {300, 30}, kBottom), 22, palette::kLilac);
  out.mapDefeat = flow::LabelledButton(def, _art, "WorldSelDef", {-100, 0}, {170, 60}, Txt(TextKey::ResultsMap), 22);
  // As in the briefing, anchors come before positions. At 170 wide and 100 from the middle, the
  // two buttons leave 30 units between them.
  out.mapDefeat->GetNode()->SetAnchors(kBottom, kBottom);
  out.mapDefeat->GetNode()->SetAnchoredPosition({-100, 70});
  out.retryDefeat = flow::LabelledButton(def, _art, "RetryDef", {100, 0}, {170, 60}, Txt(TextKey::ResultsRetry), 22, false, true);
  out.retryDefeat->GetNode()->SetAnchors(kBottom, kBottom);
  out.retryDefeat->GetNode()->SetAnchoredPosition({100, 70});
  ui->m_WorldSelDefBtn = out.mapDefeat;

  ui->m_ContentRecT = parts.frame;
  // The two entries are equal, so the frame has the same resting place for victory and for defeat.
  ui->m_ContentPositions = {{0.0f, 20.0f}, {0.0f, 20.0f}};
  // Click codes of the results: 0 next stage, 1 map after a victory, 2 retry, 3 map after a
  // defeat. Both retry buttons share a code, while the map buttons are told apart.
  out.next->onClick.Add([ui] { ui->OnClick(0); }, ui);
  out.mapVictory->onClick.Add([ui] { ui->OnClick(1); }, ui);
  out.retryVictory->onClick.Add([ui] { ui->OnClick(2); }, ui);
  out.retryDefeat->onClick.Add([ui] { ui->OnClick(2); }, ui);
  out.mapDefeat->onClick.Add([ui] { ui->OnClick(3); }, ui);
  // The game manager is optional, as the map controller is in BuildBriefing.
  if (_game != nullptr) {
    _game->m_ResultsPopup = parts.popup;
    _game->m_ResultsPopupUI = ui;
  }
  return out;
}

}  // namespace df
