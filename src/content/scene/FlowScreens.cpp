#include "content/scene/FlowScreens.h"

#include <string>

#include "content/art/FlowArt.h"
#include "content/art/Palette.h"
#include "content/scene/CoverParent.h"
#include "content/scene/FlowWidgets.h"
#include "content/scene/PopupWindow.h"
#include "content/scene/SceneParts.h"
#include "frontend/FrontUIManager.h"
#include "audio/Haptics.h"
#include "frontend/FullScreenToggle.h"
#include "frontend/GlobalManager.h"
#include "content/art/Marks.h"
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
#include "text/TranslateOnStart.h"
#include "text/TutorialController.h"

namespace df {

namespace {

/// The mark beside a switch row: a check while the switch is on, a cross while it is off
/// (whoever switched it: the row, or F11 behind the options' back).
class SwitchMark : public Component {
 public:
  Toggle* m_Toggle = nullptr;
  Image* m_Image = nullptr;
  const Sprite* m_On = nullptr;
  const Sprite* m_Off = nullptr;

 protected:
  void Update() override {
    if (m_Toggle != nullptr && m_Image != nullptr) m_Image->m_Sprite = m_Toggle->IsOn() ? m_On : m_Off;
  }
};

constexpr Vector2 kOptionsWindow{420.0f, 820.0f};
constexpr Vector2 kCreditsWindow{480.0f, 640.0f};

UICanvasGroupControl* FlowScreen(Node* _parent, const std::string& _name, bool _shown) {
  Node* node = flow::Stretched(_parent, _name);
  flow::Group(node, _shown);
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
  Image* icon = flow::Picture(flow::Element(_row, "Icon", {_x, 2}, {_size, _size}), nullptr);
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
  constexpr float kH = Screen::kReferenceHeight;

  // --- the options button, its dimmer and popups (map mode) -------------------------------------
  // Under the map's header, at the left edge: clear of the world title and the stage path.
  Node* optionsBtn = flow::Element(_canvas, "OptionsBtn", {44, -220}, {64, 64}, {0.0f, 1.0f});
  flow::Picture(optionsBtn, flowart::ButtonPanel(_art, {64, 64}), true);
  flow::Picture(flow::Element(optionsBtn, "Icon", {0, 2}, {34, 34}), _art.Mark(MarkKind::Note, 34));
  out.optionsBtn = optionsBtn->AddComponent<Button>();
  CanvasGroup* optionsBtnGroup = flow::Group(optionsBtn, false);

  Node* dimmer = flow::Stretched(_canvas, "OptionsDimmer");
  flow::Picture(dimmer, nullptr, true, Color::Black().WithAlpha(0.7f));
  CanvasGroup* dimmerGroup = flow::Group(dimmer, false);

  Node* options = flow::Element(_canvas, "OptionsPopup", {0, 0}, kOptionsWindow);
  out.options = options;
  CanvasGroup* optionsGroup = flow::Group(options, false);
  // Stretched over the window: the compact layout's size is a margin around it, so the panel
  // holds every row whatever the margin.
  Node* optionsBG = flow::Element(options, "Background", {0, 0}, kOptionsWindow);
  optionsBG->SetAnchors({0, 0}, {1, 1});
  optionsBG->SetSizeDelta({0, 0});
  flow::Picture(optionsBG, flowart::Panel(_art, kOptionsWindow));
  flow::Translated(flow::Element(options, "Title", {0, 360}, {360, 50}), Txt(TextKey::OptionsTitle), 34, palette::kGold);
  Node* buttons = flow::Element(options, "Buttons", {0, 0}, {kOptionsWindow.x, 720});
  out.musicToggle = flow::LabelledButton(buttons, _art, "Music", {0, 140}, {300, 60}, Txt(TextKey::OptionsMusic), 22);
  Image* musicIcon = RowIcon(out.musicToggle->GetNode(), -118, 36);
  out.sfxToggle = flow::LabelledButton(buttons, _art, "Sound", {0, 70}, {300, 60}, Txt(TextKey::OptionsSound), 22);
  Image* sfxIcon = RowIcon(out.sfxToggle->GetNode(), -118, 36);
  flow::Translated(flow::Element(buttons, "LanguageCaption", {0, 10}, {300, 30}), Txt(TextKey::OptionsLanguage), 20, palette::kLilac);
  for (int lang = 0; lang < 3; ++lang) {
    out.languageBtns[lang] = flow::LabelledButton(buttons, _art, "Language" + std::to_string(lang),
                                            {-125.0f + 125.0f * static_cast<float>(lang), -42}, {120, 54},
                                            {TextKey::LanguageName, lang}, 18);
  }
  out.creditsBtn = flow::LabelledButton(buttons, _art, "Credits", {0, -120}, {240, 60}, Txt(TextKey::OptionsCredits), 22);
  // Full screen: a switch that follows the window (F11 switches it too); the window keeps the
  // choice in the FullScreen preference.
  {
    constexpr Vector2 size{340, 56};
    Node* row = flow::Element(buttons, "FullScreen", {0, 210}, size);
    flow::Picture(row, flowart::ButtonPanel(_art, size), true);
    flow::Translated(flow::Element(row, "Caption", {0.0f, 2.0f}, {size.x - 24.0f, size.y - 16.0f}),
                     Txt(TextKey::OptionsFullScreen), 20);
    out.fullScreenToggle = row->AddComponent<Toggle>();
    row->AddComponent<FullScreenToggle>()->m_Toggle = out.fullScreenToggle;
    auto* mark = row->AddComponent<SwitchMark>();
    mark->m_Toggle = out.fullScreenToggle;
    mark->m_Image = RowIcon(row, -142, 30);
    mark->m_On = _art.Mark(MarkKind::Check, 30);
    mark->m_Off = _art.Mark(MarkKind::Cross, 30, Color::Hex(0x8a7a9a));
    mark->m_Image->m_Sprite = Screen::IsFullScreen() ? mark->m_On : mark->m_Off;
  }
  // Vibrations, on a device that has them: a switch above full screen, off also while the
  // sound effects are muted.
  if (Device::CanVibrate()) {
    out.vibrationToggle = flow::LabelledButton(buttons, _art, "Vibration", {0, 275}, {340, 56}, Txt(TextKey::OptionsVibration), 20);
    Image* icon = RowIcon(out.vibrationToggle->GetNode(), -142, 30);
    const Sprite* on = _art.Mark(MarkKind::Check, 30);
    const Sprite* off = _art.Mark(MarkKind::Cross, 30, Color::Hex(0x8a7a9a));
    icon->m_Sprite = Haptics::Enabled() ? on : off;
    out.vibrationToggle->onClick.Add([icon, on, off] {
      Haptics::SetEnabled(!Haptics::Enabled());
      icon->m_Sprite = Haptics::Enabled() ? on : off;
    });
  }
  // The accessibility rows: a check or a cross tells each toggle's state, the size button shows
  // the size in use.
  out.tapToCarryToggle = flow::LabelledButton(buttons, _art, "TapToCarry", {0, -190}, {340, 56}, Txt(TextKey::OptionsTapToCarry), 20);
  Image* tapIcon = RowIcon(out.tapToCarryToggle->GetNode(), -142, 30);
  out.textSizeBtn = flow::LabelledButton(buttons, _art, "TextSize", {0, -252}, {340, 56}, {TextKey::OptionsTextSize, 0}, 20);
  out.reduceFlashingToggle = flow::LabelledButton(buttons, _art, "ReduceFlashing", {0, -314}, {340, 56},
                                                  Txt(TextKey::OptionsReduceFlashing), 18);
  Image* flashIcon = RowIcon(out.reduceFlashingToggle->GetNode(), -142, 30);
  {
    const Sprite* on = _art.Mark(MarkKind::Check, 30);
    const Sprite* off = _art.Mark(MarkKind::Cross, 30, Color::Hex(0x8a7a9a));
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
  out.optionsClose = flow::LabelledButton(options, _art, "Close", {0, -370}, {180, 56}, Txt(TextKey::CreditsClose), 22, true);

  Node* credits = flow::Element(_canvas, "CreditsPopup", {0, 0}, kCreditsWindow);
  out.credits = credits;
  CanvasGroup* creditsGroup = flow::Group(credits, false);
  flow::Picture(flow::Element(credits, "Background", {0, 0}, kCreditsWindow), flowart::Panel(_art, kCreditsWindow));
  flow::Translated(flow::Element(credits, "Title", {0, 260}, {360, 50}), Txt(TextKey::CreditsTitle), 34, palette::kGold);
  flow::Translated(flow::Element(credits, "Authors", {0, 150}, {420, 130}), Txt(TextKey::CreditsText), 22, palette::kParchment,
             TextAnchor::MiddleCenter, FontStyle::Normal);
  flow::Translated(flow::Element(credits, "Libraries", {0, -70}, {440, 250}), Txt(TextKey::CreditsLibraries), 18, palette::kLilac,
             TextAnchor::MiddleCenter, FontStyle::Normal);
  out.creditsClose = flow::LabelledButton(credits, _art, "Close", {0, -262}, {180, 56}, Txt(TextKey::CreditsClose), 22, true);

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
    // The compact layout of this popup: its buttons a little above the centre, the full panel.
    _front->m_OptionsCompactPos = 20.0f;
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
                                        .contents = {{.fullSize = {400, 260}, .inSize = {80, 52}, .outSize = {80, 52}}},
                                        .frameSprite = flowart::Panel(_art, {400, 260}),
                                        .frameColor = Color::White(),
                                        .exitByClick = false});
  out.exitPopup = exit.popup;
  flow::Translated(flow::Element(exit.Panel(0), "Question", {0, 40}, {340, 60}), Txt(TextKey::ExitQuestion), 30);
  out.exitNo = flow::LabelledButton(exit.Panel(0), _art, "No", {-85, -60}, {150, 60}, Txt(TextKey::ExitNo), 24);
  out.exitYes = flow::LabelledButton(exit.Panel(0), _art, "Yes", {85, -60}, {150, 60}, Txt(TextKey::ExitYes), 24, true);
  // The panels are stretched over the window: place the question and buttons from its centre.
  for (Node* n : {exit.Panel(0)->FindChild("Question"), out.exitNo->GetNode(), out.exitYes->GetNode()}) {
    n->SetAnchors(flow::kCentre, flow::kCentre);
  }

  // --- intro and first-run screens (on top of everything) -----------------------------------------
  UICanvasGroupControl* intro = FlowScreen(_canvas, "IntroScreen", true);
  out.intro = intro->GetNode();
  Node* introBackdrop = flow::Element(out.intro, "Backdrop", {0, 0}, {kW, kH});
  flow::Picture(introBackdrop, flowart::IntroBackdrop(_art), true);
  introBackdrop->AddComponent<CoverParent>()->m_NativeSize = {kW, kH};
  flow::Label(flow::Element(out.intro, "Title", {0, 330}, {480, 90}), 64, palette::kParchment)->m_Text = "Dark Flock";
  flow::Translated(flow::Element(out.intro, "Tagline", {0, 262}, {440, 40}), Txt(TextKey::IntroTagline), 26, palette::kRune);

  UICanvasGroupControl* first = FlowScreen(_canvas, "FirstGameScreen", false);
  out.firstRun = first->GetNode();
  Node* firstBackdrop = flow::Element(out.firstRun, "Backdrop", {0, 0}, {kW, kH});
  flow::Picture(firstBackdrop, flowart::IntroBackdrop(_art), true, Color::White().WithAlpha(0.9f));
  firstBackdrop->AddComponent<CoverParent>()->m_NativeSize = {kW, kH};
  ParticleEmitter* embers = MakeBurst(out.firstRun, "IntroParticles", {kW * 0.5f, 120},
                                      {.sprite = flowart::Ember(_art), .color = palette::kRune, .count = 0, .speedMin = 20,
                                       .speedMax = 60, .lifetime = 4.0f, .size = 8, .direction = 90, .spread = 50,
                                       .radius = 240, .rate = 14});
  flow::Picture(flow::Element(out.firstRun, "Panel", {0, -40}, {440, 300}), flowart::Panel(_art, {440, 300}));
  flow::Translated(flow::Element(out.firstRun, "Title", {0, 40}, {380, 110}), Txt(TextKey::FirstRunTitle), 32, palette::kGold);
  out.firstGameBtn = flow::LabelledButton(out.firstRun, _art, "FirstGameBtn", {0, -100}, {260, 70}, Txt(TextKey::FirstRunStart), 26,
                                    false, true);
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
  Node* layer = flow::Stretched(_canvas, "Tutorial");
  Node* dim = flow::Stretched(layer, "Dimmer");
  Image* shade = flow::Picture(dim, nullptr, false, Color::Black().WithAlpha(0.0f));
  shade->SetEnabled(false);
  dim->AddComponent<Button>();
  auto* dimmer = dim->AddComponent<Dimmer>();
  dimmer->m_Image = shade;
  dim->Get<Button>()->onClick.Add(Bind<&Dimmer::OnClick>(dimmer));
  Node* content = flow::Stretched(layer, "Content");
  auto* group = content->AddComponent<CanvasGroup>();
  group->m_Alpha = 0.0f;
  group->m_BlocksRaycasts = false;  // the dimmer behind takes the taps
  group->m_Interactable = false;
  auto* fade = content->AddComponent<DimmerCanvasGroup>();
  fade->m_Target = group;
  Node* images = flow::Stretched(content, "Images");
  Node* texts = flow::Stretched(content, "Texts");
  for (int i = 0; i < _images; ++i) flow::Picture(flow::Element(images, "Image" + std::to_string(i), {0, 0}, {100, 100}), nullptr)->SetEnabled(false);
  for (int j = 0; j < _texts; ++j) flow::Label(flow::Element(texts, "Text" + std::to_string(j), {0, 0}, {100, 40}), 24)->GetNode()->SetActive(false);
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
