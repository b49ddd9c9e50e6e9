// The language manager: look-ups and their error texts, the start-up choice of language, its
// persistence under "SelectedLang", the run override, and the labels that follow a change.

#include <gtest/gtest.h>

#include "platform/base/PrefStore.h"
#include "support/Recorder.h"
#include "text/TextFixture.h"

namespace df::test {
namespace {

using Lang = LanguageManager::Lang;

// The tests create a manager over the fixture's text table, change its language through
// SetLanguage, the run override or the field itself, and read the result back from GetText, the
// preferences, the log and the labels. What is stored or overridden before MakeManager decides the
// starting language, so the order of set-up lines matters. Labels need a stepped frame to
// subscribe; after that a change reaches them without another frame.
class LanguageManagerTest : public TextTest {};

TEST_F(LanguageManagerTest, LooksUpTheKeyAtTheIndexInTheSelectedLanguageOrShowsTheError) {
  LanguageManager* m = MakeManager();
  struct Case {
    Lang lang;
    std::string key;
    int index;
    std::string expected;
  };
  // "WorldName" has four texts, so indices 0 to 3 are valid and 4, 5 and -1 give "E: INDEX". Keys
  // are case-sensitive: "worldname" is a missing key.
  const Case cases[] = {
      {Lang::English, "WorldName", 0, "Valley"},
      {Lang::English, "WorldName", 3, "Peaks"},
      {Lang::Español, "WorldName", 1, "Pantano"},
      {Lang::French, "WorldName", 2, "Sables"},
      {Lang::French, "Free", 0, "Gratuit"},
      {Lang::English, "WorldName", 4, "E: INDEX"},
      {Lang::English, "WorldName", 5, "E: INDEX"},
      {Lang::English, "WorldName", -1, "E: INDEX"},
      {Lang::English, "Missing", 0, "EK: Missing"},
      {Lang::French, "worldname", 0, "EK: worldname"},
      // Each language reads its own list: no fallback to another language.
      {Lang::English, "Short", 1, "two"},
      {Lang::French, "Short", 1, "E: INDEX"},
      {static_cast<Lang>(3), "WorldName", 0, "E: UNK LAN"},
      {static_cast<Lang>(-1), "Free", 0, "E: UNK LAN"},
      // A missing key is reported before the language.
      {static_cast<Lang>(7), "Missing", 0, "EK: Missing"},
  };
  for (const Case& c : cases) {
    // Written to the field directly, because SetLanguage refuses values such as 3 or -1 and they
    // would never reach GetText.
    m->SelectedLang = c.lang;
    EXPECT_EQ(m->GetText(c.key, c.index), c.expected) << c.key << "[" << c.index << "] in " << static_cast<int>(c.lang);
  }
  m->SelectedLang = Lang::French;
  EXPECT_EQ(m->GetText(TextRef{"WorldName", 1}), "Marais");
  EXPECT_EQ(m->m_KeyBinding.at("Short"), 2);
}

TEST_F(LanguageManagerTest, AnEmptyManagerAnswersMissingKeys) {
  LanguageManager* m = Make<LanguageManager>();
  EXPECT_EQ(m->GetText("Free", 0), "EK: Free");
  // Units may be supplied after creation: the key that was missing a line earlier is found at
  // once.
  m->SetTextUnits(SmallTable());
  EXPECT_EQ(m->GetText("Free", 0), "Free");
}

// One start of the manager: what the device, the store and the command line say beforehand, and
// which language, stored value and warning must come out.
struct StartCase {
  const char* name;
  // Null stands for a device without a locale.
  const char* system;             ///< LANG of the device
  std::optional<int> stored;      ///< "SelectedLang" before the start
  std::optional<Lang> override;   ///< --lang
  Lang expected;
  // Empty means that the key must not exist after the start, which is different from any stored
  // number.
  std::optional<int> storedAfter;
  bool warns = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StartCase. Failures then show the case's name instead of its bytes.
void PrintTo(const StartCase& _c, std::ostream* _os) { *_os << _c.name; }

// The parameter comes from WithParamInterface because TextTest is already a Test; TestWithParam
// would bring in a second Test base.
class LanguageStartTest : public TextTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LanguageStartTest, ChoosesTheLanguageWhenTheManagerJoinsTheScene) {
  const StartCase& c = GetParam();
  // The device language, the stored value and the override must all be in place before
  // MakeManager, since the manager chooses as it is created.
  SystemLanguageScope system(c.system);
  if (c.stored) Prefs::SetInt("SelectedLang", *c.stored);
  LanguageManager::SetRunOverride(c.override);
  LanguageManager* m = MakeManager();
  // Chosen as the manager is created, before any frame: a label's first frame finds it in place.
  EXPECT_EQ(m->SelectedLang, c.expected);
  EXPECT_EQ(LanguageManager::Instance(), m);
  EXPECT_EQ(Prefs::HasKey("SelectedLang"), c.storedAfter.has_value());
  if (c.storedAfter) {
    // The default -99 is no case's stored value, so a failed read cannot pass for a stored
    // language.
    EXPECT_EQ(Prefs::GetInt("SelectedLang", -99), *c.storedAfter);
  }
  EXPECT_EQ(log().CountLevel(LogLevel::Warning), c.warns ? 1 : 0);
}

// The override wins over the stored value, which wins over the device; a Spanish device starts in
// Spanish and the others listed, French included, in English. A first run stores its choice unless
// an override made it. For a stored 7 on a Spanish device the start falls back to Spanish, leaves
// the 7 in the store and warns once.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageStartTest,
    ::testing::Values(StartCase{"FirstRunOnSpanishDevice", "es_ES.UTF-8", {}, {}, Lang::Español, 1},
                      StartCase{"FirstRunOnMexicanDevice", "es_MX", {}, {}, Lang::Español, 1},
                      StartCase{"FirstRunOnFrenchDeviceIsEnglish", "fr_FR.UTF-8", {}, {}, Lang::English, 0},
                      StartCase{"FirstRunOnGermanDevice", "de_DE.UTF-8", {}, {}, Lang::English, 0},
                      StartCase{"FirstRunWithoutLocale", nullptr, {}, {}, Lang::English, 0},
                      StartCase{"StoredFrenchWinsOverSpanishDevice", "es_ES.UTF-8", 2, {}, Lang::French, 2},
                      StartCase{"StoredEnglishOnSpanishDevice", "es_ES.UTF-8", 0, {}, Lang::English, 0},
                      StartCase{"StoredNonsenseFallsBackAndIsKept", "es_ES.UTF-8", 7, {}, Lang::Español, 7, true},
                      StartCase{"OverrideWinsAndStoresNothing", "en_US", 1, Lang::French, Lang::French, 1},
                      StartCase{"OverrideOnFirstRunStoresNothing", "es_ES", {}, Lang::English, Lang::English, {}}),
    [](const ::testing::TestParamInfo<StartCase>& _info) { return _info.param.name; });

TEST_F(LanguageManagerTest, ANonsenseStoredLanguageIsReportedWithTheFileAndKey) {
  Prefs::SetInt("SelectedLang", 9);
  MakeManager();
  // On failure the last log line is shown; the empty check comes first because back() on an empty
  // list is undefined.
  EXPECT_TRUE(log().Contains("prefs.json: 'SelectedLang' is 9, not a language (0 English, 1 Spanish, 2 French); "
                             "using the default language"))
      << (log().Lines().empty() ? "" : log().Lines().back().text);
}

TEST_F(LanguageManagerTest, SetLanguageSelectsStoresAndNotifies) {
  LanguageManager* m = MakeManager();
  // Subscribed after the manager exists, so the start-up choice is not counted. The recorder
  // outlives the manager destroyed below, which it is built to allow.
  Recorder<> changes(m->OnLanguangeChange);
  m->SetLanguage(2);
  EXPECT_EQ(m->SelectedLang, Lang::French);
  EXPECT_EQ(Prefs::GetInt("SelectedLang", -1), 2);
  EXPECT_EQ(changes.Count(), 1);
  EXPECT_EQ(m->GetText("Free", 0), "Gratuit");
  // Setting the same language again still stores and notifies.
  m->SetLanguage(2);
  EXPECT_EQ(changes.Count(), 2);

  // The choice is written through to the file: the next run reads it.
  PrefStore nextRun(Prefs::Store().File().parent_path());
  // A second store opened on the same folder sees only what has reached the file; -1 would mean
  // that the choice was still in memory alone.
  EXPECT_EQ(nextRun.GetInt("SelectedLang", -1), 2);
  Scene::Destroy(m->GetNode());
  // Destroy is followed by a frame before the instance is expected to be gone. The next manager
  // then starts from the stored 2.
  app.Step();
  EXPECT_EQ(LanguageManager::Instance(), nullptr);
  EXPECT_EQ(MakeManager()->SelectedLang, Lang::French);
}

TEST_F(LanguageManagerTest, SetLanguageRefusesAValueThatIsNoLanguage) {
  LanguageManager* m = MakeManager();
  // Spanish first, so that a refused value which fell back to English would show. The recorder
  // comes after it and starts from zero.
  m->SetLanguage(1);
  Recorder<> changes(m->OnLanguangeChange);
  // One value just past the last language, one below the first and one far out; each must log its
  // own warning, three in all.
  for (int bad : {3, -1, 100}) m->SetLanguage(bad);
  EXPECT_EQ(m->SelectedLang, Lang::Español);
  EXPECT_EQ(Prefs::GetInt("SelectedLang", -1), 1);
  EXPECT_EQ(changes.Count(), 0);
  EXPECT_TRUE(log().Contains("LanguageManager: 3 is not a language (0 English, 1 Spanish, 2 French); the language "
                             "stays as it is"));
  EXPECT_EQ(log().CountLevel(LogLevel::Warning), 3);
}

TEST_F(LanguageManagerTest, ARunOverrideGivenLaterSwitchesTheRunningManagerWithoutStoring) {
  Prefs::SetInt("SelectedLang", 1);
  LanguageManager* m = MakeManager();
  TranslateOnStart* label = MakeLabel("Label", "Free");
  // This frame fills the label and subscribes it, which is what lets the override below reach it.
  app.Step();
  EXPECT_EQ(Shown(label), "Gratis");
  LanguageManager::SetRunOverride(Lang::French);
  EXPECT_EQ(m->SelectedLang, Lang::French);
  // No frame runs between the override and this check: the override notifies the labels just as
  // SetLanguage does, but leaves the stored 1 alone.
  EXPECT_EQ(Shown(label), "Gratuit");
  EXPECT_EQ(Prefs::GetInt("SelectedLang", -1), 1);
  // The player's own choice later in the run is stored as usual.
  m->SetLanguage(0);
  // An override given earlier in the run does not block the store: SetLanguage replaces the 1 with
  // 0.
  EXPECT_EQ(Prefs::GetInt("SelectedLang", -1), 0);
  EXPECT_EQ(Shown(label), "Free");
}

// Codes must match exactly: an upper-case or empty code gives no language rather than a default.
TEST(LanguageManagerCodes, ReadsTheCommandLineCodes) {
  EXPECT_EQ(LanguageManager::LangFromCode("en"), Lang::English);
  EXPECT_EQ(LanguageManager::LangFromCode("es"), Lang::Español);
  EXPECT_EQ(LanguageManager::LangFromCode("fr"), Lang::French);
  EXPECT_EQ(LanguageManager::LangFromCode(""), std::nullopt);
  EXPECT_EQ(LanguageManager::LangFromCode("FR"), std::nullopt);
}

// --- labels ---------------------------------------------------------------------------------------

class TranslateOnStartTest : public TextTest {};

TEST_F(TranslateOnStartTest, FillsOnItsFirstFrameEvenWhenBuiltBeforeTheManager) {
  TranslateOnStart* label = MakeLabel("World", "WorldName", 2);
  MakeManager();
  // Neither creating the label nor creating the manager changes the text; the look-up waits for
  // the label's first frame, so the two may be built in either order.
  EXPECT_EQ(Shown(label), "authored");
  app.Step();
  EXPECT_EQ(Shown(label), "Sands");
  EXPECT_EQ(log().CountLevel(LogLevel::Warning), 0);
}

TEST_F(TranslateOnStartTest, SubscribedLabelsFollowAChangeAtOnceAndAnIgnoringLabelKeepsItsText) {
  LanguageManager* m = MakeManager();
  TranslateOnStart* world = MakeLabel("World", "WorldName", 1);
  TranslateOnStart* free = MakeLabel("Free", "Free");
  TranslateOnStart* counter = MakeLabel("Counter", "WorldName", 3);
  TranslateOnStart* gap = MakeLabel("Gap", "Short", 1);
  app.Step();
  // The flag goes up before the counter's own text is written, so that the next language change
  // cannot overwrite "3/8".
  counter->SetIgnoreLanguageChangeFlag(true);
  counter->Get<Text>()->SetText("3/8");

  m->SetLanguage(2);  // the options popup's French button
  EXPECT_EQ(Shown(world), "Marais");
  EXPECT_EQ(Shown(free), "Gratuit");
  EXPECT_EQ(Shown(counter), "3/8");
  EXPECT_EQ(Shown(gap), "E: INDEX");  // the authoring gap shows on screen

  // The map puts the keyed text back: flag cleared, then OnLanguageChange.
  counter->SetIgnoreLanguageChangeFlag(false);
  // Clearing the flag does not refresh the label; this call does, giving text 3 of "WorldName" in
  // French. From then on the label follows changes again, as the Spanish switch shows.
  counter->OnLanguageChange();
  EXPECT_EQ(Shown(counter), "Pics");
  m->SetLanguage(1);
  EXPECT_EQ(Shown(counter), "Picos");
  EXPECT_EQ(Shown(world), "Pantano");
}

TEST_F(TranslateOnStartTest, TakesTheLabelItIsGivenAndSubscribesOnce) {
  LanguageManager* m = MakeManager();
  Node* node = MakeNode("Holder");
  Text* other = MakeNode("Other")->AddComponent<Text>();
  auto* t = node->AddComponent<TranslateOnStart>(TextRef{"Free", 0});
  // Assigned before the first frame. The holder has no Text of its own, so the text can only
  // appear on the label given here.
  t->m_Text = other;
  app.Step();
  EXPECT_EQ(other->m_Text, "Free");
  EXPECT_EQ(m->OnLanguangeChange.Count(), 1);
  Scene::Destroy(node);
  app.Step();
  m->SetLanguage(2);  // a destroyed label is no longer called
  // The subscription ends with its owner: the count drops from 1 to 0, and the label keeps "Free"
  // although the language is now French.
  EXPECT_EQ(m->OnLanguangeChange.Count(), 0);
  EXPECT_EQ(other->m_Text, "Free");
}

TEST_F(TranslateOnStartTest, WithoutAManagerWarnsAndKeepsTheAuthoredText) {
  TranslateOnStart* label = MakeLabel("Lonely", "Free", 0, "Free (authored)");
  // The label tries to subscribe on its first frame only. With no manager there it warns once and
  // keeps its authored text for good.
  app.Step();
  EXPECT_EQ(Shown(label), "Free (authored)");
  EXPECT_EQ(log().Count("Couldn't subscribe to LanguageManager!"), 1);
  // A manager that comes later does not reach it (it never subscribed).
  MakeManager()->SetLanguage(2);
  EXPECT_EQ(Shown(label), "Free (authored)");
}

TEST_F(TranslateOnStartTest, WithoutALabelWarnsAndDoesNothing) {
  // The manager is present so that the only thing missing is the label; the warning names both the
  // node and the key.
  MakeManager();
  Make<TranslateOnStart>("NoText", TextRef{"Free", 0});
  app.Step();
  EXPECT_EQ(log().Count("TranslateOnStart: the node 'NoText' has no text label to show 'Free'"), 1);
}

}  // namespace
}  // namespace df::test
