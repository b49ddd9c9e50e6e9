#include "content/scene/PausePopupBuilder.h"

#include <string>
#include <string_view>

#include "content/art/Palette.h"
#include "content/scene/PopupWindow.h"
#include "content/scene/SceneParts.h"
#include "content/art/ArtLibrary.h"
#include "content/art/Paint.h"
#include "content/art/Painter.h"
#include "content/art/Shape.h"
#include "core/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/render/Text.h"
#include "presentation/Popup.h"

namespace df {

namespace {

constexpr Vector2 kPauseWindow{380.0f, 340.0f};
constexpr Vector2 kPauseButton{240.0f, 64.0f};

// The panel is inset from the picture's edges to leave room for its outline and shadow. At 380 by
// 340 it spans 6 to 374 across and 8 to 334 up, and the gradient runs over that same height.
// Change the insets and the gradient's ends together.
void PaintPauseWindow(Painter& _p) {
  const Vector2 s = _p.Size();
  const Shape panel = Shape::RoundedRect({6, 8, s.x - 12, s.y - 14}, 24);
  _p.Shadow(panel, Color::Black().WithAlpha(0.6f), 8.0f, {0, -5});
  _p.FillOutlined(panel, Paint::Vertical(8, s.y - 6, Color::Hex(0x1c0f26), Color::Hex(0x432454)), palette::kInk, 2.5f);
  // The gold line lies 8 units inside the panel on each side: 14 against 6, and 16 against 8.
  _p.Stroke(Shape::RoundedRect({14, 16, s.x - 28, s.y - 30}, 18), 2.0f, palette::kGold.WithAlpha(0.45f));
}

const Sprite* PauseButtonPanel(ArtLibrary& _art, bool _danger) {
  return _art.Draw(_danger ? "PauseQuitButton" : "PauseResumeButton", kPauseButton, [_danger](Painter& _p) {
    const Vector2 s = _p.Size();
    // The radius is half the panel's height, which rounds the ends fully: a 64-high button has a
    // 54-high panel and a radius of 27.
    const Shape panel = Shape::RoundedRect({4, 6, s.x - 8, s.y - 10}, (s.y - 10) * 0.5f);
    _p.Shadow(panel, Color::Black().WithAlpha(0.5f), 5.0f, {0, -3});
    const Paint body = _danger ? Paint::Vertical(6, s.y - 4, Color::Hex(0x7a1620), Color::Hex(0xd8453a))
                               : Paint::Vertical(6, s.y - 4, Color::Hex(0x3c1a6a), Color::Hex(0x8e3fb0));
    _p.FillOutlined(panel, body, palette::kInk, 2.0f);
  });
}

Node* PauseElement(Node* _parent, const std::string& _name, Vector2 _centre, Vector2 _size) {
  Node* n = Scene::Current()->CreateNode(_name, _parent, true);
  n->SetAnchoredPosition(_centre);
  n->SetSizeDelta(_size);
  return n;
}

/// A label of the pause popup in the player's language, following a change of it.
Text* PauseLabel(Node* _parent, const std::string& _name, Vector2 _centre, Vector2 _size, std::string_view _key,
                 int _fontSize) {
  return AddText(PauseElement(_parent, _name, _centre, _size), {.fontSize = _fontSize, .translate = Txt(_key)});
}

Button* PauseButton(Node* _panel, ArtLibrary& _art, const std::string& _name, float _y, std::string_view _key,
                    bool _danger) {
  Node* node = PauseElement(_panel, _name, {0.0f, _y}, kPauseButton);
  node->AddComponent<Image>()->m_Sprite = PauseButtonPanel(_art, _danger);
  auto* button = node->AddComponent<Button>();
  PauseLabel(node, "Caption", {0.0f, 2.0f}, {220.0f, 48.0f}, _key, 26);
  return button;
}

}  // namespace

PausePopup BuildPausePopup(Node* _canvas, ArtLibrary& _art, GameManager* _game) {
  // A tap on the dark around the window does not resume: the player says so with a button.
  PopupParts parts = MakePopup(_canvas, {.name = "PausePopup",
                                         .contents = {{.fullSize = kPauseWindow, .inSize = {76.0f, 68.0f}, .outSize = {76.0f, 68.0f}}},
                                         .frameSprite = _art.Draw("PauseWindow", kPauseWindow, PaintPauseWindow),
                                         .frameColor = Color::White(),
                                         .exitByClick = false});
  PausePopup pause;
  pause.popup = parts.popup;
  Node* panel = parts.Panel(0);
  PauseLabel(panel, "Title", {0.0f, 108.0f}, {320.0f, 60.0f}, TextKey::PauseTitle, 40);
  pause.resume = PauseButton(panel, _art, "ResumeBtn", 10.0f, TextKey::PauseResume, false);
  pause.quit = PauseButton(panel, _art, "QuitBtn", -80.0f, TextKey::PauseQuit, true);
  if (_game != nullptr) {
    _game->m_PausePopup = pause.popup;
    pause.resume->onClick.Add(Bind<&GameManager::UnPause>(_game));
    pause.quit->onClick.Add(Bind<&GameManager::EndGamePause>(_game));
  }
  return pause;
}

}  // namespace df
