/*
 * Builds a popup's node tree in its closed state and connects the Popup, Dimmer and PopupAnimation
 * on it. MakePopup turns each layout into one set of keys, one CanvasGroup and one panel, all
 * under the same index, which is the content id. Opening and closing are left to the Popup.
 */
#include "content/scene/PopupWindow.h"

#include "platform/base/Log.h"
#include "platform/render/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/Dimmer.h"
#include "presentation/Popup.h"
#include "presentation/PopupAnimation.h"

namespace df {

namespace {
// Anchors on opposite corners with a zero size delta make the node match its parent's size and
// follow it, so content panels grow along with the frame.
Node* Stretched(Node* _parent, const std::string& _name) {
  Node* n = Scene::Current()->CreateNode(_name, _parent, true);
  n->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  n->SetSizeDelta({0.0f, 0.0f});
  return n;
}
}  // namespace

PopupParts MakePopup(Node* _parent, const PopupDef& _def) {
  PopupParts parts;
  std::vector<PopupLayoutDef> layouts = _def.contents;
  // The fallback goes into the local copy, since layouts[0] is read below and must exist.
  if (layouts.empty()) {
    Log::Error("popup " + _def.name + ": contents: a popup needs at least one layout");
    layouts.push_back(PopupLayoutDef{});
  }

  Node* root = Stretched(_parent, _def.name);

  Node* dim = Stretched(root, "Dimmer");
  auto* dimImage = dim->AddComponent<Image>();
  dimImage->m_Color = _def.dimColor.WithAlpha(0.0f);
  dimImage->SetEnabled(false);
  dim->AddComponent<Button>();
  parts.dimmer = dim->AddComponent<Dimmer>();
  parts.dimmer->m_Image = dimImage;

  Node* frame = Scene::Current()->CreateNode("Frame", root, true);
  frame->SetSizeDelta(layouts[0].inSize);
  auto* frameImage = frame->AddComponent<Image>();
  frameImage->m_Sprite = _def.frameSprite;
  frameImage->m_Color = _def.frameColor;
  frameImage->SetEnabled(false);
  parts.frame = frame;
  parts.animation = frame->AddComponent<PopupAnimation>();
  parts.animation->m_Image = frameImage;
  parts.animation->m_Rect = frame;

  for (size_t i = 0; i < layouts.size(); ++i) {
    const PopupLayoutDef& l = layouts[i];
    PopupAnimation::PopupKeys keys;
    keys.m_InTime = l.inTime;
    keys.m_OutTime = l.outTime;
    keys.m_InSize = l.inSize;
    keys.m_FullSize = l.fullSize;
    keys.m_OutSize = l.outSize;
    // One curve drives both axes, so the window keeps its proportions: halfway from 44 by 56 to
    // 440 by 560 it is 242 by 308.
    keys.m_InX = keys.m_InY = l.inCurve;
    keys.m_OutX = keys.m_OutY = l.outCurve;
    parts.animation->m_Popups.push_back(keys);

    Node* panel = Stretched(frame, "Content" + std::to_string(i));
    auto* group = panel->AddComponent<CanvasGroup>();
    // The panels lie on top of each other, so a hidden one must also let clicks through to the
    // panel in use.
    group->m_Alpha = 0.0f;
    group->m_Interactable = false;
    group->m_BlocksRaycasts = false;
    parts.animation->m_PopupContents.push_back(group);
    parts.panels.push_back(panel);
  }

  parts.popup = root->AddComponent<Popup>();
  parts.popup->m_Animation = parts.animation;
  parts.popup->m_Dimmer = parts.dimmer;
  parts.popup->m_ExitByClick = _def.exitByClick;
  parts.popup->m_FadeDuration = _def.fadeDuration;
  parts.popup->m_DefaultDim = _def.defaultDim;
  return parts;
}

}  // namespace df
