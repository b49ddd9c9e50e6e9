#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/PrefStore.h"
#include "support/SceneTest.h"

namespace df::test {
namespace {

namespace fs = std::filesystem;

// Replaces any earlier content. Binary mode keeps the bytes exact, and the stream closes on
// return, so a store opened next sees the whole text.
void WriteFile(const fs::path& _p, const std::string& _text) {
  std::ofstream out(_p, std::ios::binary);
  out << _text;
}

// Gives an empty string for a file that cannot be opened as well as for an empty one.
std::string ReadFile(const fs::path& _p) {
  std::ifstream in(_p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/// The temporary files of writers left in _dir.
std::vector<std::string> TemporaryFiles(const fs::path& _dir) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(_dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("prefs.json.tmp")) names.push_back(name);
  }
  return names;
}

class PrefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "darkflock-prefs-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so it needs the string's own buffer,
    // and the folder name is read back from it.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  // The hooks are static and outlive a store, so one left set would act on the stores of later
  // tests.
  void TearDown() override {
    PrefStore::SetWriteHook(nullptr);
    PrefStore::SetReadHook(nullptr);
    PrefStore::SetChangeHook(nullptr);
    fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_F(PrefStoreTest, ValuesSurviveARestart) {
  {
    // The block destroys this store before the next one opens. The key set twice must come back
    // with its later value, and the deleted key must not come back at all.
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
  // Each temporary store lives for one statement, so the text has to pass through the file.
  // Quotes, backslashes, line breaks and bytes outside ASCII are the ones that JSON writing and
  // parsing could change.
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
  EXPECT_EQ(TemporaryFiles(dir).size(), 1u);
  // The next run holds the save alone: the dead writer's temporary file goes.
  EXPECT_EQ(PrefStore(dir).GetInt("W1S4", -1), 2);
  EXPECT_TRUE(TemporaryFiles(dir).empty());
}

TEST_F(PrefStoreTest, ATruncatedTemporaryFileIsIgnoredAndReplaced) {
  PrefStore(dir).SetInt("CC_1.1", 3);
  WriteFile(dir / "prefs.json.tmp", "{\"CC_1.1\": 4, \"FT");
  WriteFile(dir / "prefs.json.tmp.a1B2c3", "{\"CC_1.1\": 5");
  PrefStore store(dir);
  EXPECT_EQ(store.GetInt("CC_1.1"), 3);
  store.SetInt("FTC_1.1", 1);
  EXPECT_TRUE(TemporaryFiles(dir).empty());
  EXPECT_EQ(PrefStore(dir).GetInt("CC_1.1"), 3);
}

// Two runs of the game on one save (the same --data-dir): the second reads the progress, says
// that the game is already running there and never writes, so the first run's later saves lose
// nothing of either. Once the first run is over, the save is free again.
TEST_F(PrefStoreTest, ASecondRunOnTheSameSaveReadsButNeverWrites) {
  int ready[2];
  int done[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(done), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The first run: it stores a medal, waits while the second one plays, then stores another
    // (or ends, should the test end first).
    ::close(ready[0]);
    ::close(done[1]);
    PrefStore first(dir);
    first.SetInt("W0S0", 0);
    char byte = 1;
    if (::write(ready[1], &byte, 1) != 1 || ::read(done[0], &byte, 1) != 1) ::_exit(2);
    first.SetInt("W0S1", 1);
    ::_exit(first.LastWriteOk() && !first.HeldElsewhere() ? 0 : 1);
  }
  ::close(ready[1]);
  ::close(done[0]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  {
    LogCapture capture;
    PrefStore second(dir);
    EXPECT_TRUE(second.HeldElsewhere());
    EXPECT_FALSE(second.Saving());
    EXPECT_EQ(second.GetInt("W0S0", -1), 0);
    EXPECT_EQ(capture.Lines().size(), 1u);
    const std::string line = capture.Lines().empty() ? "" : capture.Lines()[0].text;
    EXPECT_EQ(capture.CountLevel(LogLevel::Warning), 1);
    EXPECT_NE(line.find("already running on the save in " + dir.string()), std::string::npos) << line;
    EXPECT_NE(line.find("without saving"), std::string::npos) << line;
    second.SetInt("W1S2", 0);
    EXPECT_EQ(second.GetInt("W1S2", -1), 0);  // kept in memory for this run
    EXPECT_EQ(ReadFile(dir / "prefs.json").find("W1S2"), std::string::npos);
  }
  EXPECT_EQ(::write(done[1], &byte, 1), 1);
  ::close(ready[0]);
  ::close(done[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  LogCapture capture;
  PrefStore next(dir);
  EXPECT_FALSE(next.HeldElsewhere());
  EXPECT_TRUE(capture.Lines().empty());
  EXPECT_EQ(next.GetInt("W0S0", -1), 0);
  EXPECT_EQ(next.GetInt("W0S1", -1), 1);
  next.SetInt("W1S2", 0);
  EXPECT_TRUE(next.LastWriteOk());
}

// The reader takes at most kMaxFileBytes: a save whose indented form would be larger is written
// compact, and one that does not fit even so is not written at all (the file stays as it was).
TEST_F(PrefStoreTest, AFileIsNeverWrittenLargerThanTheReaderTakes) {
  // Sixty thousand texts: about 4.08 MB compact, 4.32 MB indented.
  const std::string text(52, 'x');
  std::string compact = "{";
  for (int i = 0; i < 60000; ++i) {
    char key[32];
    std::snprintf(key, sizeof key, "%s\"key_%06d\":", i == 0 ? "" : ",", i);
    compact += key;
    compact += "\"" + text + "\"";
  }
  compact += "}";
  ASSERT_LT(compact.size(), PrefStore::kMaxFileBytes);
  WriteFile(dir / "prefs.json", compact);
  {
    PrefStore store(dir);
    ASSERT_EQ(store.GetString("key_059999"), text);
    store.SetInt("key_000000", 2);
    EXPECT_TRUE(store.LastWriteOk());
  }
  EXPECT_LE(fs::file_size(dir / "prefs.json"), PrefStore::kMaxFileBytes);
  const std::string written = ReadFile(dir / "prefs.json");
  {
    LogCapture capture;
    PrefStore store(dir);
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(store.GetInt("key_000000"), 2);
    EXPECT_EQ(store.GetString("key_059999"), text);
    // Half a megabyte more cannot be written in any form.
    store.SetString("big", std::string(512 * 1024, 'x'));
    EXPECT_FALSE(store.LastWriteOk());
    EXPECT_EQ(store.GetString("big").size(), 512u * 1024u);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("could not be saved"), std::string::npos) << capture.Lines()[0].text;
    EXPECT_NE(capture.Lines()[0].text.find("4 MiB"), std::string::npos) << capture.Lines()[0].text;
  }
  EXPECT_EQ(ReadFile(dir / "prefs.json"), written);
  EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt"));
  EXPECT_TRUE(TemporaryFiles(dir).empty());
}

// The order of the cases matters: the first takes the plain .corrupt name, and each later one
// finds the earlier names in use and gets the next number, .1 to .4.
TEST_F(PrefStoreTest, CorruptFileIsKeptAsideWithOneWarning) {
  // Each damaged file goes to the first free name, so every one of them is still there at the end.
  const std::vector<std::pair<std::string, std::string>> kinds = {
      {"{\"W0S0\": 1,", "prefs.json.corrupt"},      {"[1, 2, 3]", "prefs.json.corrupt.1"},
      {"{\"W0S0\": 1.5}", "prefs.json.corrupt.2"},  {"{\"W0S0\": [1]}", "prefs.json.corrupt.3"},
      {"\x01\x02garbage", "prefs.json.corrupt.4"},
  };
  for (const auto& [text, keptName] : kinds) {
    SCOPED_TRACE(keptName);
    WriteFile(dir / "prefs.json", text);
    // The warning comes from the store's constructor, so the capture has to exist before the
    // store.
    LogCapture capture;
    PrefStore store(dir);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
    EXPECT_NE(capture.Lines()[0].text.find((dir / keptName).string()), std::string::npos) << capture.Lines()[0].text;
    EXPECT_FALSE(store.HasKey("W0S0"));
    EXPECT_FALSE(fs::exists(dir / "prefs.json"));
    EXPECT_EQ(ReadFile(dir / keptName), text);
    // The next write makes a good file again.
    store.SetInt("W0S0", 0);
    EXPECT_EQ(PrefStore(dir).GetInt("W0S0", -1), 0);
  }
  for (const auto& [text, keptName] : kinds) EXPECT_EQ(ReadFile(dir / keptName), text) << keptName;
}

TEST_F(PrefStoreTest, ADamagedFileWithNowhereToGoIsLeftAlone) {
  WriteFile(dir / "prefs.json.corrupt", "old");
  // With the plain name this takes all 100 names the store may try. It must give up there and not
  // go on to .100.
  for (int n = 1; n <= 99; ++n) WriteFile(dir / ("prefs.json.corrupt." + std::to_string(n)), "old");
  WriteFile(dir / "prefs.json", "{\"W0S0\": ");
  LogCapture capture;
  PrefStore store(dir);
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_NE(capture.Lines()[0].text.find("left untouched"), std::string::npos) << capture.Lines()[0].text;
  // With no place to keep the damaged file, saving would destroy it. The store therefore turns
  // saving off, and the value set next lives in memory only.
  EXPECT_FALSE(store.Saving());
  store.SetInt("W0S0", 2);
  EXPECT_EQ(store.GetInt("W0S0"), 2);
  EXPECT_EQ(ReadFile(dir / "prefs.json"), "{\"W0S0\": ");
  EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt.100"));
}

// What a file the game may not read must come to: the file exactly as it was, one warning that
// says so, and a game that plays on with its preferences in memory only.
void ExpectKeptAndNotSaved(const fs::path& _dir, const std::string& _before, const std::string& _reason) {
  LogCapture capture;
  PrefStore store(_dir);
  ASSERT_EQ(capture.Lines().size(), 1u);
  const std::string& line = capture.Lines()[0].text;
  EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
  EXPECT_NE(line.find((_dir / "prefs.json").string()), std::string::npos) << line;
  EXPECT_NE(line.find(_reason), std::string::npos) << line;
  EXPECT_NE(line.find("left untouched and the game runs without saving"), std::string::npos) << line;
  EXPECT_FALSE(store.Saving());
  store.SetInt("W0S0", 2);
  store.SetString("SelectedLang", "fr");
  EXPECT_EQ(store.GetInt("W0S0"), 2);
  EXPECT_EQ(store.GetString("SelectedLang"), "fr");
  EXPECT_TRUE(store.LastWriteOk());
  EXPECT_EQ(capture.Lines().size(), 1u);
  EXPECT_TRUE(TemporaryFiles(_dir).empty());
  EXPECT_FALSE(fs::exists(_dir / "prefs.json.corrupt"));
  if (!_before.empty()) {
    EXPECT_EQ(ReadFile(_dir / "prefs.json"), _before);
  }
}

// Valid content, so a refusal can only come from the reading. Its values differ from the 2 and
// "fr" set by ExpectKeptAndNotSaved, so a save that happened after all would change the bytes.
constexpr const char* kSaved = "{\"W0S0\": 1, \"SelectedLang\": \"es\"}";

TEST_F(PrefStoreTest, AFileThatCannotBeOpenedIsLeftUntouched) {
  WriteFile(dir / "prefs.json", kSaved);
  // The open failing for lack of permission, simulated (root reads any file): the same path as a
  // real refusal, which the next test takes when it does not run as root.
  PrefStore::SetReadHook([](const fs::path&) { return EACCES; });
  ExpectKeptAndNotSaved(dir, kSaved, "Permission denied");
  // The hook's result is taken as the error number of the open, and the warning carries the
  // system's text for it.
  PrefStore::SetReadHook([](const fs::path&) { return EIO; });
  ExpectKeptAndNotSaved(dir, kSaved, "Input/output error");
  PrefStore::SetReadHook(nullptr);
  // With the hook gone the same file loads again, and its value is still the saved 1.
  EXPECT_EQ(PrefStore(dir).GetInt("W0S0", -1), 1);
}

TEST_F(PrefStoreTest, AFileThePlayerMayNotReadIsLeftUntouched) {
  if (::geteuid() == 0) GTEST_SKIP() << "running as root, whom permission bits do not stop from reading";
  const std::string saved = kSaved;
  WriteFile(dir / "prefs.json", saved);
  fs::permissions(dir / "prefs.json", fs::perms::none);
  // The test may not read the file either, so its content is compared only after the permission is
  // given back.
  ExpectKeptAndNotSaved(dir, "", "Permission denied");
  fs::permissions(dir / "prefs.json", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadFile(dir / "prefs.json"), saved);
}

// Runs _body in a child process; false when it has not finished within five seconds.
bool FinishesInTime(void (*_body)(const fs::path&), const fs::path& _dir) {
  const pid_t child = fork();
  if (child == 0) {
    // The child leaves through _exit right after the body, so it never returns into the test
    // runner and reports nothing a second time.
    _body(_dir);
    ::_exit(0);
  }
  // 500 polls with 10,000 microseconds between them make the five seconds. WNOHANG lets waitpid
  // return at once while the child still runs.
  for (int i = 0; i < 500; ++i) {
    int status = 0;
    // A child that ended by a signal or with a nonzero code counts as not finished, even when it
    // was quick.
    if (::waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    ::usleep(10000);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  return false;
}

TEST_F(PrefStoreTest, APathThatIsNoPlainFileIsRefusedWithoutWaiting) {
  struct Case {
    const char* what;
    void (*make)(const fs::path& _file);
    const char* reason;
    fs::file_type type;
  };
  // Each of these can trap a plain open and read: a FIFO waits for a writer, and /dev/zero never
  // comes to an end.
  const Case cases[] = {
      {"a FIFO", [](const fs::path& _f) { ASSERT_EQ(::mkfifo(_f.c_str(), 0644), 0); }, "not a plain file",
       fs::file_type::fifo},
      // Root may not read a folder as a file either.
      {"a folder", [](const fs::path& _f) { fs::create_directory(_f); }, "it is a folder", fs::file_type::directory},
      {"a link to a device", [](const fs::path& _f) { fs::create_symlink("/dev/zero", _f); }, "not a plain file",
       fs::file_type::character},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one path. For the link this removes the link itself and not the device
    // behind it.
    fs::remove_all(dir / "prefs.json");
    c.make(dir / "prefs.json");
    EXPECT_TRUE(FinishesInTime([](const fs::path& _d) { PrefStore store(_d); }, dir));
    ExpectKeptAndNotSaved(dir, "", c.reason);
    // The status follows links, so the third case reports the character device the link points to.
    EXPECT_EQ(fs::status(dir / "prefs.json").type(), c.type);
  }
}

TEST_F(PrefStoreTest, AFifoInPlaceOfTheTemporaryFileDoesNotStopAWrite) {
  ASSERT_EQ(::mkfifo((dir / "prefs.json.tmp").c_str(), 0644), 0);
  EXPECT_TRUE(FinishesInTime([](const fs::path& _d) { PrefStore(_d).SetInt("W0S0", 1); }, dir));
  PrefStore store(dir);
  store.SetInt("W0S0", 3);
  EXPECT_TRUE(store.LastWriteOk());
  EXPECT_EQ(PrefStore(dir).GetInt("W0S0"), 3);
  EXPECT_TRUE(TemporaryFiles(dir).empty());
}

// The change hook (the browser build's sync to its storage) sees every change once, when the
// file on disk is whole: after each save, after a damaged file is moved aside, never for a
// failed write.
std::vector<std::string> g_Changes;

TEST_F(PrefStoreTest, TheChangeHookSeesEachChangeOnceTheFileIsWhole) {
  // The list is global because the hook captures nothing, so it has to be emptied before the test
  // counts on it.
  g_Changes.clear();
  PrefStore::SetChangeHook([](const fs::path& _file) {
    // The file is read at the moment of the call, which shows its state as a listener would find
    // it. A missing file is recorded as an empty string.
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
  // The three are the move aside, the save of the number and the save of the text.
  ASSERT_EQ(g_Changes.size(), 3u);
  EXPECT_NE(g_Changes[1].find("\"W0S0\": 2"), std::string::npos);
  EXPECT_NE(g_Changes[2].find("\"SelectedLang\": \"fr\""), std::string::npos);

  WriteFile(dir / "blocker", "a file where the folder should be");
  LogCapture capture;
  // The parent of this folder is a plain file, so the folder cannot be created, the write fails
  // and the count stays at three.
  PrefStore(dir / "blocker" / "darkflock").SetInt("a", 1);
  EXPECT_EQ(g_Changes.size(), 3u);
}

TEST_F(PrefStoreTest, AnUnwritableFolderKeepsValuesInMemoryAndWarnsOnce) {
  WriteFile(dir / "blocker", "a file where the folder should be");
  LogCapture capture;
  PrefStore store(dir / "blocker" / "darkflock");
  // Both writes fail, but only the first one warns; the values are still answered from memory.
  store.SetInt("a", 1);
  store.SetInt("b", 2);
  EXPECT_FALSE(store.LastWriteOk());
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_EQ(capture.CountLevel(LogLevel::Warning), 1);
}

// A save folder that cannot be made (a file in its way; /sys, where no folder may be made, as a
// read-only mount would refuse one) is named as the reason, not as a file missing in it.
TEST_F(PrefStoreTest, AFolderThatCannotBeMadeIsTheReasonGiven) {
  WriteFile(dir / "blocker", "a file where the folder should be");
  for (const fs::path& folder : {dir / "blocker" / "darkflock", fs::path("/sys/darkflock-no-such-folder/darkflock")}) {
    SCOPED_TRACE(folder.string());
    LogCapture capture;
    PrefStore store(folder);
    store.SetInt("W0S0", 1);
    EXPECT_FALSE(store.LastWriteOk());
    ASSERT_EQ(capture.Lines().size(), 1u);
    const std::string& line = capture.Lines()[0].text;
    EXPECT_NE(line.find("(its folder cannot be made: "), std::string::npos) << line;
    EXPECT_EQ(line.find("No such file or directory"), std::string::npos) << line;
  }
}

TEST(PrefStoreDefaultDir, FollowsXdgDataHome) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied because the text getenv points to may change once the variable is set again. Afterwards
  // the old pointer is only compared with null.
  const std::string saved = old != nullptr ? old : "";
  ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(PrefStore::DefaultDataDir(), fs::path("/tmp/xdg-test/darkflock"));
  ::unsetenv("XDG_DATA_HOME");
  if (const char* home = std::getenv("HOME")) {
    EXPECT_EQ(PrefStore::DefaultDataDir(), fs::path(home) / ".local/share/darkflock");
  }
  // A variable that was not set before needs no restoring, since it was unset above.
  if (old != nullptr) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

// The static Prefs calls must reach the store of the running app, in the app's own data folder,
// and not the player's real preferences.
TEST_F(SceneTest, HeadlessAppKeepsPreferencesInItsOwnFolder) {
  Prefs::SetInt("FirstRun", 1);
  EXPECT_TRUE(fs::exists(app.DataDir() / "prefs.json"));
  EXPECT_EQ(app.GetPrefs().GetInt("FirstRun"), 1);
}

}  // namespace
}  // namespace df::test
