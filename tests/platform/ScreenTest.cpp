/*
 * Checks how the system language is picked from the process environment, and how a window size
 * becomes a game area, a canvas and a version number. Both tables of cases run against
 * process-wide state, so each test has to clean up: a scoped object restores the environment after
 * each language case, and the size tests finish by setting 540 by 960 again.
 */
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
    // All three old values are saved before the first one is changed. They are copied into strings
    // because a pointer from getenv may not survive a later setenv or unsetenv.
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
  // Null removes the variable, while an empty string leaves it set but empty; the language cases
  // use both.
  static void Set(const char* _var, const char* _value) {
    if (_value != nullptr) {
      ::setenv(_var, _value, 1);
    } else {
      ::unsetenv(_var);
    }
  }
  static constexpr const char* kVars[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // Keeps a variable that was unset apart from one that was empty, since m_Old holds an empty
  // string for both.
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
  // An empty variable falls through to the next one, as in the fourth case, where LANG decides. C,
  // POSIX or nothing at all gives "en", and the result is in lower case.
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

TEST(Screen, GameAreaTakesTheWindowsShapeFromATallPhoneToATabletAndLetterboxesOutside) {
  struct Case {
    int w, h;
    Rect area;
    float scale, canvasW, canvasH;
  };
  // The expected scale is the smaller of width / 540 and height / 960, taken from the area inside
  // the bars. For 1000x960 the area is 720 wide, so each side bar is (1000 - 720) / 2 = 140.
  const Case cases[] = {
      {1080, 1920, {0, 0, 1080, 1920}, 2.0f, 540, 960},        // 9:16, twice the reference
      {1080, 2340, {0, 0, 1080, 2340}, 2.0f, 540, 1170},       // a tall phone: a taller canvas
      {768, 1024, {0, 0, 768, 1024}, 1024.0f / 960, 720, 960},  // a tablet: a wider canvas
      {1000, 960, {140, 0, 720, 960}, 1.0f, 720, 960},          // wider than a tablet: bars left and right
      {420, 1200, {0, 100, 420, 1000}, 420.0f / 540, 540, 1000.0f * 540 / 420},  // taller than a phone: bars
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Screen::SetSize(c.w, c.h);
    const Rect a = Screen::GameArea();
    EXPECT_NEAR(a.x, c.area.x, 0.01f);
    EXPECT_NEAR(a.y, c.area.y, 0.01f);
    EXPECT_NEAR(a.width, c.area.width, 0.01f);
    EXPECT_NEAR(a.height, c.area.height, 0.01f);
    EXPECT_EQ(Screen::GameWidth(), static_cast<int>(c.area.width));
    EXPECT_EQ(Screen::GameHeight(), static_cast<int>(c.area.height));
    EXPECT_NEAR(Screen::CanvasScale(), c.scale, 1e-4f);
    EXPECT_NEAR(Screen::CanvasWidth(), c.canvasW, 0.01f);
    EXPECT_NEAR(Screen::CanvasHeight(), c.canvasH, 0.01f);
    // The canvas's corners are the game area's.
    const Vector2 lo = Screen::ScreenToCanvas({a.x, a.y});
    const Vector2 hi = Screen::CanvasToScreen({Screen::CanvasWidth(), Screen::CanvasHeight()});
    EXPECT_NEAR(lo.x, 0.0f, 1e-3f);
    EXPECT_NEAR(lo.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hi.x, a.x + a.width, 0.01f);
    EXPECT_NEAR(hi.y, a.y + a.height, 0.01f);
  }
  Screen::SetSize(540, 960);
}

TEST(Screen, EveryChangeOfSizeBumpsTheVersionAndTheSameSizeDoesNot) {
  // Fixes the starting size before the version is read, whatever size was set earlier.
  Screen::SetSize(540, 960);
  const int v = Screen::SizeVersion();
  Screen::SetSize(540, 960);
  EXPECT_EQ(Screen::SizeVersion(), v);
  Screen::SetSize(768, 1024);
  EXPECT_EQ(Screen::SizeVersion(), v + 1);
  Screen::SetSize(540, 960);
}

}  // namespace
}  // namespace df::test
