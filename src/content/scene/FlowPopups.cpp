#include "content/scene/FlowPopups.h"

#include <string>

#include "content/art/FlowArt.h"
#include "content/art/HudArt.h"
#include "content/art/MapArt.h"
#include "content/art/Palette.h"
#include "content/art/PlagueIconArt.h"
#include "content/scene/AnimTable.h"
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
#include "presentation/UISpriteContainer.h"

namespace df {

namespace {


constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kBottom{0.5f, 0.0f};
constexpr Vector2 kBriefingPlague{470.0f, 800.0f};
constexpr Vector2 kBriefingPlain{470.0f, 640.0f};
constexpr Vector2 kResultsWindow{520.0f, 720.0f};
constexpr Vector2 kRowSize{150.0f, 50.0f};
constexpr Vector2 kDefeatRowSize{200.0f, 44.0f};
constexpr float kUnit = 90.0f;

UIRequirementUnit* BriefingRow(Node* _parent, ArtLibrary& _art, int _index, Vector2 _pos) {
  Node* node = MakeElement(
      _parent, {.name = "Requirement" + std::to_string(_index), .centre = _pos, .size = kRowSize, .anchor = kTop});
  auto* row = node->AddComponent<UIRequirementUnit>();
  row->m_CompleteColor = Color::White();
  row->m_Background =
      AddImage(MakeElement(node, {.name = "Panel", .centre = {0, 0}, .size = kRowSize, .anchor = kMiddle}),
               {.sprite = RequirementRowPanel(_art, kRowSize)});
  Node* icon = MakeElement(
      node, {.name = "Icon", .centre = {-kRowSize.x * 0.5f + 22.0f, 1.0f}, .size = {48, 48}, .anchor = kMiddle});
  icon->SetLocalScale({0.74f, 0.74f, 1.0f});
  row->m_Icon = AddImage(icon, {.sprite = RequirementIcon(_art, 0)});
  row->m_Text = AddText(
      MakeElement(node,
                  {.name = "Amount", .centre = {16.0f, 0.0f}, .size = {kRowSize.x - 44.0f, 28.0f}, .anchor = kMiddle}),
      {.fontSize = 22, .color = Color::White()});
  return row;
}

UIDataUnit* StartingUnit(Node* _group, const std::string& _name, const Sprite* _icon, bool _withNumber) {
  Node* node = MakeElement(_group, {.name = _name, .centre = {0, 0}, .size = {kUnit, kUnit}, .anchor = {0.0f, 0.5f}});
  auto* layout = node->AddComponent<LayoutElement>();
  layout->m_PreferredWidth = kUnit;
  layout->m_PreferredHeight = kUnit;
  auto* unit = node->AddComponent<UIDataUnit>();
  unit->m_Icon = AddImage(
      MakeElement(node,
                  {.name = "Icon", .centre = {0.0f, _withNumber ? 12.0f : 0.0f}, .size = {56, 56}, .anchor = kMiddle}),
      {.sprite = _icon});
  if (_withNumber)
    unit->m_Text = AddText(
        MakeElement(node, {.name = "Amount", .centre = {0.0f, -30.0f}, .size = {kUnit, 26.0f}, .anchor = kMiddle}),
        {.fontSize = 20, .color = palette::kGold});
  return unit;
}

/// A decoration player with animation 0 (reset: hidden) and 1 (celebrate: _celebrate), on a new
/// element. Ray players get _resets reset animations first (ray i resets with i, plays i + 1).
ImageAnim* Decoration(Node* _parent, const std::string& _name, Vector2 _pos, Vector2 _size, const Sprite* _sprite,
                      std::vector<SAnimGoal> _celebrate, int _resets = 1, float _rotation = 0.0f) {
  Node* node = MakeElement(_parent, {.name = _name, .centre = _pos, .size = _size, .anchor = kMiddle});
  node->SetLocalRotation({0, 0, _rotation});
  std::vector<AnimDef> anims;
  for (int i = 0; i < _resets; ++i) {
    anims.push_back({.name = "Reset", .frames = {Frame(_sprite, 0.05f).Tint(Color::White().WithAlpha(0.0f), Color::White().WithAlpha(0.0f))}});
  }
  anims.push_back({.name = "Celebrate", .frames = std::move(_celebrate), .loop = true, .rounds = -1});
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
  Node* node = MakeElement(
      _parent, {.name = _victory ? "HeaderVic" : "HeaderDef", .centre = _pos, .size = {420, 110}, .anchor = kTop});
  Image* image = AddImage(node, {.sprite = flowart::Banner(_art, _victory)});
  AddText(MakeElement(node, {.name = "Title", .centre = {0.0f, 10.0f}, .size = {320, 60}, .anchor = kMiddle}),
          {.fontSize = 40,
           .color = _victory ? palette::kInk : palette::kParchment,
           .translate = Txt(_victory ? TextKey::ResultsVictory : TextKey::ResultsDefeat)});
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
  parts.animation->m_PopupContents[1] = parts.animation->m_PopupContents[0];
  Node* panel = parts.Panel(0);
  auto* ui = panel->AddComponent<UIPopup_RequirementsInGame>();
  parts.popup->m_UI = ui;
  ui->m_PPAnim = parts.animation;
  ui->m_IPHXFullSize = {kBriefingPlague.x, kBriefingPlague.y + 40.0f};

  ui->m_WorldName =
      AddText(MakeElement(panel, {.name = "WorldName", .centre = {0, -52}, .size = {400, 44}, .anchor = kTop}),
              {.fontSize = 32, .color = palette::kGold});
  ui->m_StageNumber =
      AddText(MakeElement(panel, {.name = "StageNumber", .centre = {0, -92}, .size = {300, 32}, .anchor = kTop}),
              {.fontSize = 24});
  Node* reqs = MakeElement(panel, {.name = "Requirements", .centre = {0, -224}, .size = {440, 200}, .anchor = kTop});
  AddText(MakeElement(reqs, {.name = "Caption", .centre = {0, -16}, .size = {400, 30}, .anchor = kTop}),
          {.fontSize = 22, .color = palette::kLilac, .translate = Txt(TextKey::BriefingRequirements)});
  for (int i = 0; i < 6; ++i) {
    ui->m_RequirementsDataUnits.push_back(
        BriefingRow(reqs, _art, i, {i % 2 == 0 ? -82.0f : 82.0f, -62.0f - static_cast<float>(i / 2) * 56.0f}));
  }
  // The plague section, between the requirements and the starting conditions.
  Node* plague = MakeElement(panel, {.name = "Plague", .centre = {0, -400}, .size = {440, 170}, .anchor = kTop});
  ui->m_PlagueHeaderCnvGroup = AddGroup(plague, false);
  ui->m_PlagueIcon =
      AddImage(MakeElement(plague, {.name = "Icon", .centre = {-160, 10}, .size = {88, 88}, .anchor = kMiddle}),
               {.sprite = PlagueBadge(_art, 0)});
  ui->m_PlagueHeader =
      AddText(MakeElement(plague, {.name = "Name", .centre = {50, 56}, .size = {320, 36}, .anchor = kMiddle}),
              {.fontSize = 26, .color = palette::kRune});
  ui->m_PlagueDesc = AddText(
      MakeElement(plague, {.name = "Desc", .centre = {50, -18}, .size = {320, 110}, .anchor = kMiddle}),
      {.fontSize = 18, .color = palette::kParchment, .align = TextAnchor::UpperCenter, .style = FontStyle::Normal});
  // The window fits the requirement lines and the plague section it shows (the briefing places
  // the rows and the section): under the last line the section, then the starting conditions.
  ui->m_RowsParent = reqs;
  ui->m_PlagueSection = plague;
  ui->m_FirstRowY = -62.0f;
  ui->m_RowPitch = 56.0f;
  ui->m_RowSpreadX = 82.0f;
  ui->m_PlagueBelowRows = 115.0f;
  for (const bool withPlague : {false, true}) {
    for (int lines = 1; lines <= 3; ++lines) {
      const Vector2 size{kBriefingPlague.x, (withPlague ? 700.0f : 540.0f) + 56.0f * static_cast<float>(lines - 1)};
      ui->m_Layouts.push_back({.lines = lines, .plague = withPlague, .size = size, .frame = flowart::Panel(_art, size)});
    }
  }

  // Bottom: the starting conditions, the clock, the buttons.
  AddText(MakeElement(panel, {.name = "StartingCaption", .centre = {0, 292}, .size = {400, 28}, .anchor = kBottom}),
          {.fontSize = 20, .color = palette::kLilac, .translate = Txt(TextKey::BriefingStartingConditions)});
  Node* group =
      MakeElement(panel, {.name = "StartingConditions", .centre = {0, 236}, .size = {kUnit, kUnit}, .anchor = kBottom});
  auto* layout = group->AddComponent<HorizontalLayoutGroup>();
  layout->m_ChildAlignment = TextAnchor::MiddleCenter;
  ui->m_StartingConditionsGroup = group;
  ui->m_Money_StartingConditions = StartingUnit(group, "Money", HudCoinIcon(_art), true);
  ui->m_FaithPts_StartingConditions = StartingUnit(group, "FaithPts", HudFaithIcon(_art), true);
  ui->m_Fortune_StartingConditions = StartingUnit(group, "Fortune", flowart::LevelBadge(_art, 0, 1), false);
  ui->m_Faith_StartingConditions = StartingUnit(group, "Faith", flowart::LevelBadge(_art, 1, 1), false);
  ui->m_Fear_StartingConditions = StartingUnit(group, "Fear", flowart::LevelBadge(_art, 2, 1), false);
  ui->m_TimeLimit =
      AddText(MakeElement(panel, {.name = "TimeLimit", .centre = {0, 166}, .size = {400, 30}, .anchor = kBottom}),
              {.fontSize = 22, .color = palette::kParchment});
  AddImage(MakeElement(panel, {.name = "GoldTick", .centre = {-140, 128}, .size = {30, 30}, .anchor = kBottom}),
           {.sprite = flowart::Medal(_art, 0)})
      ->GetNode()
      ->SetLocalScale({0.34f, 0.34f, 1});
  ui->m_GoldTime =
      AddText(MakeElement(panel, {.name = "GoldTime", .centre = {-72, 128}, .size = {104, 26}, .anchor = kBottom}),
              {.fontSize = 20, .color = palette::kGold});
  AddImage(MakeElement(panel, {.name = "SilverTick", .centre = {20, 128}, .size = {30, 30}, .anchor = kBottom}),
           {.sprite = flowart::Medal(_art, 1)})
      ->GetNode()
      ->SetLocalScale({0.34f, 0.34f, 1});
  ui->m_SilverTime =
      AddText(MakeElement(panel, {.name = "SilverTime", .centre = {88, 128}, .size = {104, 26}, .anchor = kBottom}),
              {.fontSize = 20, .color = Color::Hex(0xd8e0ec)});
  for (Node* tick : {panel->FindChild("GoldTick"), panel->FindChild("SilverTick")}) tick->SetSizeDelta({96, 96});

  BriefingParts out;
  out.popup = parts.popup;
  out.content = ui;
  // One caption size for the row; wide enough for "Commencer" to grow with the larger text.
  const int buttonRow = Text::NewFitGroup();
  out.back = MakeCaptionButton(panel, _art,
                               {.name = "BackBtn",
                                .centre = {0, 0},
                                .size = {200, 64},
                                .caption = Txt(TextKey::BriefingBack),
                                .fontSize = 19,
                                .danger = true,
                                .fitGroup = buttonRow});
  out.back->GetNode()->SetAnchors(kBottom, kBottom);
  out.back->GetNode()->SetAnchoredPosition({-110, 56});
  out.start = MakeCaptionButton(panel, _art,
                                {.name = "StartBtn",
                                 .centre = {0, 0},
                                 .size = {220, 64},
                                 .caption = Txt(TextKey::BriefingStart),
                                 .fontSize = 19,
                                 .danger = false,
                                 .go = true,
                                 .fitGroup = buttonRow});
  out.start->GetNode()->SetAnchors(kBottom, kBottom);
  out.start->GetNode()->SetAnchoredPosition({112, 56});
  ui->m_StartBtn = out.start;
  ui->m_StartBtn_Icon = AddImage(
      MakeElement(out.start->GetNode(), {.name = "Icon", .centre = {-88, 2}, .size = {24, 24}, .anchor = kMiddle}),
      {.sprite = _art.Mark(MarkKind::Play, 40)});
  // The caption makes room for the play icon.
  Node* caption = out.start->GetNode()->FindChild("Caption");
  caption->SetAnchoredPosition({12, 2});
  caption->SetSizeDelta({172, 48});
  out.start->onClick.Add([ui] { ui->OnClick(1); }, ui);
  out.back->onClick.Add([ui] { ui->OnClick(0); }, ui);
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
                                                      {.fullSize = {kResultsWindow.x, 680.0f}, .inSize = {96, 104}, .outSize = {96, 104}}},
                                         .frameSprite = flowart::Panel(_art, kResultsWindow),
                                         .frameColor = Color::White(),
                                         .exitByClick = false});
  auto* ui = parts.popup->GetNode()->AddComponent<UIPopup_Results>();
  parts.popup->m_UI = ui;
  ResultsParts out;
  out.popup = parts.popup;
  out.content = ui;

  // --- victory ---
  Node* vic = parts.Panel(0);
  Node* fancy = MakeStretched(vic, "VictoryFanzy");
  ui->m_VictoryFanzyCanvasGroup = fancy->AddComponent<CanvasGroup>();
  ui->m_VictoryFanzyCanvasGroup->m_Alpha = 0.0f;
  ui->m_VictoryFanzyCanvasGroup->m_BlocksRaycasts = false;
  const Sprite* ray = flowart::Ray(_art);
  for (int i = 0; i < 8; ++i) {
    ImageAnim* r = Decoration(fancy, "Ray" + std::to_string(i), {0, 60}, {60, 420}, ray, Spin(ray, 2.0f, 0.8f), i + 1,
                              static_cast<float>(i) * 45.0f);
    r->GetNode()->SetPivot({0.5f, 0.0f});
    ui->m_RaysAnim.push_back(r);
  }
  ui->m_HaloLAnim = Decoration(fancy, "HaloL", {-150, 40}, {160, 160}, flowart::Halo(_art), Pulse(flowart::Halo(_art), 0.8f, 1.1f, 0.7f));
  ui->m_HaloRAnim = Decoration(fancy, "HaloR", {150, 40}, {160, 160}, flowart::Halo(_art), Pulse(flowart::Halo(_art), 0.8f, 1.1f, 0.7f));
  ui->m_FlameLAnim = Decoration(fancy, "FlameL", {-150, -30}, {60, 100}, flowart::Flame(_art), Pulse(flowart::Flame(_art), 0.9f, 1.15f, 0.25f));
  ui->m_FlameRAnim = Decoration(fancy, "FlameR", {150, -30}, {60, 100}, flowart::Flame(_art), Pulse(flowart::Flame(_art), 0.9f, 1.15f, 0.25f));
  ui->m_SparksLAnim = Decoration(fancy, "SparksL", {-120, 90}, {48, 48}, flowart::Spark(_art), Pulse(flowart::Spark(_art), 0.5f, 1.2f, 0.4f));
  ui->m_SparksRAnim = Decoration(fancy, "SparksR", {120, 90}, {48, 48}, flowart::Spark(_art), Pulse(flowart::Spark(_art), 0.5f, 1.2f, 0.4f));
  ui->m_AltarAnim = Decoration(vic, "Altar", {0, -30}, {220, 90}, flowart::ResultsAltar(_art),
                               {Frame(flowart::ResultsAltar(_art), 1.0f).Tint(Color::White(), Color::White())});
  ui->m_HeaderVic = Header(vic, _art, true, {0, -20});
  ui->m_VictoryHeaderAnim = Decoration(ui->m_HeaderVic->GetNode(), "Shine", {0, 0}, {420, 110}, flowart::Banner(_art, true),
                                       Pulse(flowart::Banner(_art, true), 1.0f, 1.04f, 0.6f));
  ui->m_HeaderVic->GetNode()->FindChild("Title")->SetAsLastSibling();
  ui->m_WorldNameVic =
      AddText(MakeElement(vic, {.name = "WorldName", .centre = {0, -150}, .size = {400, 40}, .anchor = kTop}),
              {.fontSize = 30, .color = palette::kGold});
  ui->m_StageNumberVic =
      AddText(MakeElement(vic, {.name = "StageNumber", .centre = {0, -188}, .size = {300, 30}, .anchor = kTop}),
              {.fontSize = 22});
  ui->m_MedalIcon = Decoration(vic, "Medal", {0, 50}, {96, 96}, flowart::Medal(_art, 0), Pulse(nullptr, 1.3f, 1.45f, 0.5f));
  ui->m_MedalName =
      AddText(MakeElement(vic, {.name = "MedalName", .centre = {0, -108}, .size = {360, 36}, .anchor = kMiddle}),
              {.fontSize = 28, .color = palette::kParchment});
  // The time taken, with the times up to which gold and silver are won beside it; the stage's
  // best time below.
  ui->m_TimeVic = AddText(MakeElement(vic, {.name = "Time", .centre = {-102, 196}, .size = {216, 30}, .anchor = kBottom}),
                          {.fontSize = 22, .color = palette::kLilac, .align = TextAnchor::MiddleRight});
  const struct {
    const char* name;
    int medal;
    float x;
    Text* UIPopup_Results::*label;
    Color color;
  } ticks[] = {{"Gold", 0, 22.0f, &UIPopup_Results::m_GoldTimeVic, palette::kGold},
               {"Silver", 1, 140.0f, &UIPopup_Results::m_SilverTimeVic, Color::Hex(0xd8e0ec)}};
  for (const auto& t : ticks) {
    Node* icon = AddImage(MakeElement(vic, {.name = std::string(t.name) + "Tick", .centre = {t.x, 196}, .size = {96, 96},
                                            .anchor = kBottom}),
                          {.sprite = flowart::Medal(_art, t.medal)})
                     ->GetNode();
    icon->SetLocalScale({0.32f, 0.32f, 1});
    ui->*t.label = AddText(MakeElement(vic, {.name = std::string(t.name) + "Time", .centre = {t.x + 60.0f, 196},
                                             .size = {84, 26}, .anchor = kBottom}),
                           {.fontSize = 19, .color = t.color});
  }
  ui->m_BestTimeVic =
      AddText(MakeElement(vic, {.name = "BestTime", .centre = {0, 156}, .size = {380, 28}, .anchor = kBottom}),
              {.fontSize = 20, .color = palette::kGold});
  // The end of the campaign: its closing line under the best time, the map's lit throne at either
  // end; shown on the last stage of the last world only.
  ui->m_FinaleVic = MakeElement(vic, {.name = "Finale", .centre = {0, 121}, .size = {440, 40}, .anchor = kBottom});
  AddText(MakeElement(ui->m_FinaleVic, {.name = "Line", .centre = {0, 0}, .size = {360, 36}, .anchor = kMiddle}),
          {.fontSize = 20, .color = palette::kGold, .translate = Txt(TextKey::ResultsFinale)});
  for (float side : {-1.0f, 1.0f}) {
    Node* throne = AddImage(MakeElement(ui->m_FinaleVic, {.name = side < 0 ? "ThroneL" : "ThroneR", .centre = {side * 206.0f, 2.0f},
                                                          .size = {200, 200}, .anchor = kMiddle}),
                            {.sprite = MapArt::Finale(_art, true)})
                       ->GetNode();
    throne->SetLocalScale({0.24f, 0.24f, 1});
  }
  ui->m_FinaleVic->SetActive(false);
  for (int m = 0; m < 3; ++m) {
    ui->m_MedalParticleFX.push_back(MakeBurst(vic, "MedalFX" + std::to_string(m), {240, 410},
                                              {.sprite = flowart::Ember(_art), .color = flowart::kMedalGlow[static_cast<size_t>(m)],
                                               .count = 24, .speedMin = 60, .speedMax = 160, .lifetime = 1.2f, .size = 12,
                                               .gravity = {0, -60}, .rate = 18}));
  }
  Node* vicButtons = MakeElement(vic, {.name = "Buttons", .centre = {0, 70}, .size = {10, 10}, .anchor = kBottom});
  // One caption size for the row, small enough at the normal size for "Reintentar" and
  // "Siguiente" to grow with the larger text.
  const int victoryRow = Text::NewFitGroup();
  constexpr Vector2 kVictoryButton{158.0f, 64.0f};
  out.mapVictory = MakeCaptionButton(vicButtons, _art,
                                     {.name = "WorldSelVic",
                                      .centre = {-90, -50},
                                      .size = kVictoryButton,
                                      .caption = Txt(TextKey::ResultsMap),
                                      .fontSize = 17,
                                      .fitGroup = victoryRow});
  out.retryVictory = MakeCaptionButton(vicButtons, _art,
                                       {.name = "RetryVic",
                                        .centre = {0, -50},
                                        .size = kVictoryButton,
                                        .caption = Txt(TextKey::ResultsRetry),
                                        .fontSize = 17,
                                        .fitGroup = victoryRow});
  out.next = MakeCaptionButton(vicButtons, _art,
                               {.name = "NextLvl",
                                .centre = {90, -50},
                                .size = kVictoryButton,
                                .caption = Txt(TextKey::ResultsNext),
                                .fontSize = 17,
                                .danger = false,
                                .go = true,
                                .fitGroup = victoryRow});
  // The victory row sits on a wider spacing than the constructor's: these buttons carry words.
  ui->m_BtnPos3X = 166.0f;
  ui->m_BtnPos2X = 90.0f;
  ui->m_BtnPosY = 0.0f;
  out.next->GetNode()->SetAnchoredPosition({166, 0});
  ui->m_NextLvlBtnIcon = AddImage(
      MakeElement(out.next->GetNode(), {.name = "Icon", .centre = {62, 2}, .size = {18, 18}, .anchor = kMiddle}),
      {.sprite = _art.Mark(MarkKind::Play, 28)});
  Node* nextCaption = out.next->GetNode()->FindChild("Caption");
  nextCaption->SetAnchoredPosition({-8, 2});
  nextCaption->SetSizeDelta({118, 48});
  ui->m_WorldSelVicBtn = out.mapVictory;
  ui->m_RetryStageVicBtn = out.retryVictory;
  ui->m_NextLvlBtn = out.next;

  // --- defeat ---
  Node* def = parts.Panel(1);
  Node* grim = MakeStretched(def, "DefeatFanzy");
  ui->m_DefeatFanzyCanvasGroup = grim->AddComponent<CanvasGroup>();
  ui->m_DefeatFanzyCanvasGroup->m_Alpha = 0.0f;
  ui->m_DefeatFanzyCanvasGroup->m_BlocksRaycasts = false;
  // The time run out, faint behind the account of what was missing.
  const Sprite* hourglass = flowart::EmptyHourglass(_art);
  ui->m_BloodStain = Decoration(grim, "Hourglass", {0, -34}, {200, 272}, hourglass,
                                {Frame(hourglass, 0.4f).Tint(Color::White().WithAlpha(0.0f), Color::White().WithAlpha(0.4f)),
                                 Frame(hourglass, 2.0f).Tint(Color::White().WithAlpha(0.4f), Color::White().WithAlpha(0.4f))});
  ui->m_HeaderDef = Header(def, _art, false, {0, -20});
  ui->m_DefeatHeaderAnim = Decoration(ui->m_HeaderDef->GetNode(), "Shade", {0, 0}, {420, 110}, flowart::Banner(_art, false),
                                      Pulse(flowart::Banner(_art, false), 1.0f, 0.98f, 0.8f));
  ui->m_HeaderDef->GetNode()->FindChild("Title")->SetAsLastSibling();
  ui->m_WorldNameDef =
      AddText(MakeElement(def, {.name = "WorldName", .centre = {0, -150}, .size = {400, 40}, .anchor = kTop}),
              {.fontSize = 30, .color = palette::kGold});
  ui->m_StageNumberDef =
      AddText(MakeElement(def, {.name = "StageNumber", .centre = {0, -188}, .size = {300, 30}, .anchor = kTop}),
              {.fontSize = 22});
  // What was missing: each requirement's progress of its target, and how much it lacked.
  AddText(MakeElement(def, {.name = "MissingCaption", .centre = {0, -232}, .size = {400, 30}, .anchor = kTop}),
          {.fontSize = 22, .color = palette::kLilac, .translate = Txt(TextKey::ResultsMissing)});
  for (int i = 0; i < 5; ++i) {
    const float y = -276.0f - 48.0f * static_cast<float>(i);
    Node* node = MakeElement(def, {.name = "Missing" + std::to_string(i), .centre = {-78, y}, .size = kDefeatRowSize, .anchor = kTop});
    auto* row = node->AddComponent<UIRequirementUnit>();
    row->m_CompleteColor = flowart::kMetColor;
    row->m_Background = AddImage(MakeElement(node, {.name = "Panel", .centre = {0, 0}, .size = kDefeatRowSize, .anchor = kMiddle}),
                                 {.sprite = RequirementRowPanel(_art, kDefeatRowSize)});
    Node* icon = MakeElement(node, {.name = "Icon", .centre = {-kDefeatRowSize.x * 0.5f + 22.0f, 1.0f}, .size = {48, 48}, .anchor = kMiddle});
    icon->SetLocalScale({0.7f, 0.7f, 1.0f});
    row->m_Icon = AddImage(icon, {.sprite = RequirementIcon(_art, 0)});
    row->m_Text = AddText(MakeElement(node, {.name = "Amount", .centre = {16.0f, 0.0f}, .size = {kDefeatRowSize.x - 48.0f, 28.0f},
                                             .anchor = kMiddle}),
                          {.fontSize = 20, .color = Color::White()});
    ui->m_DefeatRows.push_back(row);
    ui->m_DefeatShortfalls.push_back(
        AddText(MakeElement(def, {.name = "Shortfall" + std::to_string(i), .centre = {112, y}, .size = {170, 30}, .anchor = kTop}),
                {.fontSize = 20, .color = palette::kRune, .align = TextAnchor::MiddleLeft}));
  }
  ui->m_ShortColor = palette::kRune;
  ui->m_MetColor = flowart::kMetColor;
  ui->m_TimeDef = AddText(MakeElement(def, {.name = "Time", .centre = {0, 150}, .size = {300, 30}, .anchor = kBottom}),
                          {.fontSize = 22, .color = palette::kLilac});
  const int defeatRow = Text::NewFitGroup();
  out.mapDefeat = MakeCaptionButton(def, _art,
                                    {.name = "WorldSelDef",
                                     .centre = {-100, 0},
                                     .size = {200, 64},
                                     .caption = Txt(TextKey::ResultsMap),
                                     .fontSize = 20,
                                     .fitGroup = defeatRow});
  out.mapDefeat->GetNode()->SetAnchors(kBottom, kBottom);
  out.mapDefeat->GetNode()->SetAnchoredPosition({-110, 70});
  out.retryDefeat = MakeCaptionButton(def, _art,
                                      {.name = "RetryDef",
                                       .centre = {100, 0},
                                       .size = {200, 64},
                                       .caption = Txt(TextKey::ResultsRetry),
                                       .fontSize = 20,
                                       .danger = false,
                                       .go = true,
                                       .fitGroup = defeatRow});
  out.retryDefeat->GetNode()->SetAnchors(kBottom, kBottom);
  out.retryDefeat->GetNode()->SetAnchoredPosition({110, 70});
  ui->m_WorldSelDefBtn = out.mapDefeat;

  ui->m_ContentRecT = parts.frame;
  ui->m_ContentPositions = {{0.0f, 20.0f}, {0.0f, 20.0f}};
  out.next->onClick.Add([ui] { ui->OnClick(0); }, ui);
  out.mapVictory->onClick.Add([ui] { ui->OnClick(1); }, ui);
  out.retryVictory->onClick.Add([ui] { ui->OnClick(2); }, ui);
  out.retryDefeat->onClick.Add([ui] { ui->OnClick(2); }, ui);
  out.mapDefeat->onClick.Add([ui] { ui->OnClick(3); }, ui);
  if (_game != nullptr) {
    _game->m_ResultsPopup = parts.popup;
    _game->m_ResultsPopupUI = ui;
  }
  return out;
}

}  // namespace df
