/*
 * Loads the text table first and creates the manager's node only once that succeeds, so a failed
 * load leaves the scene untouched.
 */
#include "content/scene/LanguageBuilder.h"

#include "content/data/TextTableLoader.h"
#include "platform/scene/Scene.h"
#include "text/LanguageManager.h"

namespace df {

LanguageManager* BuildLanguageManager(Scene& _scene, const LanguageDef& _def) {
  std::vector<TextUnit> units;
  if (!TextTableLoader::Load(_def.textTable, units)) return nullptr;
  return _scene.CreateNode("LanguageManager")->AddComponent<LanguageManager>(std::move(units));
}

}  // namespace df
