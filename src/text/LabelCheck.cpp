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

/// The code point at _i of _s (UTF-8), and the length of its bytes.
char32_t CodePoint(const std::string& _s, size_t _i, size_t& _length) {
  const auto b = static_cast<unsigned char>(_s[_i]);
  const int n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : (b >> 3) == 0x1e ? 4 : 1;
  if (_i + static_cast<size_t>(n) > _s.size() || n == 1) {
    _length = 1;
    return b;
  }
  char32_t c = b & (0x7f >> n);
  for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(_s[_i + static_cast<size_t>(k)]) & 0x3f);
  _length = static_cast<size_t>(n);
  return c;
}

/// A letter of some word: the Latin letters with their accented forms (not ×, ÷, ¡, ¿, «, », the
/// spaces and the punctuation above U+2000).
bool IsLetter(char32_t _c) {
  if (_c < 0x80) return (_c >= 'a' && _c <= 'z') || (_c >= 'A' && _c <= 'Z');
  if (_c < 0xc0) return _c == 0xaa || _c == 0xba;
  if (_c == 0xd7 || _c == 0xf7) return false;
  return _c < 0x2000 || _c > 0x2bff;
}

bool LetterAt(const std::string& _s, size_t _i) {
  size_t n = 0;
  return _i < _s.size() && IsLetter(CodePoint(_s, _i, n));
}
/// Whether the byte before _i starts or ends a letter's code point (UTF-8 continuation bytes
/// are skipped back to their lead byte).
bool LetterBefore(const std::string& _s, size_t _i) {
  if (_i == 0) return false;
  size_t lead = _i - 1;
  while (lead > 0 && (static_cast<unsigned char>(_s[lead]) & 0xc0) == 0x80) --lead;
  return LetterAt(_s, lead);
}

/// The pieces of the table's texts in the selected language that hold a word: each text cut at
/// its "{N}" places (what fills a place is itself a table text or a number).
std::vector<std::string> TablePieces(const LanguageManager& _manager) {
  std::vector<std::string> out;
  auto keep = [&out](std::string _piece) {
    for (size_t i = 0; i < _piece.size(); ++i) {
      if (LetterAt(_piece, i)) {
        out.push_back(std::move(_piece));
        return;
      }
    }
  };
  for (const TextUnit& unit : _manager.m_TextUnits) {
    const std::vector<std::string>* content = LanguageManager::ContentOf(unit, _manager.SelectedLang);
    if (content == nullptr) continue;
    for (const std::string& text : *content) {
      std::string piece;
      for (size_t i = 0; i < text.size(); ++i) {
        const size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
        if (close != std::string::npos && close > i + 1 && text.find_first_not_of("0123456789", i + 1) == close) {
          keep(std::move(piece));
          piece.clear();
          i = close;
          continue;
        }
        piece += text[i];
      }
      keep(std::move(piece));
    }
  }
  return out;
}

}  // namespace

bool ComesFromTable(const std::string& _text, const LanguageManager& _manager) {
  const std::vector<std::string> pieces = TablePieces(_manager);
  // Which prefixes of the text are made of table pieces and runs without a letter; a piece
  // stands as whole words (no letter of the text runs on into it or out of it).
  std::vector<char> reached(_text.size() + 1, 0);
  reached[0] = 1;
  for (size_t i = 0; i < _text.size(); ++i) {
    if (!reached[i]) continue;
    // A run without a letter may end at any of its characters (a piece may start with a space).
    for (size_t j = i, n = 0; j < _text.size() && !IsLetter(CodePoint(_text, j, n)); j += n) reached[j + n] = 1;
    for (const std::string& p : pieces) {
      if (_text.compare(i, p.size(), p) != 0) continue;
      const size_t end = i + p.size();
      if (LetterAt(p, 0) && LetterBefore(_text, i)) continue;
      if (LetterBefore(p, p.size()) && LetterAt(_text, end)) continue;
      reached[end] = 1;
    }
  }
  return reached[_text.size()] != 0;
}

std::vector<LabelProblem> FindTextsNotFromTable(const Scene& _scene, const LanguageManager& _manager,
                                                const LabelWalkOptions& _options) {
  std::vector<LabelProblem> problems;
  auto visit = [&](const Text& _t) {
    if (_t.m_Text.empty() || ShowsMissingText(_t.m_Text) || ComesFromTable(_t.m_Text, _manager)) return;
    problems.push_back({&_t, NodePath(_t.GetNode()), _t.m_Text, "is not from the text table", _manager.SelectedLang});
  };
  for (int i = 0; i < _scene.RootCount(); ++i) WalkLabels(_scene.Root(i), _options.includeInactive, visit);
  return problems;
}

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
  for (int l = 0; l < 3; ++l) {
    const auto lang = static_cast<LanguageManager::Lang>(l);
    // Not SetLanguage: a check must not change the player's stored choice.
    _manager.SelectedLang = lang;
    _manager.OnLanguangeChange.Raise();
    if (_settle) _settle();
    for (LabelProblem& p : FindMissingTexts(_scene, _options)) {
      p.language = lang;
      problems.push_back(std::move(p));
    }
    if (_options.fromTable) {
      for (LabelProblem& p : FindTextsNotFromTable(_scene, _manager, _options)) {
        p.language = lang;
        problems.push_back(std::move(p));
      }
    }
    if (_measure) {
      for (LabelProblem& p : FindLabelsThatDoNotFit(_scene, _measure)) {
        p.language = lang;
        problems.push_back(std::move(p));
      }
    }
  }
  _manager.SelectedLang = before;
  _manager.OnLanguangeChange.Raise();
  if (_settle) _settle();
  return problems;
}

}  // namespace df
