#include "text/TutorialController.h"

#include <cstdio>
#include <string>

#include "platform/base/Log.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "presentation/Dimmer.h"
#include "presentation/DimmerCanvasGroup.h"
#include "presentation/UISpriteContainer.h"
#include "text/LanguageManager.h"
#include "text/TeachingProgress.h"

namespace df {

namespace {

std::string VectorText(Vector2 _v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "(%.1f, %.1f)", static_cast<double>(_v.x), static_cast<double>(_v.y));
  return buffer;
}

// An index past the last picture shows the coin icon instead; null comes back when there is no
// container.
const Sprite* GetTutorialImage(int _index) {
  const UISpriteContainer* pictures = UISpriteContainer::Instance();
  if (pictures == nullptr) return nullptr;
  if (_index >= 0 && static_cast<size_t>(_index) < pictures->m_TutorialSprites.size()) {
    return pictures->m_TutorialSprites[static_cast<size_t>(_index)];
  }
  return pictures->m_CoinIcon;
}

// Searches the scene when no manager is registered, and shows the bare key when that finds none
// either.
std::string GetTutorialText(const std::string& _key, int _index) {
  const LanguageManager* texts = LanguageManager::Instance();
  if (texts == nullptr) texts = Scene::Find<LanguageManager>(true);
  return texts != nullptr ? texts->GetText(_key, _index) : _key;
}

}  // namespace

void TutorialController::Awake() {
  s_Instance.Set(this);
  Seam<StageTutorial>::Register(this, *this);
}

void TutorialController::Start() { FindReferences(); }

void TutorialController::OnDestroy() {
  if (s_Instance.Get() == this) s_Instance.Set(nullptr);
  Seam<StageTutorial>::Unregister(this);
}

// The order of the found elements matters: LoadPage gives entry i of a page to element i. A
// missing root yields an empty list.
void TutorialController::FindReferences() {
  m_Images = m_ImagesRoot != nullptr ? m_ImagesRoot->GetAllInChildren<Image>(true) : std::vector<Image*>{};
  m_Texts = m_TextsRoot != nullptr ? m_TextsRoot->GetAllInChildren<Text>(true) : std::vector<Text*>{};
}

const TutoData* TutorialController::Current() const {
  if (m_TutoIndex < 0 || static_cast<size_t>(m_TutoIndex) >= m_TutosData.size()) return nullptr;
  return &m_TutosData[static_cast<size_t>(m_TutoIndex)];
}

bool TutorialController::LoadTutorial(int _index) {
  if (_index >= static_cast<int>(m_TutosData.size())) {
    Log::Info("Invalid Tutorial Index: " + std::to_string(_index));
    return false;
  }
  if (_index < 0) {
    Log::Warning("Invalid Tutorial Index: " + std::to_string(_index));
    return false;
  }
  for (const TutoPage& page : m_TutosData[static_cast<size_t>(_index)].m_Pages) {
    for (const ImageProp& image : page.m_Images) {
      if (image.m_ImageIndex < 0) {
        Log::Warning("Tutorial " + std::to_string(_index) + " shows picture " + std::to_string(image.m_ImageIndex) +
                     ", which does not exist; the tutorial is skipped");
        return false;
      }
    }
  }
  if (m_Images.empty() && m_Texts.empty()) FindReferences();  // asked for before the first frame
  m_Page = -1;
  m_AskedIndex = _index;
  if (m_AdaptationEnabled && m_IsLongScreen && m_IsLongScreen()) {
    _index += static_cast<int>(static_cast<float>(m_TutosData.size()) * 0.5f);
  }
  m_TutoIndex = _index;
  ShowNextPage();
  return true;
}

bool TutorialController::Seen(int _index) const { return TeachingProgress::PagesSeen(_index); }

void TutorialController::CatchTaps(bool _catch) {
  if (m_Dimmer != nullptr && m_Dimmer->m_Image != nullptr) m_Dimmer->m_Image->m_RaycastTarget = _catch;
  // When the dimmer has no m_Image set, the Image on its own node is switched instead.
  if (m_Dimmer != nullptr && m_Dimmer->m_Image == nullptr) {
    if (Image* image = m_Dimmer->Get<Image>()) image->m_RaycastTarget = _catch;
  }
}

void TutorialController::Show() {
  // Taps stay off until OnFadeFinished, so a tap during the fade-in does not turn a page.
  CatchTaps(false);
  if (m_Dimmer != nullptr) {
    m_Dimmer->fadeInCallback.Remove(Bind<&TutorialController::OnFadeFinished>(this));
    m_Dimmer->fadeInCallback.Add(Bind<&TutorialController::OnFadeFinished>(this));
    // Removing before adding keeps a single subscription when Show runs twice; with two, one tap
    // would skip a page.
    m_Dimmer->onClickCallback.Remove(Bind<&TutorialController::OnClick>(this));
    m_Dimmer->onClickCallback.Add(Bind<&TutorialController::OnClick>(this));
    m_Dimmer->FadeIn(0.7f, 0.3f);
  }
  if (m_CGDimmer != nullptr) m_CGDimmer->FadeIn(1.0f, 0.3f);
}

void TutorialController::OnFadeFinished() {
  // Unsubscribes itself, so a later fade-in reports here only after another Show.
  if (m_Dimmer != nullptr) m_Dimmer->fadeInCallback.Remove(Bind<&TutorialController::OnFadeFinished>(this));
  CatchTaps(true);
}

void TutorialController::OnClick() { ShowNextPage(); }

void TutorialController::ShowNextPage() {
  ++m_Page;
  const TutoData* data = Current();
  if (data != nullptr && m_Page < data->PageCount()) {
    LoadPage(m_Page);
    return;
  }
  // Drops the tap handler before the exit starts, so a further tap cannot start a second Exit and
  // raise OnTutorialEnd twice.
  if (m_Dimmer != nullptr) m_Dimmer->onClickCallback.Remove(Bind<&TutorialController::OnClick>(this));
  StartRoutine(Exit());
}

Routine TutorialController::Exit() {
  CatchTaps(false);
  if (m_Dimmer != nullptr && !m_Dimmer->OnFade()) m_Dimmer->FadeOut(0.3f);
  if (m_CGDimmer != nullptr && !m_CGDimmer->OnFade()) m_CGDimmer->FadeOut(0.3f);
  // Read to its end: not shown again (the options' "show the tutorials again" forgets it).
  TeachingProgress::MarkPagesSeen(m_AskedIndex);
  co_await WaitSeconds{1.0f};
  OnTutorialEnd.Raise();
}

void TutorialController::LoadPage(int _page) {
  const TutoData* data = Current();
  const int pages = data != nullptr ? data->PageCount() : 0;
  if (data == nullptr || _page >= pages) {
    Log::Warning("PAGE NOT DEFINED: " + std::to_string(_page) + "/" + std::to_string(pages - 1));
    return;
  }
  const int images = data->ImagesInPage(_page);
  for (size_t i = 0; i < m_Images.size(); ++i) {
    Image* image = m_Images[i];
    Node* node = image->GetNode();
    const ImageProp* prop = static_cast<int>(i) < images ? data->GetImageData(_page, static_cast<int>(i)) : nullptr;
    if (prop == nullptr) {
      image->SetEnabled(false);
      node->SetActive(false);
      continue;
    }
    image->m_Sprite = GetTutorialImage(prop->m_ImageIndex);
    image->m_Color = prop->m_ImageColor;
    // The order matters: later settings override the corners earlier ones placed.
    node->SetAnchorMax(prop->m_AnchorMax);
    node->SetAnchorMin(prop->m_AnchorMin);
    node->SetPivot(prop->m_Pivot);
    node->SetSizeDelta(prop->m_SizeDelta);
    node->SetAnchoredPosition(prop->m_AnchoredPosition);
    node->SetRotation(prop->m_Rotation);  // the rotation on screen, whatever the parents' turn
    node->SetLocalScale(prop->m_Scale);
    node->SetOffsetMax(prop->m_OffsetMax);
    node->SetOffsetMin(prop->m_OffsetMin);
    image->SetEnabled(true);
    node->SetActive(true);
  }
  const int texts = data->TextsInPage(_page);
  for (size_t j = 0; j < m_Texts.size(); ++j) {
    Text* label = m_Texts[j];
    Node* node = label->GetNode();
    const TxtProp* prop = static_cast<int>(j) < texts ? data->GetTextData(_page, static_cast<int>(j)) : nullptr;
    if (prop == nullptr) {
      label->SetText("");
      node->SetActive(false);
      continue;
    }
    Log::Debug("[" + std::to_string(j) + "] -> sizeDelta: " + VectorText(prop->m_SizeDelta) + " ket:" + prop->m_TextKey);
    label->SetText(GetTutorialText(prop->m_TextKey, prop->m_ExtraParam));
    node->SetAnchorMax(prop->m_AnchorMax);
    node->SetAnchorMin(prop->m_AnchorMin);
    node->SetPivot(prop->m_Pivot);
    node->SetOffsetMax(prop->m_OffsetMax);
    node->SetOffsetMin(prop->m_OffsetMin);
    node->SetAnchoredPosition(prop->m_AnchoredPosition);
    node->SetSizeDelta(prop->m_SizeDelta);
    label->m_Alignment = prop->m_Aligment;
    label->m_FontSize = static_cast<int>(prop->m_FontSize);
    label->m_Color = prop->m_Color;
    node->SetActive(true);
  }
}

}  // namespace df
