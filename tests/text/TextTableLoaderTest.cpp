// The text table's loader: what it reads, and every way it refuses a broken table.

#include <gtest/gtest.h>

#include <fstream>

#include "content/data/ContentPaths.h"
#include "content/data/TextTableLoader.h"
#include "content/scene/LanguageBuilder.h"
#include "platform/base/Log.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

namespace df {
namespace {

// The second unit has an empty English text, which must load as it stands: the lists have to match
// in length, but a single text may be blank.
TEST(TextTableLoader, ReadsTheUnitsInOrder) {
  ContentErrors errors;
  std::vector<TextUnit> units;
  // The message streams the first error only when there is one, since front() on an empty list is
  // undefined.
  ASSERT_TRUE(TextTableLoader::Parse(R"({"m_TextUnits": [
      {"m_Key": "Free", "m_Content_SPA": ["Gratis"], "m_Content_ENG": ["Free"], "m_Content_FRE": ["Gratuit"]},
      {"m_Key": "Two", "m_Content_SPA": ["a", "b"], "m_Content_ENG": ["c", ""], "m_Content_FRE": ["e", "f"]}]})",
                                     "texts.json", units, errors))
      << (errors.Empty() ? "" : errors.Lines().front());
  ASSERT_EQ(units.size(), 2u);
  // The initialisers run key, Spanish, English, French, so "Gratis" comes before "Free".
  EXPECT_EQ(units[0], (TextUnit{"Free", {"Gratis"}, {"Free"}, {"Gratuit"}}));
  EXPECT_EQ(units[1], (TextUnit{"Two", {"a", "b"}, {"c", ""}, {"e", "f"}}));
}

// One refused table. The text in units is pasted between the brackets of m_TextUnits, so it may
// hold several units separated by commas, and errors is the complete list of lines expected, in
// order.
struct BrokenCase {
  const char* name;
  const char* units;  ///< the inside of m_TextUnits
  std::vector<std::string> errors;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase; without it a failure would print the struct's raw bytes.
void PrintTo(const BrokenCase& _c, std::ostream* _os) { *_os << _c.name; }

class TextTableLoaderErrors : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(TextTableLoaderErrors, RefusesTheTableNamingTheFileTheKeyAndTheField) {
  const BrokenCase& c = GetParam();
  ContentErrors errors;
  // The list starts with one unit so that a parse which clears or partly fills its output before
  // failing is caught below.
  std::vector<TextUnit> units{TextUnit{"Kept"}};
  EXPECT_FALSE(TextTableLoader::Parse(std::string(R"({"m_TextUnits": [)") + c.units + "]}", "texts.json", units,
                                      errors));
  // Comparing whole lists also catches surplus lines. In TextIsANumber the Spanish list has 1
  // entry and the English 2, yet only the bad entry is expected, with no length complaint on top.
  // EmptyList expects three lines, so parsing must go on after the first error.
  EXPECT_EQ(errors.Lines(), c.errors);
  ASSERT_EQ(units.size(), 1u) << "a refused table leaves the old one alone";
  EXPECT_EQ(units[0].m_Key, "Kept");
}

// Builds one unit's JSON by joining adjacent literals, so each argument must be a string literal
// holding JSON, quotes included: R"("Free")" gives a JSON string, while plain "12" gives the
// number 12. Commas inside a literal don't split the macro's arguments.
#define UNIT(key, spa, eng, fre) \
  R"({"m_Key": )" key R"(, "m_Content_SPA": )" spa R"(, "m_Content_ENG": )" eng R"(, "m_Content_FRE": )" fre "}"

// The length cases measure against the English list. A unit whose key can't be used is named by
// its position, as in "unit 0". The lambda turns each case name into part of a test name, so names
// must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextTableLoaderErrors,
    ::testing::Values(
        BrokenCase{"KeyGivenTwice",
                   UNIT(R"("Free")", R"(["a"])", R"(["b"])", R"(["c"])") ","  //
                   UNIT(R"("Stage")", R"(["a"])", R"(["b"])", R"(["c"])") ","  //
                   UNIT(R"("Free")", R"(["x"])", R"(["y"])", R"(["z"])"),
                   {"texts.json: unit 'Free': field 'm_Key': the key is given twice (first in unit 0)"}},
        BrokenCase{"FrenchListShorter", UNIT(R"("Names")", R"(["a", "b"])", R"(["c", "d"])", R"(["e"])"),
                   {"texts.json: unit 'Names': field 'm_Content_FRE': has 1 texts, m_Content_ENG has 2"}},
        BrokenCase{"SpanishListLonger", UNIT(R"("Names")", R"(["a", "b", "c"])", R"(["c", "d"])", R"(["e", "f"])"),
                   {"texts.json: unit 'Names': field 'm_Content_SPA': has 3 texts, m_Content_ENG has 2"}},
        BrokenCase{"TextIsANumber", UNIT(R"("Free")", R"(["a"])", R"(["b", 3])", R"(["c", "d"])"),
                   {"texts.json: unit 'Free': field 'm_Content_ENG[1]': expected a string, found an integer"}},
        BrokenCase{"TextIsNull", UNIT(R"("Free")", R"([null])", R"(["b"])", R"(["c"])"),
                   {"texts.json: unit 'Free': field 'm_Content_SPA[0]': expected a string, found null"}},
        BrokenCase{"ListIsAString", UNIT(R"("Free")", R"(["a"])", R"(["b"])", R"("c")"),
                   {"texts.json: unit 'Free': field 'm_Content_FRE': expected an array, found a string"}},
        BrokenCase{"EmptyList", UNIT(R"("Free")", R"([])", R"([])", R"([])"),
                   {"texts.json: unit 'Free': field 'm_Content_SPA': expected at least 1 entries, found 0",
                    "texts.json: unit 'Free': field 'm_Content_ENG': expected at least 1 entries, found 0",
                    "texts.json: unit 'Free': field 'm_Content_FRE': expected at least 1 entries, found 0"}},
        BrokenCase{"KeyIsEmpty", UNIT(R"("")", R"(["a"])", R"(["b"])", R"(["c"])"),
                   {"texts.json: unit 0: field 'm_Key': the key is empty"}},
        BrokenCase{"KeyIsANumber", UNIT("12", R"(["a"])", R"(["b"])", R"(["c"])"),
                   {"texts.json: unit 0: field 'm_Key': expected a string, found an integer"}},
        BrokenCase{"KeyMissing", R"({"m_Content_SPA": ["a"], "m_Content_ENG": ["b"], "m_Content_FRE": ["c"]})",
                   {"texts.json: unit 0: field 'm_Key': missing"}},
        BrokenCase{"UnknownField",
                   R"({"m_Key": "Free", "m_Content_SPA": ["a"], "m_Content_ENG": ["b"], "m_Content_FRE": ["c"],
                       "m_Content_GER": ["d"]})",
                   {"texts.json: unit 'Free': field 'm_Content_GER': unknown field"}},
        BrokenCase{"UnitIsNoObject", R"("Free")",
                   {"texts.json: unit 0: expected an object, found a string"}}),
    [](const ::testing::TestParamInfo<BrokenCase>& _info) { return _info.param.name; });

// An empty list, a missing m_TextUnits and JSON cut off before its closing brackets all go into
// the same errors object, so Parse must append to it and not clear it.
TEST(TextTableLoader, RefusesATableWithoutUnitsAndAFileThatIsNoTable) {
  ContentErrors errors;
  std::vector<TextUnit> units;
  EXPECT_FALSE(TextTableLoader::Parse(R"({"m_TextUnits": []})", "texts.json", units, errors));
  EXPECT_FALSE(TextTableLoader::Parse(R"({"m_Units": []})", "texts.json", units, errors));
  EXPECT_FALSE(TextTableLoader::Parse(R"({"m_TextUnits": [)", "texts.json", units, errors));
  ASSERT_GE(errors.Lines().size(), 3u);
  // Searching backwards from position 0 can only match at the start, which makes this a prefix
  // test.
  for (const std::string& line : errors.Lines()) EXPECT_EQ(line.rfind("texts.json", 0), 0u) << line;
}

TEST(TextTableLoader, LoadLogsEveryErrorOfAMissingFile) {
  // The capture has to exist before Load runs, or the error would be missed.
  LogCapture log;
  std::vector<TextUnit> units;
  EXPECT_FALSE(TextTableLoader::Load(DataFile("no-such-texts.json"), units));
  ASSERT_EQ(log.CountLevel(LogLevel::Error), 1);
  EXPECT_NE(log.Lines()[0].text.find("no-such-texts.json"), std::string::npos);
}

// Runs on the shipped data, so a bad edit to texts.json fails here. No log line of any level is
// accepted, and the count is only a lower bound, so the table can grow.
TEST(TextTableLoader, TheGameTableLoads) {
  LogCapture log;
  std::vector<TextUnit> units;
  ASSERT_TRUE(TextTableLoader::Load(DataFile("texts.json"), units));
  EXPECT_EQ(log.Lines().size(), 0u);
  EXPECT_GT(units.size(), 50u);
}

// A table that reads well but lacks texts the game shows (a unit removed, a list cut short) is
// refused, naming them, instead of showing "EK: " and the key in their place.
class TextTableFile : public test::SceneTest {};

TEST_F(TextTableFile, ATableWithoutTheTextsTheGameShowsIsRefusedNamingThem) {
  std::ifstream in(DataFile("texts.json"));
  Json table = Json::parse(in);
  Json& units = table["m_TextUnits"];
  for (size_t i = units.size(); i-- > 0;) {
    const std::string key = units[i]["m_Key"];
    if (key == "TutorialTitle" || key == "PauseQuit") units.erase(i);
    if (key == "WorldName") {
      for (const char* language : {"m_Content_SPA", "m_Content_ENG", "m_Content_FRE"}) units[i][language].erase(3);
    }
  }
  const test::TempFolder dir("darkflock-texts");
  const std::filesystem::path file = dir.Path() / "texts.json";
  std::ofstream(file) << table.dump(1);
  EXPECT_EQ(BuildLanguageManager(scene(), {.textTable = file}), nullptr);
  EXPECT_EQ(log().Count(file.string() + ": the texts the game shows are missing: PauseQuit, WorldName (3 of 4 texts), "
                                        "TutorialTitle"),
            1)
      << (log().Lines().empty() ? "no line" : log().Lines().back().text);
  // The game's own table holds them all.
  EXPECT_NE(BuildLanguageManager(scene()), nullptr);
}

}  // namespace
}  // namespace df
