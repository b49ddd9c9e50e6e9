#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/scene/Screen.h"

namespace df::test {
namespace {

// Sets the locale variables for one case and puts the caller's back afterwards.
class LocaleEnv {
 public:
  LocaleEnv(const char* _all, const char* _messages, const char* _lang) {
    for (int i = 0; i < 3; ++i) {
      const char* old = std::getenv(kVars[i]);
      m_Had[i] = old != nullptr;
      m_Old[i] = old != nullptr ? old : "";
    }
    Set("LC_ALL", _all);
    Set("LC_MESSAGES", _messages);
    Set("LANG", _lang);
  }
  ~LocaleEnv() {
    for (int i = 0; i < 3; ++i) Set(kVars[i], m_Had[i] ? m_Old[i].c_str() : nullptr);
  }
  LocaleEnv(const LocaleEnv&) = delete;
  LocaleEnv& operator=(const LocaleEnv&) = delete;

 private:
  static void Set(const char* _var, const char* _value) {
    if (_value != nullptr) {
      ::setenv(_var, _value, 1);
    } else {
      ::unsetenv(_var);
    }
  }
  static constexpr const char* kVars[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  bool m_Had[3] = {};
  std::string m_Old[3];
};

TEST(Screen, SystemLanguageFromTheLocaleVariablesInOrder) {
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    const char* expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, "es_ES.UTF-8", "es"},  {nullptr, "fr_FR", "es_ES.UTF-8", "fr"},
      {"en_GB.UTF-8", "fr_FR", "es_ES", "en"},  {"", "", "fr_CA.UTF-8", "fr"},
      {nullptr, nullptr, "C", "en"},            {nullptr, nullptr, "POSIX", "en"},
      {nullptr, nullptr, "C.UTF-8", "en"},      {nullptr, nullptr, nullptr, "en"},
      {nullptr, nullptr, "ES_es@euro", "es"},
  };
  for (const Case& c : cases) {
    LocaleEnv env(c.all, c.messages, c.lang);
    EXPECT_EQ(Screen::SystemLanguage(), c.expected) << (c.lang != nullptr ? c.lang : "(no LANG)");
  }
}

TEST(Screen, GameAreaIsTheLargestCentredPortraitRectangle) {
  Screen::SetSize(1080, 1920);  // the reference shape, twice as large
  EXPECT_EQ(Screen::GameArea(), (Rect{0, 0, 1080, 1920}));
  EXPECT_FLOAT_EQ(Screen::CanvasScale(), 2.0f);

  Screen::SetSize(1000, 960);  // too wide: bars left and right
  EXPECT_EQ(Screen::GameArea(), (Rect{230, 0, 540, 960}));
  EXPECT_EQ(Screen::ScreenToCanvas({230, 0}), (Vector2{0, 0}));
  EXPECT_EQ(Screen::CanvasToScreen({540, 960}), (Vector2{770, 960}));

  Screen::SetSize(540, 1200);  // too tall: bars above and below
  EXPECT_EQ(Screen::GameArea(), (Rect{0, 120, 540, 960}));
  Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace df::test
