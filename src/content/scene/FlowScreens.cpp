#include "content/scene/FlowScreens.h"

#include <string>

#include "content/art/FlowArt.h"
#include "content/scene/AnimTable.h"
#include "content/art/Marks.h"
#include "content/art/Palette.h"
#include "content/scene/CoverParent.h"
#include "content/scene/PopupWindow.h"
#include "content/scene/SceneParts.h"
#include "frontend/FrontUIManager.h"
#include "audio/Haptics.h"
#include "frontend/FullScreenToggle.h"
#include "frontend/GlobalManager.h"
#include "platform/render/Image.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Node.h"
#include "platform/base/Device.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "presentation/Dimmer.h"
#include "presentation/DimmerCanvasGroup.h"
#include "presentation/Popup.h"
#include "presentation/UICanvasGroupControl.h"
#include "text/AccessibilityOptions.h"
#include "text/LanguageManager.h"
#include "text/TeachingProgress.h"
#include "text/TranslateOnStart.h"
#include "text/TutorialController.h"

namespace df {

namespace {

/// The mark beside a switch row: a check while the switch is on, an empty box while it is off
/// (whoever switched it: the row, or F11 behind the options' back).
class SwitchMark : public Component {
 public:
  Toggle* m_Toggle = nullptr;
  Image* m_Image = nullptr;
  const Sprite* m_On = nullptr;
  const Sprite* m_Off = nullptr;

 protected:
  // The toggle is read on each update instead of listening for its clicks, so a change from
  // elsewhere shows as well. Until both the toggle and the picture are set, the mark is left as it
  // is.
  void Update() override {
    if (m_Toggle != nullptr && m_Image != nullptr) m_Image->m_Sprite = m_Toggle->IsOn() ? m_On : m_Off;
  }
};

constexpr Vector2 kOptionsWindow{460.0f, 900.0f};
/// The options' rows: each as wide as the next, tall enough for a finger on its drawn pill; the
/// rows with the longest captions are taller, so that those wrap onto two lines at larger text.
constexpr Vector2 kOptionsRow{400.0f, 62.0f};
constexpr Vector2 kOptionsTallRow{400.0f, 78.0f};
constexpr float kRowIconX = -kOptionsRow.x * 0.5f + 30.0f;

/// Shows the chosen language's pill with its gold rim, the others plain (whoever chose it: the
/// pill, the stored choice or --lang).
class ChosenLanguageMark : public Component {
 public:
  int m_Lang = 0;
  Image* m_Image = nullptr;
  const Sprite* m_Plain = nullptr;
  const Sprite* m_Chosen = nullptr;

 protected:
  void Update() override {
    const LanguageManager* texts = LanguageManager::Instance();
    if (m_Image != nullptr && texts != nullptr) {
      m_Image->m_Sprite = static_cast<int>(texts->SelectedLang) == m_Lang ? m_Chosen : m_Plain;
    }
  }
};
constexpr Vector2 kCreditsWindow{500.0f, 820.0f};

/// The intro's night, covering _parent at any shape: the sky, the blood moon and the land over
/// both, each tinted _tint. With _rise above 0 the moon rises from behind the temple over _rise
/// seconds to its place; without, it stands there. Answers the backdrop (a tap on it goes no
/// further).
Node* MakeIntroNight(Node* _parent, ArtLibrary& _art, float _rise, Color _tint) {
  constexpr float kW = Screen::kReferenceWidth;
  constexpr float kH = Screen::kReferenceHeight;
  Node* backdrop = MakeElement(_parent, {.name = "Backdrop", .centre = {0, 0}, .size = {kW, kH}, .anchor = kMiddle});
  backdrop->AddComponent<CoverParent>()->m_NativeSize = {kW, kH};
  AddImage(MakeStretched(backdrop, "Sky"), {.sprite = flowart::IntroSky(_art), .color = _tint, .raycast = true});
  // The layers hold their places as fractions of the night, so they grow with it together.
  Node* moon = MakeStretched(backdrop, "Moon");
  const float half = flowart::kIntroMoonSize * 0.5f;
  const Vector2 at = flowart::kIntroMoonAt;
  moon->SetAnchors({(at.x - half) / kW, (at.y - half) / kH}, {(at.x + half) / kW, (at.y + half) / kH});
  const Sprite* moonArt = flowart::IntroMoon(_art);
  if (_rise > 0.0f) {
    constexpr float kRise = 90.0f;
    ImageAnim* rise = AddAnimatedImage(
        moon, {{.name = "Rise", .frames = {Frame(moonArt, _rise).Move({0.0f, -kRise}, {0.0f, 0.0f}, AnimationCurve::EaseInOut())}}},
        {.sprite = moonArt, .color = _tint, .anchoredMoves = true});
    moon->SetAnchoredPosition({0.0f, -kRise});
    // From the first frame on (an intro closed before it ends stops the rise with it).
    rise->Play(0);
  } else {
    AddImage(moon, {.sprite = moonArt, .color = _tint});
  }
  Node* land = MakeStretched(backdrop, "Land");
  land->SetAnchors({0.0f, 0.0f}, {1.0f, flowart::kIntroLandHeight / kH});
  AddImage(land, {.sprite = flowart::IntroLand(_art), .color = _tint});
  return backdrop;
}

UICanvasGroupControl* FlowScreen(Node* _parent, const std::string& _name, bool _shown) {
  Node* node = MakeStretched(_parent, _name);
  AddGroup(node, _shown);
  auto* control = node->AddComponent<UICanvasGroupControl>();
  control->m_FadeDuration = 0.5f;
  return control;
}

}  // namespace

namespace {

/// Places the picture that tells a row's state (a check, a cross, a note) at the left of the row
/// at _x, _size wide, and narrows the row's caption to the room right of it, so that a long
/// caption never runs under the picture.
Image* RowIcon(Node* _row, float _x, float _size) {
  Image* icon =
      AddImage(MakeElement(_row, {.name = "Icon", .centre = {_x, 2}, .size = {_size, _size}, .anchor = kMiddle}),
               {.sprite = nullptr});
  if (Node* caption = _row->Find("Caption")) {
    const float rowWidth = _row->SizeDelta().x;
    const float left = _x + _size * 0.5f + 6.0f;    // a gap after the picture
    const float right = rowWidth * 0.5f - 12.0f;    // the caption's own margin at the other end
    const Vector2 at = caption->AnchoredPosition();
    caption->SetAnchoredPosition({(left + right) * 0.5f, at.y});
    caption->SetSizeDelta({right - left, caption->SizeDelta().y});
  }
  return icon;
}

}  // namespace

FlowScreens BuildFlowScreens(Node* _canvas, ArtLibrary& _art, GlobalManager* _flow, FrontUIManager* _front) {
  FlowScreens out;
  constexpr float kW = Screen::kReferenceWidth;

  // --- the options button, its dimmer and popups (map mode) -------------------------------------
  // Under the map's header, at the left edge: clear of the world title and the stage path.
  Node* optionsBtn =
      MakeElement(_canvas, {.name = "OptionsBtn", .centre = {44, -220}, .size = {64, 64}, .anchor = {0.0f, 1.0f}});
  AddImage(optionsBtn, {.sprite = flowart::ButtonPanel(_art, {64, 64}), .raycast = true});
  AddImage(MakeElement(optionsBtn, {.name = "Icon", .centre = {0, 2}, .size = {34, 34}, .anchor = kMiddle}),
           {.sprite = _art.Mark(MarkKind::Gear, 34)});
  out.optionsBtn = optionsBtn->AddComponent<Button>();
  CanvasGroup* optionsBtnGroup = AddGroup(optionsBtn, false);

  Node* dimmer = MakeStretched(_canvas, "OptionsDimmer");
  AddImage(dimmer, {.sprite = nullptr, .color = Color::Black().WithAlpha(0.7f), .raycast = true});
  CanvasGroup* dimmerGroup = AddGroup(dimmer, false);

  Node* options =
      MakeElement(_canvas, {.name = "OptionsPopup", .centre = {0, 0}, .size = kOptionsWindow, .anchor = kMiddle});
  out.options = options;
  CanvasGroup* optionsGroup = AddGroup(options, false);
  // Stretched over the window: the compact layout's size is a margin around it, so the panel
  // holds every row whatever the margin.
  Node* optionsBG =
      MakeElement(options, {.name = "Background", .centre = {0, 0}, .size = kOptionsWindow, .anchor = kMiddle});
  optionsBG->SetAnchors({0, 0}, {1, 1});
  optionsBG->SetSizeDelta({0, 0});
  AddImage(optionsBG, {.sprite = flowart::Panel(_art, kOptionsWindow)});
  AddText(MakeElement(options, {.name = "Title", .centre = {0, 410}, .size = {360, 50}, .anchor = kMiddle}),
          {.fontSize = 34, .color = palette::kGold, .translate = Txt(TextKey::OptionsTitle)});
  Node* buttons =
      MakeElement(options, {.name = "Buttons", .centre = {0, 0}, .size = {kOptionsWindow.x, 720}, .anchor = kMiddle});
  // The rows from the top, centres in the buttons' frame (which the compact layout puts 20
  // units above the window's centre).
  out.musicToggle = MakeCaptionButton(
      buttons, _art,
      {.name = "Music", .centre = {0, 200}, .size = kOptionsRow, .caption = Txt(TextKey::OptionsMusic), .fontSize = 20});
  Image* musicIcon = RowIcon(out.musicToggle->GetNode(), kRowIconX, 36);
  out.sfxToggle = MakeCaptionButton(
      buttons, _art,
      {.name = "Sound", .centre = {0, 134}, .size = kOptionsRow, .caption = Txt(TextKey::OptionsSound), .fontSize = 20});
  Image* sfxIcon = RowIcon(out.sfxToggle->GetNode(), kRowIconX, 36);
  AddText(MakeElement(buttons, {.name = "LanguageCaption", .centre = {0, 88}, .size = {300, 30}, .anchor = kMiddle}),
          {.fontSize = 20, .color = palette::kLilac, .translate = Txt(TextKey::OptionsLanguage)});
  // One size for the three names; the chosen one has a gold rim.
  const int languageRow = Text::NewFitGroup();
  constexpr Vector2 kPill{130.0f, 62.0f};
  for (int lang = 0; lang < 3; ++lang) {
    out.languageBtns[lang] = MakeCaptionButton(buttons, _art,
                                               {.name = "Language" + std::to_string(lang),
                                                .centre = {-135.0f + 135.0f * static_cast<float>(lang), 42},
                                                .size = kPill,
                                                .caption = {TextKey::LanguageName, lang},
                                                .fontSize = 17,
                                                .fitGroup = languageRow});
    Node* pill = out.languageBtns[lang]->GetNode();
    auto* mark = pill->AddComponent<ChosenLanguageMark>();
    mark->m_Lang = lang;
    mark->m_Image = pill->Get<Image>();
    mark->m_Plain = flowart::ButtonPanel(_art, kPill);
    mark->m_Chosen = flowart::ChosenButtonPanel(_art, kPill);
  }
  out.creditsBtn = MakeCaptionButton(buttons, _art,
                                     {.name = "Credits",
                                      .centre = {0, -24},
                                      .size = kOptionsRow,
                                      .caption = Txt(TextKey::OptionsCredits),
                                      .fontSize = 20});
  // Full screen: a switch that follows the window (F11 switches it too); the window keeps the
  // choice in the FullScreen preference.
  {
    constexpr Vector2 size = kOptionsRow;
    Node* row = MakeElement(buttons, {.name = "FullScreen", .centre = {0, 266}, .size = size, .anchor = kMiddle});
    AddImage(row, {.sprite = flowart::ButtonPanel(_art, size), .raycast = true});
    AddText(
        MakeElement(
            row,
            {.name = "Caption", .centre = {0.0f, 2.0f}, .size = {size.x - 24.0f, size.y - 16.0f}, .anchor = kMiddle}),
        {.fontSize = 20, .translate = Txt(TextKey::OptionsFullScreen)});
    out.fullScreenToggle = row->AddComponent<Toggle>();
    row->AddComponent<FullScreenToggle>()->m_Toggle = out.fullScreenToggle;
    auto* mark = row->AddComponent<SwitchMark>();
    mark->m_Toggle = out.fullScreenToggle;
    mark->m_Image = RowIcon(row, kRowIconX, 30);
    mark->m_On = _art.Mark(MarkKind::Check, 30);
    mark->m_Off = _art.Mark(MarkKind::Unchecked, 30);
    mark->m_Image->m_Sprite = Screen::IsFullScreen() ? mark->m_On : mark->m_Off;
  }
  // Vibrations, on a device that has them: a switch above full screen, off also while the
  // sound effects are muted.
  if (Device::CanVibrate()) {
    out.vibrationToggle = MakeCaptionButton(buttons, _art,
                                            {.name = "Vibration",
                                             .centre = {0, 332},
                                             .size = kOptionsRow,
                                             .caption = Txt(TextKey::OptionsVibration),
                                             .fontSize = 20});
    Image* icon = RowIcon(out.vibrationToggle->GetNode(), kRowIconX, 30);
    const Sprite* on = _art.Mark(MarkKind::Check, 30);
    const Sprite* off = _art.Mark(MarkKind::Unchecked, 30);
    icon->m_Sprite = Haptics::Enabled() ? on : off;
    out.vibrationToggle->onClick.Add([icon, on, off] {
      Haptics::SetEnabled(!Haptics::Enabled());
      icon->m_Sprite = Haptics::Enabled() ? on : off;
    });
  }
  // The accessibility rows: a check or an empty box tells each toggle's state, the size button
  // shows the size in use.
  out.tapToCarryToggle = MakeCaptionButton(buttons, _art,
                                           {.name = "TapToCarry",
                                            .centre = {0, -90},
                                            .size = kOptionsRow,
                                            .caption = Txt(TextKey::OptionsTapToCarry),
                                            .fontSize = 20});
  Image* tapIcon = RowIcon(out.tapToCarryToggle->GetNode(), kRowIconX, 30);
  out.textSizeBtn = MakeCaptionButton(buttons, _art,
                                      {.name = "TextSize",
                                       .centre = {0, -156},
                                       .size = kOptionsRow,
                                       .caption = {TextKey::OptionsTextSize, 0},
                                       .fontSize = 20});
  out.reduceFlashingToggle = MakeCaptionButton(buttons, _art,
                                               {.name = "ReduceFlashing",
                                                .centre = {0, -230},
                                                .size = kOptionsTallRow,
                                                .caption = Txt(TextKey::OptionsReduceFlashing),
                                                .fontSize = 18});
  Image* flashIcon = RowIcon(out.reduceFlashingToggle->GetNode(), kRowIconX, 30);
  {
    const Sprite* on = _art.Mark(MarkKind::Check, 30);
    const Sprite* off = _art.Mark(MarkKind::Unchecked, 30);
    TranslateOnStart* sizeText = out.textSizeBtn->GetNode()->GetInChildren<TranslateOnStart>(true);
    auto refresh = [tapIcon, flashIcon, sizeText, on, off] {
      tapIcon->m_Sprite = AccessibilityOptions::TapToCarry() ? on : off;
      flashIcon->m_Sprite = AccessibilityOptions::ReduceFlashing() ? on : off;
      if (sizeText != nullptr) {
        sizeText->m_Index = static_cast<int>(AccessibilityOptions::GetTextSize());
        if (sizeText->m_Text != nullptr) sizeText->UpdateText();
      }
    };
    refresh();
    out.tapToCarryToggle->onClick.Add([refresh] { AccessibilityOptions::SetTapToCarry(!AccessibilityOptions::TapToCarry()); refresh(); });
    out.reduceFlashingToggle->onClick.Add([refresh] {
      AccessibilityOptions::SetReduceFlashing(!AccessibilityOptions::ReduceFlashing());
      refresh();
    });
    out.textSizeBtn->onClick.Add([refresh] {
      const int next = (static_cast<int>(AccessibilityOptions::GetTextSize()) + 1) % static_cast<int>(AccessibilityOptions::TextSize::MAX);
      AccessibilityOptions::SetTextSize(static_cast<AccessibilityOptions::TextSize>(next));
      refresh();
    });
  }
  // Show the tutorials again: every tutorial's pages and every pointer in the stages come back.
  // A check tells that nothing is marked as taught any more.
  out.showTutorialsBtn = MakeCaptionButton(buttons, _art,
                                           {.name = "ShowTutorials",
                                            .centre = {0, -312},
                                            .size = kOptionsTallRow,
                                            .caption = Txt(TextKey::OptionsShowTutorials),
                                            .fontSize = 18});
  {
    Image* mark = RowIcon(out.showTutorialsBtn->GetNode(), kRowIconX, 30);
    mark->m_Sprite = _art.Mark(MarkKind::Check, 30);
    const auto refresh = [mark] { mark->SetEnabled(TeachingProgress::NothingTaught()); };
    refresh();
    out.showTutorialsBtn->onClick.Add([refresh] {
      TeachingProgress::ShowAgain();
      refresh();
    });
    // Whatever was taught since the options last showed: the mark follows when they open.
    out.optionsBtn->onClick.Add([refresh] { refresh(); });
  }
  out.optionsClose = MakeCaptionButton(options, _art,
                                       {.name = "Close",
                                        .centre = {0, -400},
                                        .size = {200, 64},
                                        .caption = Txt(TextKey::CreditsClose),
                                        .fontSize = 22,
                                        .danger = true});

  Node* credits =
      MakeElement(_canvas, {.name = "CreditsPopup", .centre = {0, 0}, .size = kCreditsWindow, .anchor = kMiddle});
  out.credits = credits;
  CanvasGroup* creditsGroup = AddGroup(credits, false);
  AddImage(MakeElement(credits, {.name = "Background", .centre = {0, 0}, .size = kCreditsWindow, .anchor = kMiddle}),
           {.sprite = flowart::Panel(_art, kCreditsWindow)});
  // Room for the texts to wrap onto more lines at the larger text.
  AddText(MakeElement(credits, {.name = "Title", .centre = {0, 360}, .size = {360, 50}, .anchor = kMiddle}),
          {.fontSize = 34, .color = palette::kGold, .translate = Txt(TextKey::CreditsTitle)});
  AddText(MakeElement(credits, {.name = "Authors", .centre = {0, 226}, .size = {460, 220}, .anchor = kMiddle}),
          {.fontSize = 22,
           .color = palette::kParchment,
           .align = TextAnchor::MiddleCenter,
           .style = FontStyle::Normal,
           .translate = Txt(TextKey::CreditsText)});
  AddText(MakeElement(credits, {.name = "Libraries", .centre = {0, -80}, .size = {460, 370}, .anchor = kMiddle}),
          {.fontSize = 18,
           .color = palette::kLilac,
           .align = TextAnchor::MiddleCenter,
           .style = FontStyle::Normal,
           .translate = Txt(TextKey::CreditsLibraries)});
  out.creditsClose = MakeCaptionButton(credits, _art,
                                       {.name = "Close",
                                        .centre = {0, -348},
                                        .size = {200, 64},
                                        .caption = Txt(TextKey::CreditsClose),
                                        .fontSize = 22,
                                        .danger = true});

  if (_front != nullptr) {
    _front->m_OptionButton = optionsBtnGroup;
    _front->m_Dimmer = dimmerGroup;
    _front->m_OptionsPopup = optionsGroup;
    _front->m_CreditsPopup = creditsGroup;
    _front->m_MusicIcon = musicIcon;
    _front->m_SFXIcon = sfxIcon;
    _front->m_MusicOn = _art.Mark(MarkKind::Note, 36);
    _front->m_MusicOff = _art.Mark(MarkKind::Note, 36, Color::Hex(0x6a5a7a));
    _front->m_SFXOn = _art.Mark(MarkKind::Speaker, 36);
    _front->m_SFXOff = _art.Mark(MarkKind::SpeakerMuted, 36);
    musicIcon->m_Sprite = _front->m_MusicOn;
    sfxIcon->m_Sprite = _front->m_SFXOn;
    _front->m_OptionsPopupBG = optionsBG;
    _front->m_OptionsBtnsRoot = buttons;
    // The compact layout of this popup: its buttons above the centre, under the title, and the
    // full panel.
    _front->m_OptionsCompactPos = 56.0f;
    _front->m_OptionsCompactSize = 0.0f;
    out.optionsBtn->onClick.Add([_front] { _front->ShowOptions(true); }, _front);
    out.optionsClose->onClick.Add([_front] { _front->ShowOptions(false); }, _front);
    out.musicToggle->onClick.Add(Bind<&FrontUIManager::ToggleMusic>(_front));
    out.sfxToggle->onClick.Add(Bind<&FrontUIManager::ToggleSFX>(_front));
    for (int lang = 0; lang < 3; ++lang) out.languageBtns[lang]->onClick.Add([_front, lang] { _front->LanguangeClick(lang); }, _front);
    out.creditsBtn->onClick.Add([_front] { _front->ShowCredits(true); }, _front);
    out.creditsClose->onClick.Add([_front] { _front->ShowCredits(false); }, _front);
  }

  // --- the exit question ------------------------------------------------------------------------
  PopupParts exit = MakePopup(_canvas, {.name = "ExitPopup",
                                        .contents = {{.fullSize = {430, 260}, .inSize = {80, 52}, .outSize = {80, 52}}},
                                        .frameSprite = flowart::Panel(_art, {430, 260}),
                                        .frameColor = Color::White(),
                                        .exitByClick = false});
  out.exitPopup = exit.popup;
  AddText(MakeElement(exit.Panel(0), {.name = "Question", .centre = {0, 40}, .size = {390, 60}, .anchor = kMiddle}),
          {.fontSize = 30, .translate = Txt(TextKey::ExitQuestion)});
  const int answers = Text::NewFitGroup();
  out.exitNo = MakeCaptionButton(exit.Panel(0), _art,
                                 {.name = "No",
                                  .centre = {-88, -60},
                                  .size = {160, 64},
                                  .caption = Txt(TextKey::ExitNo),
                                  .fontSize = 24,
                                  .fitGroup = answers});
  out.exitYes = MakeCaptionButton(exit.Panel(0), _art,
                                  {.name = "Yes",
                                   .centre = {88, -60},
                                   .size = {160, 64},
                                   .caption = Txt(TextKey::ExitYes),
                                   .fontSize = 24,
                                   .danger = true,
                                   .fitGroup = answers});
  // The panels are stretched over the window: place the question and buttons from its centre.
  for (Node* n : {exit.Panel(0)->FindChild("Question"), out.exitNo->GetNode(), out.exitYes->GetNode()}) {
    n->SetAnchors(kMiddle, kMiddle);
  }

  // --- intro and first-run screens (on top of everything) -----------------------------------------
  UICanvasGroupControl* intro = FlowScreen(_canvas, "IntroScreen", true);
  out.intro = intro->GetNode();
  // The blood moon rises behind the temple while the intro shows; the title and its line stand
  // in the sky above where it stops.
  MakeIntroNight(out.intro, _art, 3.5f, Color::White());
  AddText(MakeElement(out.intro, {.name = "Title", .centre = {0, 350}, .size = {480, 90}, .anchor = kMiddle}),
          {.fontSize = 64, .color = palette::kParchment, .translate = Txt(TextKey::IntroTitle)});
  AddText(MakeElement(out.intro, {.name = "Tagline", .centre = {0, 290}, .size = {440, 40}, .anchor = kMiddle}),
          {.fontSize = 26, .color = palette::kRune, .translate = Txt(TextKey::IntroTagline)});

  UICanvasGroupControl* first = FlowScreen(_canvas, "FirstGameScreen", false);
  out.firstRun = first->GetNode();
  MakeIntroNight(out.firstRun, _art, 0.0f, Color::White().WithAlpha(0.9f));
  ParticleEmitter* embers = MakeBurst(out.firstRun, "IntroParticles", {kW * 0.5f, 120},
                                      {.sprite = flowart::Ember(_art), .color = palette::kRune, .count = 0, .speedMin = 20,
                                       .speedMax = 60, .lifetime = 4.0f, .size = 8, .direction = 90, .spread = 50,
                                       .radius = 240, .rate = 14});
  AddImage(MakeElement(out.firstRun, {.name = "Panel", .centre = {0, -40}, .size = {440, 300}, .anchor = kMiddle}),
           {.sprite = flowart::Panel(_art, {440, 300})});
  AddText(MakeElement(out.firstRun, {.name = "Title", .centre = {0, 40}, .size = {380, 110}, .anchor = kMiddle}),
          {.fontSize = 32, .color = palette::kGold, .translate = Txt(TextKey::FirstRunTitle)});
  out.firstGameBtn = MakeCaptionButton(out.firstRun, _art,
                                       {.name = "FirstGameBtn",
                                        .centre = {0, -100},
                                        .size = {260, 70},
                                        .caption = Txt(TextKey::FirstRunStart),
                                        .fontSize = 26,
                                        .danger = false,
                                        .go = true});
  if (_flow != nullptr) {
    _flow->m_IntroScreen = intro;
    _flow->m_FirstGameScreen = first;
    _flow->m_FirstGameBtn = out.firstGameBtn;
    _flow->m_IntroParticles = embers;
    _flow->m_ExitPopup = exit.popup;
    out.firstGameBtn->onClick.Add(Bind<&GlobalManager::StartFirstGame>(_flow));
    out.exitYes->onClick.Add(Bind<&GlobalManager::ExitYes>(_flow));
    out.exitNo->onClick.Add(Bind<&GlobalManager::ExitNo>(_flow));
  }
  return out;
}

TutorialController* BuildTutorialLayer(Node* _canvas, ArtLibrary& _art, std::vector<TutoData> _tutorials, int _images,
                                       int _texts) {
  (void)_art;
  Node* layer = MakeStretched(_canvas, "Tutorial");
  Node* dim = MakeStretched(layer, "Dimmer");
  Image* shade = AddImage(dim, {.sprite = nullptr, .color = Color::Black().WithAlpha(0.0f)});
  shade->SetEnabled(false);
  dim->AddComponent<Button>();
  auto* dimmer = dim->AddComponent<Dimmer>();
  dimmer->m_Image = shade;
  dim->Get<Button>()->onClick.Add(Bind<&Dimmer::OnClick>(dimmer));
  Node* content = MakeStretched(layer, "Content");
  auto* group = content->AddComponent<CanvasGroup>();
  group->m_Alpha = 0.0f;
  group->m_BlocksRaycasts = false;  // the dimmer behind takes the taps
  group->m_Interactable = false;
  auto* fade = content->AddComponent<DimmerCanvasGroup>();
  fade->m_Target = group;
  Node* images = MakeStretched(content, "Images");
  Node* texts = MakeStretched(content, "Texts");
  for (int i = 0; i < _images; ++i)
    AddImage(
        MakeElement(images,
                    {.name = "Image" + std::to_string(i), .centre = {0, 0}, .size = {100, 100}, .anchor = kMiddle}),
        {.sprite = nullptr})
        ->SetEnabled(false);
  for (int j = 0; j < _texts; ++j)
    AddText(MakeElement(texts,
                        {.name = "Text" + std::to_string(j), .centre = {0, 0}, .size = {100, 40}, .anchor = kMiddle}),
            {.fontSize = 24})
        ->GetNode()
        ->SetActive(false);
  for (int i = 0; i < _images; ++i) images->Child(i)->SetActive(false);
  auto* controller = layer->AddComponent<TutorialController>();
  controller->m_TutosData = std::move(_tutorials);
  controller->m_ImagesRoot = images;
  controller->m_TextsRoot = texts;
  controller->m_Dimmer = dimmer;
  controller->m_CGDimmer = fade;
  return controller;
}

}  // namespace df
