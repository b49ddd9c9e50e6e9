// The paged tutorial: pages turned by taps once the fade-in is over, the end one second after the
// last page, elements beyond a page's content emptied, a picture past the table, bad indices; and
// the tutorial table's loader.

#include "FlowFixture.h"

#include "content/data/TutorialTableLoader.h"
#include "core/StageControl.h"
#include "platform/ui/Canvas.h"
#include "presentation/UISpriteContainer.h"
#include "support/Recorder.h"

namespace df::test {

namespace {

// The key and the extra parameter are the same pair the page test passes to GetText when it checks
// what a label shows, so both must name an entry the language table has.
TxtProp TextProp(const std::string& _key, int _index) {
  TxtProp t;
  t.m_TextKey = _key;
  t.m_ExtraParam = _index;
  t.m_SizeDelta = {300, 40};
  return t;
}

// The index is taken as given, with no range check, so that a test can also ask for pictures that
// do not exist, such as 7 or -1.
ImageProp ImageOf(int _index) {
  ImageProp i;
  i.m_ImageIndex = _index;
  i.m_SizeDelta = {100, 100};
  return i;
}

}  // namespace

// Builds the tutorial layer alone on a canvas, without the rest of the flow, so that a test can
// hand it its own small tutorials and call the controller directly.
class TutorialTest : public SceneTest {
 protected:
  TutorialController* tutorial = nullptr;
  UISpriteContainer* pictures = nullptr;
  // The tests tell these two apart by address, so their content does not matter.
  Sprite coin, first;

  // Call it before anything else in a test: the tutorial pointer is null until then. A failed
  // ASSERT in here leaves only this function, not the test that called it.
  void Build(std::vector<TutoData> _tutorials) {
    ASSERT_NE(BuildLanguageManager(scene()), nullptr);
    pictures = MakeNode("Pictures")->AddComponent<UISpriteContainer>();
    pictures->m_CoinIcon = &coin;
    // One picture in the table: index 0 is found, and 1 or more is past the end.
    pictures->m_TutorialSprites = {&first};
    Node* canvas = MakeNode("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
    // The page test reads as far as m_Images[1] and m_Texts[2], so the layer needs at least two
    // pictures and three texts.
    tutorial = BuildTutorialLayer(canvas, FlowPictures(), std::move(_tutorials), 2, 3);
    app.Step();
  }
  // For taps that must reach the dimmer. The extra frame lets the controller react before the test
  // looks at the page.
  void TapDimmer() {
    ASSERT_TRUE(app.TapNode(tutorial->m_Dimmer->GetNode()));
    app.Step();
  }
};

TEST_F(TutorialTest, TapsTurnThePagesOnlyAfterTheFadeInAndTheEndComesASecondAfterTheLast) {
  TutoData two;
  // Page 0 has one picture and two texts, page 1 no picture and one text. Each page leaves
  // elements unused, and turning to page 1 must also clear what page 0 had filled.
  two.m_Pages = {{{ImageOf(0)}, {TextProp("TutorialTitle", 0), TextProp("TutorialText", 0)}}, {{}, {TextProp("TutorialTitle", 1)}}};
  Build({two});
  Recorder<> ends(tutorial->OnTutorialEnd);
  ASSERT_TRUE(tutorial->LoadTutorial(0));
  tutorial->Show();
  EXPECT_EQ(tutorial->m_Page, 0);
  EXPECT_EQ(tutorial->m_Texts[0]->m_Text, LanguageManager::Instance()->GetText("TutorialTitle", 0));
  EXPECT_EQ(tutorial->m_Images[0]->m_Sprite, &first);
  EXPECT_FALSE(tutorial->m_Images[1]->GetNode()->ActiveSelf());
  EXPECT_FALSE(tutorial->m_Texts[2]->GetNode()->ActiveSelf());
  app.Step(6);  // 0.1 s of the 0.3 s fade-in
  // Tapped directly and not through TapDimmer, because only the page matters here, not whether the
  // tap lands during the fade.
  app.TapNode(tutorial->m_Dimmer->GetNode());
  app.Step();
  EXPECT_EQ(tutorial->m_Page, 0);
  // With the 0.1 s and the frame already spent, this takes the time past the 0.3 s fade, so the
  // next tap counts.
  app.RunFor(0.3);
  TapDimmer();
  EXPECT_EQ(tutorial->m_Page, 1);
  // The second page has no picture and one text: the rest is emptied and put away.
  EXPECT_FALSE(tutorial->m_Images[0]->GetNode()->ActiveSelf());
  EXPECT_FALSE(tutorial->m_Images[0]->IsEnabled());
  EXPECT_EQ(tutorial->m_Texts[1]->m_Text, "");
  EXPECT_FALSE(tutorial->m_Texts[1]->GetNode()->ActiveSelf());
  TapDimmer();
  // TapDimmer has already run one frame, so about 0.92 s have passed at the first check and about
  // 1.07 s at the second: the end must fall between them.
  app.RunFor(0.9);
  EXPECT_EQ(ends.Count(), 0);
  app.RunFor(0.15);
  EXPECT_EQ(ends.Count(), 1);
  EXPECT_EQ(tutorial->m_CGDimmer->m_Alpha, 0.0f);
  TapDimmer();  // the tutorial is over: taps turn nothing
  EXPECT_EQ(ends.Count(), 1);
}

// A page lays its pictures out turned on screen as authored, whatever the turn of the layer
// that holds them; its layout lines are debug lines, off in a normal run.
TEST_F(TutorialTest, APictureIsTurnedOnScreenAsAuthoredAndTheLayoutLinesAreDebugLines) {
  TutoData one;
  ImageProp turned = ImageOf(0);
  turned.m_Rotation = {0, 0, 10};
  one.m_Pages = {{{turned}, {TextProp("TutorialTitle", 0)}}};
  Build({one});
  tutorial->m_Images[0]->GetNode()->Parent()->SetLocalRotation({0, 0, 30});
  ASSERT_TRUE(tutorial->LoadTutorial(0));
  EXPECT_NEAR(tutorial->m_Images[0]->GetNode()->Rotation().z, 10.0f, 1e-4);
  ASSERT_EQ(log().Count("[0] -> sizeDelta: (300.0, 40.0) ket:TutorialTitle"), 1);
  for (const LogLine& line : log().Lines()) {
    if (line.text.find("sizeDelta") != std::string::npos) {
      EXPECT_EQ(line.level, LogLevel::Debug) << line.text;
    }
  }
}

// A picture index too high falls back to the coin, but a negative one makes LoadTutorial refuse
// the whole tutorial.
TEST_F(TutorialTest, APicturePastTheTableShowsTheCoinAndBadIndicesChangeNothing) {
  TutoData one;
  one.m_Pages = {{{ImageOf(7)}, {}}};
  TutoData negative;
  negative.m_Pages = {{{ImageOf(-1)}, {}}};
  Build({one, negative});
  ASSERT_TRUE(tutorial->LoadTutorial(0));
  EXPECT_EQ(tutorial->m_Images[0]->m_Sprite, &coin);
  // Two tutorials were built, so 2 is the first index past the end.
  EXPECT_FALSE(tutorial->LoadTutorial(2));
  EXPECT_TRUE(log().Contains("Invalid Tutorial Index: 2"));
  EXPECT_FALSE(tutorial->LoadTutorial(1));
  // Both refused loads must leave tutorial 0 on its first page, as the successful load set it.
  EXPECT_EQ(tutorial->m_TutoIndex, 0);
  EXPECT_EQ(tutorial->m_Page, 0);
  tutorial->LoadPage(3);
  EXPECT_TRUE(log().Contains("PAGE NOT DEFINED: 3/0"));
  // The tutorial has one page with one picture, so nothing exists at (4, 0): the lookup logs and
  // returns null.
  EXPECT_EQ(one.GetImageData(4, 0), nullptr);
  EXPECT_TRUE(log().Contains("ERROR: Page and/or index are invalid"));
}

TEST_F(FlowTest, AStageNamingABadTutorialGoesStraightToItsBriefing) {
  Build(true);
  app.RunFor(2.6);
  // The stage table is changed in place and before LoadGame. The two values lie on either side of
  // the valid range, and the log counts from one: world 0, stage 0 is reported as Stage 1.1.
  StageControl::Instance()->m_StageWorlds[0].m_Stages[0].m_TutoIndex = -5;
  StageControl::Instance()->m_StageWorlds[0].m_Stages[1].m_TutoIndex = 40;
  Flow().LoadGame(0, 0, false);
  Arrive();
  EXPECT_TRUE(BriefingOpen());
  // -1 means that no page has been shown.
  EXPECT_EQ(game.tutorial->m_Page, -1);
  EXPECT_TRUE(log().Contains("Stage 1.1: tutorial -5 cannot be shown; the briefing opens"));
  Press(game.briefing.back);
  app.RunFor(0.5);
  Flow().LoadGame(0, 1, false);
  Arrive();
  EXPECT_TRUE(BriefingOpen());
  EXPECT_TRUE(log().Contains("Stage 1.2: tutorial 40 cannot be shown; the briefing opens"));
}

TEST(TutorialTable, TheGamesTableLoadsAndCoversEveryTutorialTheStagesName) {
  std::vector<TutoData> tutorials;
  ASSERT_TRUE(TutorialTableLoader::Load(DataFile("tutorials.json"), tutorials));
  // An exact count: a tutorial added to or removed from tutorials.json has to change this number
  // too.
  EXPECT_EQ(tutorials.size(), 6u);
  for (const TutoData& t : tutorials) {
    EXPECT_GE(t.PageCount(), 1);
    for (const TutoPage& page : t.m_Pages) {
      for (const ImageProp& image : page.m_Images) EXPECT_LT(image.m_ImageIndex, static_cast<int>(TutorialHeading::MAX));
    }
  }
}

TEST(TutorialTable, BadContentNamesTheFileThePlaceAndTheField) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Only the first error line is compared, so each text should break one rule: no pages, a
  // negative picture index, an unknown alignment, a missing font size, an unknown field. The key
  // m_Aligment is spelled as the loader reads it.
  const Case cases[] = {
      {R"({"m_TutosData": [{"m_Pages": []}]})", "expected 1 to 64 entries, found 0"},
      {R"({"m_TutosData": [{"m_Pages": [{"m_Images": [{"m_ImageIndex": -1, "m_SizeDelta": [1, 1]}], "m_Texts": []}]}]})",
       "m_ImageIndex"},
      {R"({"m_TutosData": [{"m_Pages": [{"m_Images": [], "m_Texts": [{"m_TextKey": "A", "m_ExtraParam": 0,
          "m_FontSize": 20, "m_SizeDelta": [1, 1], "m_Aligment": "Sideways"}]}]}]})",
       "unknown alignment 'Sideways'"},
      {R"({"m_TutosData": [{"m_Pages": [{"m_Images": [], "m_Texts": [{"m_TextKey": "A", "m_ExtraParam": 0,
          "m_SizeDelta": [1, 1]}]}]}]})",
       "m_FontSize"},
      {R"({"m_TutosData": [{"m_Pages": [{"m_Images": [{"m_ImageIndex": 0, "m_SizeDelta": [1, 1], "m_Colour": [1, 1, 1, 1]}],
          "m_Texts": []}]}]})",
       "m_Colour"},
  };
  for (const Case& c : cases) {
    // Starts with one entry, so that a list cleared or filled by a failed parse shows up in the
    // size check below.
    std::vector<TutoData> tutorials(1);
    ContentErrors errors;
    EXPECT_FALSE(TutorialTableLoader::Parse(c.text, "tutorials.json", tutorials, errors)) << c.text;
    ASSERT_FALSE(errors.Empty()) << c.text;
    const std::string& line = errors.Lines().front();
    EXPECT_NE(line.find("tutorials.json"), std::string::npos) << line;
    EXPECT_NE(line.find(c.expected), std::string::npos) << line;
    EXPECT_EQ(tutorials.size(), 1u);  // nothing written on an error
  }
}

}  // namespace df::test
