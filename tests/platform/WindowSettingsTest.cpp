/*
 * Exercises loading and saving of the window settings against a preference store in a temporary
 * folder. The first test saves through one store and loads through a second one on the same
 * folder, so the values must have reached the file. The second writes the preference file by hand
 * before the store opens, then checks the fallback values and the logged warnings.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/Log.h"
#include "platform/base/PrefStore.h"
#include "platform/base/WindowSettings.h"
#include "support/TempFolder.h"

namespace df::test {
namespace {

const WindowSettings kDefaults{.width = 540, .height = 960, .fullScreen = false};

TEST(WindowSettings, TheSizeAndTheFullScreenChoiceAreRememberedBetweenRuns) {
  TempFolder dir("darkflock-window");
  {
    PrefStore store(dir.Path());
    const WindowSettings fresh = WindowSettings::Load(store, kDefaults);
    EXPECT_EQ(fresh.width, 540);
    EXPECT_EQ(fresh.height, 960);
    EXPECT_FALSE(fresh.fullScreen);
    // An unrelated key shares the store, to show that saving window settings does not drop it.
    store.SetInt("W0S0", 1);
    WindowSettings::SaveSize(store, 768, 1024);
    WindowSettings::SaveFullScreen(store, true);
    WindowSettings::SaveSize(store, 20, 1024);  // no window this narrow: not stored
  }
  PrefStore again(dir.Path());  // written through: a new run reads them
  const WindowSettings s = WindowSettings::Load(again, kDefaults);
  EXPECT_EQ(s.width, 768);
  EXPECT_EQ(s.height, 1024);
  EXPECT_TRUE(s.fullScreen);
  EXPECT_EQ(again.GetInt("W0S0", -1), 1);
}

TEST(WindowSettings, ABadStoredValueWarnsFallsBackAndLosesNothing) {
  TempFolder dir("darkflock-window");
  {
    std::ofstream out(dir.Path() / "prefs.json");
    out << R"({"WindowWidth": "wide", "WindowHeight": 5, "FullScreen": 7, "W1S2": 0, "SelectedLang": "es"})";
  }
  LogCapture log;
  PrefStore store(dir.Path());
  const WindowSettings s = WindowSettings::Load(store, kDefaults);
  EXPECT_EQ(s.width, 540);
  EXPECT_EQ(s.height, 960);
  EXPECT_FALSE(s.fullScreen);
  // One warning per bad field: a string in place of a number, 5 below the minimum of 135, and 7
  // where only 0 or 1 is accepted.
  ASSERT_EQ(log.CountLevel(LogLevel::Warning), 3);
  const std::string file = store.File().string();
  EXPECT_EQ(log.Count("Preferences " + file + ": \"WindowWidth\" is \"wide\", not a window width (135..16384); using 540"), 1);
  EXPECT_EQ(log.Count("Preferences " + file + ": \"WindowHeight\" is 5, not a window height (135..16384); using 960"), 1);
  EXPECT_EQ(log.Count("Preferences " + file + ": \"FullScreen\" is 7, not a full-screen choice (0..1); using 0"), 1);
  // The rest of the store is whole, and the bad values stay until the player changes them.
  EXPECT_EQ(store.GetInt("W1S2", -1), 0);
  EXPECT_EQ(store.GetString("SelectedLang"), "es");
  EXPECT_EQ(store.GetString("WindowWidth"), "wide");
  // Saving a valid size replaces the stored string with a number, so the next load returns 600 and
  // no longer the default 540.
  WindowSettings::SaveSize(store, 600, 1000);
  EXPECT_EQ(WindowSettings::Load(store, kDefaults).width, 600);
}

}  // namespace
}  // namespace df::test
