#pragma once
// Assembly of the language manager: the text table read from its content file, handed to the
// manager as it is created so that the table is in place before any label asks for a text.
// Build it before the labels' first frame (any time while the scene is being assembled).

#include <filesystem>

#include "content/data/ContentPaths.h"

namespace df {

class LanguageManager;
class Scene;

struct LanguageDef {
  std::filesystem::path textTable = DataFile("texts.json");
};

/// Builds a root "LanguageManager" in _scene with the table of _def. A broken table is logged
/// line by line, nothing is built and the answer is null. The language is chosen as the manager
/// joins the scene: the run override (LanguageManager::SetRunOverride, the command line's
/// --lang), else the stored choice, else the system language.
LanguageManager* BuildLanguageManager(Scene& _scene, const LanguageDef& _def = {});

}  // namespace df
