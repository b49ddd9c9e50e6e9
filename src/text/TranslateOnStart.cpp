/*
 * Fills a label from the language table at start and refills it from the language-change callback,
 * with Start doing the first fill before it subscribes.
 */
#include "text/TranslateOnStart.h"

#include "platform/base/Log.h"
#include "platform/scene/Node.h"
#include "platform/render/Text.h"
#include "text/LanguageManager.h"

namespace df {

void TranslateOnStart::Start() {
  // A label assigned beforehand wins over the one on this node.
  if (m_Text == nullptr) m_Text = Get<Text>();
  LanguageManager* manager = LanguageManager::Instance();
  if (manager == nullptr) {
    Log::Warning("Couldn't subscribe to LanguageManager!");
    return;
  }
  UpdateText();
  // remove first: a label started again must not subscribe twice
  manager->OnLanguangeChange.Remove(Bind<&TranslateOnStart::OnLanguageChange>(this));
  manager->OnLanguangeChange.Add(Bind<&TranslateOnStart::OnLanguageChange>(this));
}

void TranslateOnStart::UpdateText() {
  if (m_Text == nullptr) {
    Log::Warning("TranslateOnStart: the node '" + GetNode()->Name() + "' has no text label to show '" + m_Key + "'");
    return;
  }
  const LanguageManager* manager = LanguageManager::Instance();
  if (manager == nullptr) return;
  m_Text->SetText(manager->GetText(m_Key, m_Index));
}

// The flag stops this callback only; a direct UpdateText call still writes the label.
void TranslateOnStart::OnLanguageChange() {
  if (!m_IgnoreLanguageChange) UpdateText();
}

}  // namespace df
