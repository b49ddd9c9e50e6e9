#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/PrefStore.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

namespace fs = std::filesystem;

class PrefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "darkflock-prefs-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    PrefStore::SetWriteHook(nullptr);
    PrefStore::SetChangeHook(nullptr);
    fs::remove_all(dir);
  }
  void WriteFile(const fs::path& _p, const std::string& _text) {
    std::ofstream out(_p, std::ios::binary);
    out << _text;
  }
  fs::path dir;
};

TEST_F(PrefStoreTest, ValuesSurviveARestart) {
  {
    PrefStore store(dir);
    EXPECT_FALSE(store.HasKey("W0S0"));
    EXPECT_EQ(store.GetInt("W0S0", -1), -1);
    store.SetInt("W0S0", 2);
    store.SetInt("W0S0", 1);
    store.SetString("SelectedLang", "es");
    store.SetInt("Gone", 5);
    store.DeleteKey("Gone");
  }
  PrefStore again(dir);
  EXPECT_EQ(again.GetInt("W0S0", -1), 1);
  EXPECT_EQ(again.GetString("SelectedLang"), "es");
  EXPECT_FALSE(again.HasKey("Gone"));
  // A key holds one kind of value: reading it as the other kind gives the default.
  EXPECT_EQ(again.GetInt("SelectedLang", 7), 7);
  EXPECT_EQ(again.GetString("W0S0", "none"), "none");
}

TEST_F(PrefStoreTest, TextRoundTripsWhateverItHolds) {
  const std::string key = "key \"quoted\"\nline two \xC3\xA9\xE2\x82\xAC";
  const std::string value = "value \\ \"x\"\n\t\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x90\x91";
  PrefStore(dir).SetString(key, value);
  EXPECT_EQ(PrefStore(dir).GetString(key), value);
}

TEST_F(PrefStoreTest, ACrashBeforeTheRenameKeepsTheOldValue) {
  PrefStore(dir).SetInt("W1S4", 2);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child dies between writing the temporary file and renaming it.
    PrefStore::SetWriteHook([](const fs::path&) { ::kill(::getpid(), SIGKILL); });
    PrefStore store(dir);
    store.SetInt("W1S4", 0);
    ::_exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_TRUE(fs::exists(dir / "prefs.json.tmp"));
  EXPECT_EQ(PrefStore(dir).GetInt("W1S4", -1), 2);
}

TEST_F(PrefStoreTest, ATruncatedTemporaryFileIsIgnoredAndReplaced) {
  PrefStore(dir).SetInt("CC_1.1", 3);
  WriteFile(dir / "prefs.json.tmp", "{\"CC_1.1\": 4, \"FT");
  PrefStore store(dir);
  EXPECT_EQ(store.GetInt("CC_1.1"), 3);
  store.SetInt("FTC_1.1", 1);
  EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
  EXPECT_EQ(PrefStore(dir).GetInt("CC_1.1"), 3);
}

TEST_F(PrefStoreTest, CorruptFileIsKeptAsideWithOneWarning) {
  const char* kinds[] = {"{\"W0S0\": 1,", "[1, 2, 3]", "{\"W0S0\": 1.5}", "{\"W0S0\": [1]}", "\x01\x02garbage"};
  for (const char* text : kinds) {
    SCOPED_TRACE(text);
    WriteFile(dir / "prefs.json", text);
    LogCapture capture;
    PrefStore store(dir);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(capture.Lines()[0].text.find("prefs.json.corrupt"), std::string::npos);
    EXPECT_FALSE(store.HasKey("W0S0"));
    EXPECT_FALSE(fs::exists(dir / "prefs.json"));
    std::ifstream kept(dir / "prefs.json.corrupt", std::ios::binary);
    const std::string keptText((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(keptText, text);
    // The next write makes a good file again.
    store.SetInt("W0S0", 0);
    EXPECT_EQ(PrefStore(dir).GetInt("W0S0", -1), 0);
  }
}

// The change hook (the browser build's sync to its storage) sees every change once, when the
// file on disk is whole: after each save, after a damaged file is moved aside, never for a
// failed write.
std::vector<std::string> g_Changes;

TEST_F(PrefStoreTest, TheChangeHookSeesEachChangeOnceTheFileIsWhole) {
  g_Changes.clear();
  PrefStore::SetChangeHook([](const fs::path& _file) {
    std::ifstream in(_file, std::ios::binary);
    g_Changes.push_back(in ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) : "");
  });
  WriteFile(dir / "prefs.json", "{\"W0S0\": ");
  {
    LogCapture capture;
    PrefStore store(dir);
    ASSERT_EQ(g_Changes.size(), 1u);
    EXPECT_EQ(g_Changes[0], "");  // moved aside: no prefs.json until the next save
    store.SetInt("W0S0", 2);
    store.DeleteKey("Absent");  // nothing changed, nothing written
    store.SetString("SelectedLang", "fr");
  }
  ASSERT_EQ(g_Changes.size(), 3u);
  EXPECT_NE(g_Changes[1].find("\"W0S0\": 2"), std::string::npos);
  EXPECT_NE(g_Changes[2].find("\"SelectedLang\": \"fr\""), std::string::npos);

  WriteFile(dir / "blocker", "a file where the folder should be");
  LogCapture capture;
  PrefStore(dir / "blocker" / "darkflock").SetInt("a", 1);
  EXPECT_EQ(g_Changes.size(), 3u);
}

TEST_F(PrefStoreTest, AnUnwritableFolderKeepsValuesInMemoryAndWarnsOnce) {
  WriteFile(dir / "blocker", "a file where the folder should be");
  LogCapture capture;
  PrefStore store(dir / "blocker" / "darkflock");
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  EXPECT_FALSE(store.LastWriteOk());
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_EQ(capture.CountLevel(LogLevel::Warning), 1);
}

TEST(PrefStoreDefaultDir, FollowsXdgDataHome) {
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string saved = old != nullptr ? old : "";
  ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(PrefStore::DefaultDataDir(), fs::path("/tmp/xdg-test/darkflock"));
  ::unsetenv("XDG_DATA_HOME");
  if (const char* home = std::getenv("HOME")) {
    EXPECT_EQ(PrefStore::DefaultDataDir(), fs::path(home) / ".local/share/darkflock");
  }
  if (old != nullptr) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST_F(SceneTest, HeadlessAppKeepsPreferencesInItsOwnFolder) {
  Prefs::SetInt("FirstRun", 1);
  EXPECT_TRUE(fs::exists(app.DataDir() / "prefs.json"));
  EXPECT_EQ(app.GetPrefs().GetInt("FirstRun"), 1);
}

}  // namespace
}  // namespace df::test
