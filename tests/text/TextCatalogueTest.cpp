// The game's text table against the code: every text the code asks for is there in English,
// Spanish and French and is not empty, the lists hold one text per game value, and the texts
// follow each language's typography.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "content/data/ContentPaths.h"
#include "content/data/TextTableLoader.h"
#include "vocabulary/Constants.h"
#include "text/LanguageManager.h"
#include "text/TextKeys.h"

namespace df {
namespace {

using Lang = LanguageManager::Lang;
// Paired by index with kLanguageNames below, so both arrays must keep the same order.
constexpr Lang kLanguages[] = {Lang::English, Lang::Español, Lang::French};
const char* const kLanguageNames[] = {"English", "Spanish", "French"};
// Two bytes in UTF-8, so it is compared as a string and its size is used for stepping back.
const std::string kNbsp = "\u00a0";

// Loads the game's real text table once and checks it against the key lists, the sources and each
// language's typography. The tests share one manager, built outside any scene, so each test that
// reads texts first sets SelectedLang itself and must not count on what another test left there.
// The typography tests skip the manager and go through the raw units.
class TextCatalogue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_Units = new std::vector<TextUnit>();
    ASSERT_TRUE(TextTableLoader::Load(DataFile("texts.json"), *s_Units));
    s_Manager = new LanguageManager(*s_Units);
  }
  static void TearDownTestSuite() {
    // Null pointers are fine here: deleting them does nothing if loading stopped early.
    delete s_Manager;
    delete s_Units;
  }
  static inline std::vector<TextUnit>* s_Units = nullptr;
  static inline LanguageManager* s_Manager = nullptr;
};

TEST_F(TextCatalogue, EveryTextTheCodeAsksForIsThereInEveryLanguageAndNotEmpty) {
  const std::vector<TextRef> refs = TextKeyCatalogue();
  // Guards against an empty or shortened catalogue, with which the loop below would pass without
  // checking much.
  ASSERT_GT(refs.size(), 100u);
  for (int l = 0; l < 3; ++l) {
    s_Manager->SelectedLang = kLanguages[l];
    for (const TextRef& r : refs) {
      const std::string text = s_Manager->GetText(r);
      EXPECT_FALSE(text.empty()) << r.key << "[" << r.index << "] is empty in " << kLanguageNames[l];
      // The search works on bytes, so the two bytes of the non-breaking space join the set one by
      // one. A text of nothing but blanks and line breaks gives npos.
      EXPECT_NE(text.find_first_not_of(" \n" + kNbsp), std::string::npos)
          << r.key << "[" << r.index << "] is blank in " << kLanguageNames[l];
      // rfind with position 0 tests only the start of the text. A French list one text too short,
      // for example, would answer "E: INDEX" and be caught here.
      EXPECT_FALSE(text.rfind("E: ", 0) == 0 || text.rfind("EK: ", 0) == 0)
          << r.key << "[" << r.index << "] in " << kLanguageNames[l] << ": " << text;
    }
  }
}

// Only the English lists are counted here, against the count given in TextListKeys.
TEST_F(TextCatalogue, EachListHoldsOneTextPerGameValue) {
  for (const TextListKey& list : TextListKeys()) {
    const TextUnit* unit = s_Manager->FindUnit(list.key);
    // Fatal because the unit is dereferenced on the next line.
    ASSERT_NE(unit, nullptr) << list.key;
    EXPECT_EQ(static_cast<int>(unit->m_Content_ENG.size()), list.count) << list.key;
  }
  for (std::string_view key : TextSingleKeys()) {
    const TextUnit* unit = s_Manager->FindUnit(key);
    ASSERT_NE(unit, nullptr) << key;
    EXPECT_EQ(unit->m_Content_ENG.size(), 1u) << key;
  }
  // The keys the stage core spells out itself are the same keys.
  for (const char* key : {Constants::strWorldName, Constants::strStage, Constants::strMedalName}) {
    EXPECT_TRUE(s_Manager->HasKey(key)) << key;
  }
  // Read by position: a list inserted before the fifth entry of TextListKeys shifts this check
  // onto another list.
  EXPECT_EQ(TextListKeys()[4].count, Constants::MaxWorlds);
}

// These wordings are fixed to the letter, so rewording them in the table means changing them here
// as well.
TEST_F(TextCatalogue, TheTextsThePartsQuoteAreUsedAsTheyAre) {
  s_Manager->SelectedLang = Lang::English;
  EXPECT_EQ(s_Manager->GetText(TextKey::ExitQuestion, 0), "Leave the game?");
  EXPECT_EQ(s_Manager->GetText(TextKey::LevelHeader, 0), "LVL {0}");
  EXPECT_EQ(s_Manager->GetText(MinionNameOf(MinionType::PremiumMonk)), "Monk");
  EXPECT_EQ(s_Manager->GetText(PlagueNameOf(PlagueType::Darkness)), "Darkness");
  s_Manager->SelectedLang = Lang::French;
  EXPECT_EQ(s_Manager->GetText(TextKey::ExitQuestion, 0), "Quitter le jeu" + kNbsp + "?");
  s_Manager->SelectedLang = Lang::Español;
  EXPECT_EQ(s_Manager->GetText(TextKey::ExitQuestion, 0), "¿Salir del juego?");
}

// --- the code's own spelling of keys ------------------------------------------------------------

std::string ReadFile(const std::filesystem::path& _file) {
  // A file that cannot be opened reads as an empty string. For TextKeys.h the test below would
  // then count 0 constants and fail against the listed keys.
  std::ifstream in(_file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(TextCatalogue, EveryKeyConstantIsListedAndEveryKeySpelledInTheSourcesIsInTheTable) {
  const std::filesystem::path src = std::filesystem::path(DARKFLOCK_SOURCE_DIR) / "src";
  // A set, because a list key appears in the catalogue once per index but is declared as one
  // constant.
  std::set<std::string> listed;
  for (const TextRef& r : TextKeyCatalogue()) listed.insert(std::string(r.key));

  // A constant added to TextKeys.h but forgotten in the catalogue would escape the checks above.
  const std::string keys = ReadFile(src / "text" / "TextKeys.h");
  // Group 1 is the constant's name and group 2 its key. The re delimiter is needed because the
  // pattern itself contains a closing bracket followed by a quote, which would end a plain raw
  // string.
  const std::regex constant(R"re(inline constexpr std::string_view (\w+) = "([^"]+)";)re");
  int constants = 0;
  for (std::sregex_iterator it(keys.begin(), keys.end(), constant), end; it != end; ++it, ++constants) {
    EXPECT_TRUE(listed.count((*it)[2].str())) << "TextKey::" << (*it)[1] << " is not in TextKeyCatalogue";
  }
  // The loop shows that each constant is listed; equal counts add the other direction, that no
  // listed key lacks a constant. Two constants with the same key would also fail here.
  EXPECT_EQ(static_cast<size_t>(constants), listed.size());

  // Keys typed as literals anywhere in the game's code: GetText("Key", …), TextRef{"Key", …},
  // Txt("Key"), and m_Key = "Key" on a label.
  const std::regex literal(R"re((?:GetText\(|TextRef\{|Txt\(|m_Key = )\s*"([^"]+)")re");
  // Only a quoted key matches, so calls that pass a TextKey constant are left to the check above.
  // The sources are searched as plain text, comments included.
  int found = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string code = ReadFile(entry.path());
    for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it, ++found) {
      EXPECT_TRUE(s_Manager->HasKey((*it)[1].str()))
          << entry.path().lexically_relative(src).string() << " asks for '" << (*it)[1] << "', which the table lacks";
    }
  }
  SUCCEED() << found << " literal keys checked";
}

// --- typography -------------------------------------------------------------------------------------

/// Placeholders "{0}", "{1}"… of a text, in order.
std::vector<std::string> Placeholders(const std::string& _text) {
  std::vector<std::string> out;
  const std::regex ph(R"(\{\d+\})");
  for (std::sregex_iterator it(_text.begin(), _text.end(), ph), end; it != end; ++it) out.push_back(it->str());
  // Sorted so that a translation may reorder them: "{1} {0}" and "{0} {1}" compare equal. Repeats
  // are kept, so a placeholder used twice must be used twice in each language.
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(TextCatalogue, FrenchPutsANonBreakingSpaceBeforeDoublePunctuation) {
  for (const TextUnit& u : *s_Units) {
    for (size_t i = 0; i < u.m_Content_FRE.size(); ++i) {
      const std::string& t = u.m_Content_FRE[i];
      for (size_t p = 0; p < t.size(); ++p) {
        // Going byte by byte is sound in UTF-8: these four marks are ASCII and never occur inside
        // a longer character.
        if (t[p] != '!' && t[p] != '?' && t[p] != ':' && t[p] != ';') continue;
        // The length test comes first because the subtraction would wrap around near the start. In
        // "Quitter le jeu ?" the mark is at byte 16, and bytes 14 and 15 are the non-breaking
        // space.
        const bool nbspBefore = p >= kNbsp.size() && t.compare(p - kNbsp.size(), kNbsp.size(), kNbsp) == 0;
        const bool afterMark = p > 0 && (t[p - 1] == '!' || t[p - 1] == '?');  // "?!" keeps one space
        EXPECT_TRUE(nbspBefore || afterMark) << u.m_Key << "[" << i << "]: '" << t << "' at " << p;
      }
    }
  }
}

TEST_F(TextCatalogue, SpanishOpensItsQuestionsAndExclamationsAndNoLanguageSpacesBeforeThemOtherwise) {
  for (const TextUnit& u : *s_Units) {
    for (size_t i = 0; i < u.m_Content_SPA.size(); ++i) {
      const std::string& t = u.m_Content_SPA[i];
      // Takes a string because the opening marks are more than one byte long in UTF-8.
      const auto count = [&t](const std::string& _s) {
        size_t n = 0;
        for (size_t p = t.find(_s); p != std::string::npos; p = t.find(_s, p + 1)) ++n;
        return n;
      };
      // Compares numbers, not positions: "¿Salir del juego?" has one of each.
      EXPECT_EQ(count("¡"), count("!")) << u.m_Key << "[" << i << "]: " << t;
      EXPECT_EQ(count("¿"), count("?")) << u.m_Key << "[" << i << "]: " << t;
    }
    // French is left out because its own rule above demands a space before these marks.
    for (const auto* list : {&u.m_Content_ENG, &u.m_Content_SPA}) {
      for (const std::string& t : *list) {
        EXPECT_EQ(std::regex_search(t, std::regex(R"([  ][!?:;])")), false) << u.m_Key << ": " << t;
      }
    }
  }
}

TEST_F(TextCatalogue, EveryLanguageFillsTheSamePlaceholders) {
  for (const TextUnit& u : *s_Units) {
    // The index runs over the English list, so the Spanish and French lists must be at least as
    // long.
    for (size_t i = 0; i < u.m_Content_ENG.size(); ++i) {
      const std::vector<std::string> english = Placeholders(u.m_Content_ENG[i]);
      EXPECT_EQ(Placeholders(u.m_Content_SPA[i]), english) << u.m_Key << "[" << i << "]";
      EXPECT_EQ(Placeholders(u.m_Content_FRE[i]), english) << u.m_Key << "[" << i << "]";
    }
  }
}

}  // namespace
}  // namespace df
