#pragma once
// Checks that walk a scene's labels: the ones that show an authoring gap of the text table (an
// error text such as "EK: MinionName", or nothing at all), and the ones whose text does not fit
// their rectangle. The fit check lays every drawn label out as the render device would, so it
// takes a measuring function (SdlTextMeasure::Measure on the headless SDL backend); run it with
// the screen at the 540 × 960 reference size. CheckLabelsInEveryLanguage switches the language
// manager through English, Spanish and French and runs both checks in each, which finds the
// longest language of every label.

#include <functional>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "text/LanguageManager.h"

namespace df {

class Node;
class Scene;
class Text;

/// One label that failed a check.
struct LabelProblem {
  const Text* label = nullptr;
  /// The label's node path from its root, "Canvas/Popup/Frame/Title".
  std::string path;
  /// The text the label shows.
  std::string text;
  /// What is wrong: "shows a missing text", "is empty", "does not fit …".
  std::string what;
  /// The language in use when it was found (CheckLabelsInEveryLanguage).
  LanguageManager::Lang language = LanguageManager::Lang::English;

  /// "<path>: <what>: '<text>'" (with the language when one was checked).
  std::string Describe() const;
};

struct LabelWalkOptions {
  /// Look at labels on inactive nodes and disabled labels too.
  bool includeInactive = false;
  /// Labels allowed to be empty (a counter filled later, a message cleared on purpose).
  std::function<bool(const Text&)> mayBeEmpty;
  /// CheckLabelsInEveryLanguage also looks for labels whose text is not from the text table
  /// (FindTextsNotFromTable).
  bool fromTable = false;
};

/// Whether _text holds one of the text table's error texts ("EK: …", "E: INDEX", "E: UNK LAN").
bool ShowsMissingText(const std::string& _text);
/// The node path of _node from its root.
std::string NodePath(const Node* _node);

/// Every label of _scene (active and enabled unless asked otherwise) that shows an error text
/// or is empty.
std::vector<LabelProblem> FindMissingTexts(const Scene& _scene, const LabelWalkOptions& _options = {});

/// Whether _text is made of texts of _manager's table in its selected language: each a whole
/// text of the table (its "{0}" places filled with anything), joined and surrounded by runs
/// without a letter (numbers, times, signs, spaces).
bool ComesFromTable(const std::string& _text, const LanguageManager& _manager);
/// Every label of _scene (active and enabled unless asked otherwise) showing a text that does
/// not come from the table in the selected language (ComesFromTable): a text typed into the
/// scene, or one left in another language.
std::vector<LabelProblem> FindTextsNotFromTable(const Scene& _scene, const LanguageManager& _manager,
                                                const LabelWalkOptions& _options = {});

/// A label laid out in pixels: the font size taken, and the size of the block of lines.
struct LabelLayout {
  int fontPixels = 0;
  int width = 0;
  int height = 0;
  bool fits = false;
};
/// Lays a label out in pixels as the render device does (on SDL: SdlTextMeasure::Measure).
using TextMeasureFn = std::function<LabelLayout(const DrawText&)>;
/// Every label the renderer draws for the current screen size whose text does not fit its
/// rectangle (after wrapping and best fit).
std::vector<LabelProblem> FindLabelsThatDoNotFit(const Scene& _scene, const TextMeasureFn& _measure);

/// Runs both checks in English, Spanish and French: _manager's language is switched (without
/// storing it) and _settle is called to let the labels follow (advance a frame or two); the
/// language in use before is put back at the end. _measure may be empty to skip the fit check.
std::vector<LabelProblem> CheckLabelsInEveryLanguage(const Scene& _scene, LanguageManager& _manager,
                                                     const std::function<void()>& _settle,
                                                     const TextMeasureFn& _measure,
                                                     const LabelWalkOptions& _options = {});

}  // namespace df
