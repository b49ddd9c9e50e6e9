// The label checks: labels that show a missing text or nothing, labels whose text does not fit
// (laid out by SDL_ttf exactly as drawn, headless), both in every language; and the scenes that
// exist so far walked in English, Spanish and French.

#include <gtest/gtest.h>

#include "examples/DemoScene.h"
#include "content/scene/StageCoreBuilder.h"
#include "content/scene/LanguageBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/Screen.h"
#include "platform/backends/sdl/SdlTextMeasure.h"
#include "support/LabelChecks.h"
#include "text/LabelCheck.h"
#include "text/TextFixture.h"

namespace df::test {
namespace {

// Each test builds a small canvas of labels with MakeCanvas and MakeText, or a real scene, runs
// the label checks over it and compares the problems they return. Labels that follow the language
// also need a manager and one stepped frame, since TranslateOnStart fills its label on its first
// frame. The order of the expected problems is the order in which the labels were created.
class LabelCheckTest : public TextTest {
 protected:
  // The boxes and centres below are canvas units of a 540 x 960 screen. Tests that call
  // FindLabelsThatDoNotFit directly depend on this size; CheckSceneLabels sets its own and puts
  // this one back.
  void SetUp() override { Screen::SetSize(540, 960); }

  Node* MakeCanvas() {
    Node* n = MakeNode("Canvas", nullptr, true);
    n->AddComponent<Canvas>();
    return n;
  }
  /// A label of _size centred at _centre (canvas units, from the lower-left corner).
  Text* MakeText(Node* _parent, const std::string& _name, const std::string& _text, Vector2 _size = {200, 40},
                 Vector2 _centre = {270, 480}) {
    Node* n = MakeNode(_name, _parent, true);
    // With both anchors on the parent's lower-left corner, the size delta is the box size itself
    // and the position counts from that corner, whatever the size of the canvas.
    n->SetAnchors({0, 0}, {0, 0});
    n->SetSizeDelta(_size);
    n->SetAnchoredPosition(_centre);
    auto* t = n->AddComponent<Text>();
    t->m_Text = _text;
    return t;
  }
  // Comparing the described strings checks path, language and cause at once, and a failure prints
  // readable text instead of raw structs.
  static std::vector<std::string> Described(const std::vector<LabelProblem>& _problems) {
    std::vector<std::string> out;
    for (const LabelProblem& p : _problems) out.push_back(p.Describe());
    return out;
  }
};

// The first walk skips the label under an inactive node and the disabled one; includeInactive adds
// both. "Spaces" is in neither list, because a single space does not count as empty.
TEST_F(LabelCheckTest, FindsLabelsThatShowAMissingTextOrNothing) {
  Node* canvas = MakeCanvas();
  MakeText(canvas, "Fine", "Free");
  MakeText(canvas, "NoKey", "EK: MinionName");
  // The error text stands after other text here, so the check has to search the whole label and
  // not just its start.
  MakeText(canvas, "Stage", "Stage E: INDEX");  // "{0} {1}" filled with a bad index
  MakeText(canvas, "Empty", "");
  MakeText(canvas, "Counter", "");
  MakeText(canvas, "Spaces", " ");
  Node* hidden = MakeNode("Hidden", canvas, true);
  hidden->SetActive(false);
  MakeText(hidden, "Lang", "E: UNK LAN");
  MakeText(canvas, "Off", "")->SetEnabled(false);

  LabelWalkOptions options;
  // A label that code fills later may be exempted by name. The exemption holds for both walks, so
  // "Counter" stays out of the second list too.
  options.mayBeEmpty = [](const Text& _t) { return _t.GetNode()->Name() == "Counter"; };
  EXPECT_EQ(Described(FindMissingTexts(scene(), options)),
            (std::vector<std::string>{"Canvas/NoKey (English): shows a missing text: 'EK: MinionName'",
                                      "Canvas/Stage (English): shows a missing text: 'Stage E: INDEX'",
                                      "Canvas/Empty (English): is empty: ''"}));
  options.includeInactive = true;
  EXPECT_EQ(Described(FindMissingTexts(scene(), options)),
            (std::vector<std::string>{"Canvas/NoKey (English): shows a missing text: 'EK: MinionName'",
                                      "Canvas/Stage (English): shows a missing text: 'Stage E: INDEX'",
                                      "Canvas/Empty (English): is empty: ''",
                                      "Canvas/Hidden/Lang (English): shows a missing text: 'E: UNK LAN'",
                                      "Canvas/Off (English): is empty: ''"}));
  // The prefix of the missing-key error is enough by itself, while "E: " alone is ordinary text
  // and counts only with a known error after it, as in "E: INDEX".
  EXPECT_TRUE(ShowsMissingText("EK: "));
  EXPECT_FALSE(ShowsMissingText("E: "));
  EXPECT_FALSE(ShowsMissingText("LVL 2"));
}

TEST_F(LabelCheckTest, MeasuresLabelsAsTheyAreDrawnWithWrappingAndBestFit) {
  SdlTextMeasure sdl;
  ASSERT_TRUE(sdl.Ok()) << sdl.Error();
  Node* canvas = MakeCanvas();
  const std::string longText = "Abandonner la partie maintenant";
  Text* oneLine = MakeText(canvas, "OneLine", longText, {120, 30}, {100, 100});
  // Without wrapping or best fit the French sentence stays on one line, far wider than the 120
  // units of its box.
  oneLine->m_Wrap = false;
  Text* wrapped = MakeText(canvas, "Wrapped", longText, {120, 30}, {100, 200});  // wraps, too low for 3 lines
  Text* bestFit = MakeText(canvas, "BestFit", longText, {120, 30}, {100, 300});
  bestFit->m_BestFit = true;
  // The low minimum leaves best fit room to shrink the sentence until it fits the same 120x30 box
  // that the two labels above overflow.
  bestFit->m_MinFontSize = 6;
  MakeText(canvas, "Tall", longText, {160, 120}, {100, 500});  // wraps into three lines that fit
  MakeText(canvas, "Short", "Oui", {120, 30}, {100, 700});
  MakeText(canvas, "Blank", "", {1, 1}, {100, 800});  // nothing to fit

  const std::vector<LabelProblem> problems = FindLabelsThatDoNotFit(scene(), SdlMeasure(sdl));
  // Fatal on purpose: the lines below index the first two problems.
  ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(Described(problems));
  EXPECT_EQ(problems[0].label, oneLine);
  EXPECT_EQ(problems[1].label, wrapped);
  EXPECT_EQ(problems[0].path, "Canvas/OneLine");
  EXPECT_NE(problems[0].what.find("in a box of 120x30"), std::string::npos) << problems[0].what;

  // The measure itself: best fit shrinks the font, wrapping breaks lines.
  DrawText t;
  t.text = longText;
  t.size = {120, 30};
  t.fontPixels = 24;
  t.bestFit = true;
  t.minFontPixels = 6;
  const TextFit fit = sdl.Measure(t);
  EXPECT_TRUE(fit.fits);
  EXPECT_LT(fit.fontPixels, 24);
  // Without best fit the font no longer shrinks, so the text has to break to stay within 120
  // units.
  t.bestFit = false;
  EXPECT_GE(sdl.Measure(t).lines, 2);
}

// French breaks both labels in different ways: its "Quit" is too long for one line, and its
// "Names" list has one text, so index 1 gives "E: INDEX".
TEST_F(LabelCheckTest, ChecksEveryLanguageAndFindsTheOneThatBreaksALabel) {
  LanguageManager* m = MakeManager({
      Unit("Quit", {"Quit"}, {"Salir"}, {"Abandonner la partie maintenant"}),
      Unit("Names", {"a", "b"}, {"c", "d"}, {"e"}),
  });
  // Starting in Spanish makes the restoring visible: the check ends its walk on another language,
  // so Spanish can only be back if it was put back.
  m->SetLanguage(1);
  Node* canvas = MakeCanvas();
  Text* quit = MakeText(canvas, "Quit", "", {120, 30});
  quit->m_Wrap = false;
  quit->GetNode()->AddComponent<TranslateOnStart>(TextRef{"Quit", 0});
  MakeText(canvas, "Second", "")->GetNode()->AddComponent<TranslateOnStart>(TextRef{"Names", 1});
  // The labels fill and subscribe on their first frame; without this step they would not follow
  // the switches made by the check.
  app.Step();

  SdlTextMeasure sdl;
  ASSERT_TRUE(sdl.Ok()) << sdl.Error();
  int settles = 0;
  const std::vector<LabelProblem> problems = CheckLabelsInEveryLanguage(
      scene(), *m, [&] { ++settles; app.Step(); }, SdlMeasure(sdl));
  ASSERT_EQ(problems.size(), 2u) << ::testing::PrintToString(Described(problems));
  EXPECT_EQ(problems[0].Describe(), "Canvas/Second (French): shows a missing text: 'E: INDEX'");
  EXPECT_EQ(problems[1].language, LanguageManager::Lang::French);
  EXPECT_EQ(problems[1].label, quit);
  // One settling for each of the three languages and one more after the switch back.
  EXPECT_EQ(settles, 4);
  // The player's language is back, on screen and in the store.
  EXPECT_EQ(m->SelectedLang, LanguageManager::Lang::Español);
  EXPECT_EQ(quit->m_Text, "Salir");
  EXPECT_EQ(Prefs::GetInt("SelectedLang", -1), 1);
}

TEST_F(LabelCheckTest, TellsTextsOfTheTableFromTextsTypedIntoTheSceneInEachLanguage) {
  LanguageManager* m = MakeManager({
      Unit("Stage", {"Stage"}, {"Nivel"}, {"Niveau"}),
      Unit("Needed", {"{0} more gold medals needed"}, {"Faltan {0} medallas de oro"}, {"Encore {0} médailles d’or requises"}),
      Unit("Resume", {"Resume"}, {"Reanudar"}, {"Reprendre"}),
  });
  struct Case {
    int lang;
    const char* text;
    bool fromTable;
  };
  const Case cases[] = {
      {0, "Stage", true},
      {0, "Stage 5", true},              // "{0} {1}" of a table text and a number
      {0, "12/20", true},                // numbers and signs alone
      {0, "( +3 ) 1:05", true},
      {2, "Encore 21 médailles d’or requises", true},
      {2, "Niveau 3 — Reprendre", true},
      {0, "PAUSED", false},              // typed into the scene
      {1, "Resume", false},              // English left on a Spanish screen
      {0, "Stagecoach", false},          // a table word inside another word is not that word
      {0, "Stage x", false},
      {2, "Encore 21 médailles d’or", false},
  };
  for (const Case& c : cases) {
    m->SelectedLang = static_cast<LanguageManager::Lang>(c.lang);
    EXPECT_EQ(ComesFromTable(c.text, *m), c.fromTable) << c.text << " in language " << c.lang;
  }

  // The walk, in every language: the typed label fails in all three, the translated one in none.
  m->SelectedLang = LanguageManager::Lang::English;
  Node* canvas = MakeCanvas();
  MakeText(canvas, "Typed", "Quit");
  MakeText(canvas, "Resume", "")->GetNode()->AddComponent<TranslateOnStart>(TextRef{"Resume", 0});
  MakeText(canvas, "Count", "3/8");
  app.Step();
  LabelWalkOptions options;
  options.fromTable = true;
  const std::vector<LabelProblem> problems = CheckLabelsInEveryLanguage(scene(), *m, [&] { app.Step(); }, {}, options);
  EXPECT_EQ(Described(problems), (std::vector<std::string>{"Canvas/Typed (English): is not from the text table: 'Quit'",
                                                           "Canvas/Typed (Spanish): is not from the text table: 'Quit'",
                                                           "Canvas/Typed (French): is not from the text table: 'Quit'"}));
}

// --- the scenes built so far ------------------------------------------------------------------------

TEST_F(LabelCheckTest, TheScenesBuiltSoFarShowNoMissingTextInAnyLanguageAndTheirLabelsFit) {
  LanguageManager* m = BuildLanguageManager(scene());
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(BuildStageCore(scene()).has_value());
  BuildDemoScene(scene());
  // Gives the labels their first frames, so that they are filled and subscribed before the
  // languages are switched.
  app.RunFor(1.0);

  const std::vector<LabelProblem> problems = CheckSceneLabels(app, *m);
  EXPECT_TRUE(problems.empty()) << Describe(problems);
  EXPECT_EQ(log().CountLevel(LogLevel::Error), 0);
  // The demo's labels are drawn, so the fit check saw them.
  SdlTextMeasure sdl;
  // An empty problem list would also come from a walk that measured nothing, so the labels handed
  // to the measure are counted.
  int measured = 0;
  FindLabelsThatDoNotFit(scene(), [&](const DrawText& _t) {
    ++measured;
    return SdlMeasure(sdl)(_t);
  });
  EXPECT_GT(measured, 10);
}

TEST_F(LabelCheckTest, TheSceneCheckReportsALabelThatBreaksInOneLanguage) {
  LanguageManager* m = MakeManager({Unit("Quit", {"Quit"}, {"Salir"}, {"Abandonner la partie maintenant"})});
  Node* canvas = MakeCanvas();
  Text* quit = MakeText(canvas, "Quit", "", {120, 30});
  quit->m_BestFit = true;
  // Best fit may not go below 20 pixels, where "Quit" and "Salir" still fit 120x30 but the French
  // sentence does not.
  quit->m_MinFontSize = 20;  // too big a minimum for the French text
  quit->GetNode()->AddComponent<TranslateOnStart>(TextRef{"Quit", 0});
  MakeText(canvas, "Empty", "");
  app.Step();

  LabelWalkOptions options;
  options.mayBeEmpty = [](const Text& _t) { return _t.GetNode()->Name() == "Empty"; };
  const std::vector<LabelProblem> problems = CheckSceneLabels(app, *m, options);
  ASSERT_EQ(problems.size(), 1u) << Describe(problems);
  EXPECT_EQ(problems[0].label, quit);
  EXPECT_EQ(problems[0].language, LanguageManager::Lang::French);
  // The same scene with the fit check off and one settling frame: the French overflow is not
  // looked for, "Empty" is still exempt, and no problem is left.
  EXPECT_EQ(Describe(CheckSceneLabels(app, *m, options, 1, false)), "");
}

}  // namespace
}  // namespace df::test
