/*
 * Gathers problems from two sources: a recursive walk over the scene's Text components finds
 * missing and empty texts, and the renderer's draw list supplies the laid-out boxes for the fit
 * check. CheckLabelsInEveryLanguage runs both once per language: it switches, lets the labels
 * settle, checks, and stamps each problem with the language. It restores the earlier language
 * afterwards.
 */
#include "text/LabelCheck.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Node.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/render/Text.h"

namespace df {

namespace {

const char* LangName(LanguageManager::Lang _lang) {
  switch (_lang) {
    case LanguageManager::Lang::English: return "English";
    case LanguageManager::Lang::Español: return "Spanish";
    case LanguageManager::Lang::French: return "French";
  }
  return "unknown language";
}

// Visits a node before its children. Unless inactive ones are wanted, an inactive node cuts off
// its whole subtree, including children that are active themselves.
void WalkLabels(const Node* _node, bool _includeInactive, const std::function<void(const Text&)>& _visit) {
  if (!_includeInactive && !_node->ActiveSelf()) return;
  for (int c = 0; c < _node->ComponentCount(); ++c) {
    const auto* t = dynamic_cast<const Text*>(_node->GetComponentAt(c));
    if (t != nullptr && (_includeInactive || t->IsEnabled())) _visit(*t);
  }
  for (int i = 0; i < _node->ChildCount(); ++i) WalkLabels(_node->Child(i), _includeInactive, _visit);
}

}  // namespace

std::string LabelProblem::Describe() const {
  return path + " (" + LangName(language) + "): " + what + ": '" + text + "'";
}

// Searches anywhere in the text, so an error inside a composed label is found too. The patterns
// must stay in step with the error texts of LanguageManager::GetText.
bool ShowsMissingText(const std::string& _text) {
  return _text.find("EK: ") != std::string::npos || _text.find("E: INDEX") != std::string::npos ||
         _text.find("E: UNK LAN") != std::string::npos;
}

std::string NodePath(const Node* _node) {
  return _node->Path();
}

std::vector<LabelProblem> FindMissingTexts(const Scene& _scene, const LabelWalkOptions& _options) {
  std::vector<LabelProblem> problems;
  auto visit = [&](const Text& _t) {
    const char* what = nullptr;
    if (ShowsMissingText(_t.m_Text)) {
      what = "shows a missing text";
    } else if (_t.m_Text.empty() && !(_options.mayBeEmpty && _options.mayBeEmpty(_t))) {
      what = "is empty";
    }
    // The language member keeps its default here and is filled in by the caller. The label pointer
    // is usable only as long as the scene's label exists.
    if (what != nullptr) problems.push_back({&_t, NodePath(_t.GetNode()), _t.m_Text, what});
  };
  for (int i = 0; i < _scene.RootCount(); ++i) WalkLabels(_scene.Root(i), _options.includeInactive, visit);
  return problems;
}

std::vector<LabelProblem> FindLabelsThatDoNotFit(const Scene& _scene, const TextMeasureFn& _measure) {
  // This renderer serves only to build the draw list, so a label it leaves out is not measured.
  Renderer renderer;
  DrawList list;
  renderer.Build(_scene, list);
  std::vector<LabelProblem> problems;
  for (const DrawCommand& c : list.commands) {
    if (c.kind != DrawKind::Text || c.textIndex < 0) continue;
    const DrawText& t = list.texts[static_cast<size_t>(c.textIndex)];
    // Empty texts are left to FindMissingTexts.
    if (t.text.empty()) continue;
    const LabelLayout laid = _measure(t);
    if (laid.fits) continue;
    const Text* label = c.node != nullptr ? c.node->Get<Text>() : nullptr;
    // The casts drop fractions, so a box 120.8 wide is reported as 120. The verdict comes from the
    // measuring function, not from these numbers.
    problems.push_back({label, c.node != nullptr ? NodePath(c.node) : std::string("?"), t.text,
                        "does not fit: " + std::to_string(laid.width) + "x" + std::to_string(laid.height) +
                            " px at " + std::to_string(laid.fontPixels) + " px in a box of " +
                            std::to_string(static_cast<int>(t.size.x)) + "x" +
                            std::to_string(static_cast<int>(t.size.y))});
  }
  return problems;
}

std::vector<LabelProblem> CheckLabelsInEveryLanguage(const Scene& _scene, LanguageManager& _manager,
                                                     const std::function<void()>& _settle,
                                                     const TextMeasureFn& _measure,
                                                     const LabelWalkOptions& _options) {
  const LanguageManager::Lang before = _manager.SelectedLang;
  std::vector<LabelProblem> problems;
  // Covers language values 0 to 2; a further language needs this bound and LangName extended.
  for (int l = 0; l < 3; ++l) {
    const auto lang = static_cast<LanguageManager::Lang>(l);
    // Not SetLanguage: a check must not change the player's stored choice.
    _manager.SelectedLang = lang;
    // Setting the field tells nobody, so the callback is raised by hand. Settling has to come
    // before the checks, or they could still see the previous language's texts.
    _manager.OnLanguangeChange.Raise();
    if (_settle) _settle();
    for (LabelProblem& p : FindMissingTexts(_scene, _options)) {
      p.language = lang;
      problems.push_back(std::move(p));
    }
    if (_measure) {
      for (LabelProblem& p : FindLabelsThatDoNotFit(_scene, _measure)) {
        p.language = lang;
        problems.push_back(std::move(p));
      }
    }
  }
  // Labels must follow back too, hence the same raise and settle as in the loop.
  _manager.SelectedLang = before;
  _manager.OnLanguangeChange.Raise();
  if (_settle) _settle();
  return problems;
}

}  // namespace df
