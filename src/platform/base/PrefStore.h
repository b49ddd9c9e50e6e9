#pragma once
// The preference store: the player's persistent integers and strings by key (medals, stage
// counters, language, mute choices). It is the only state the game keeps between runs.
//
// File: <data dir>/prefs.json, one JSON object of key → integer or string. Every set writes
// through: a temporary file of the writer's own (prefs.json.tmp.XXXXXX) is written and flushed to
// disk, then renamed over the old file, so a crash at any moment leaves the old or the new file
// whole. A missing file is a fresh install. A file is never written larger than the reader takes
// (kMaxFileBytes): it is written compact when the indented form would be too large, and not at
// all, with one warning, when even that is.
//
// One run at a time saves into a folder: the store holds an advisory lock (flock) on
// <data dir>/prefs.json.lock from its creation to its end. A second store on a folder whose lock
// is held — the game already running on that save — reads the file, says so in one warning and
// never writes (Saving() is false), so neither run loses the other's progress. Holding the lock,
// the store removes the temporary files of writers that died before their rename. The browser
// build has no lock: each page has its own copy of the folder.
//
// A file that was read whole but is not a preference file (not JSON, not an object, a value that
// is neither a 32-bit integer nor a string) is damaged: it is moved aside, reported in one warning
// line, and the store starts empty. The first damaged file is kept as prefs.json.corrupt, later
// ones as prefs.json.corrupt.1, .2, ... (the first free number, up to 99), so no damaged file
// ever replaces another.
//
// A file the game cannot read — no permission, an input/output error, a path that is a folder, a
// FIFO or a device rather than a plain file — may still hold the player's progress: it is left
// exactly as it is, reported in one warning line, and the store keeps its values in memory only
// and never writes the file (Saving() is false). So is a damaged file that cannot be moved aside.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace df {

class PrefStore {
 public:
  /// A store in memory only (nothing is written).
  PrefStore() = default;
  /// A store backed by <_dataDir>/prefs.json, loaded now. The folder is created on first write.
  explicit PrefStore(std::filesystem::path _dataDir);
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  int GetInt(const std::string& _key, int _default = 0) const;
  void SetInt(const std::string& _key, int _value);
  std::string GetString(const std::string& _key, const std::string& _default = "") const;
  void SetString(const std::string& _key, const std::string& _value);
  bool HasKey(const std::string& _key) const;
  void DeleteKey(const std::string& _key);
  void DeleteAll();

  /// The file behind the store; empty for a store in memory.
  const std::filesystem::path& File() const { return m_File; }
  /// False after a write failed (the values are still kept in memory).
  bool LastWriteOk() const { return m_LastWriteOk; }
  /// False when the file could not be read and is kept as it was: the values then live in memory
  /// only and nothing is written. Always false for a store in memory.
  bool Saving() const { return m_Saving; }
  /// True when another store (another run of the game) holds the folder's lock: this one reads
  /// the file but never writes it.
  bool HeldElsewhere() const { return m_HeldElsewhere; }

  using Values = std::map<std::string, std::variant<int32_t, std::string>>;
  /// Every value held, by key (a replay's recording keeps the save it started on).
  const Values& AllValues() const { return m_Values; }
  /// Reads the text of a preference file. On success _out holds its values and the answer is
  /// true; otherwise _problem says what is wrong (it goes into the warning) and _out is left
  /// alone.
  static bool Parse(std::string_view _text, Values& _out, std::string& _problem);
  /// Largest preference file read; a larger one is taken as damaged (the game writes a few KiB).
  static constexpr size_t kMaxFileBytes = 4u << 20;

  /// $XDG_DATA_HOME/darkflock, else ~/.local/share/darkflock, else ./darkflock-data.
  static std::filesystem::path DefaultDataDir();

  /// Called between writing the temporary file and renaming it (tests simulate crashes here).
  using WriteHook = void (*)(const std::filesystem::path& _tempFile);
  static void SetWriteHook(WriteHook _hook);
  /// Called before the file is opened for reading; a non-zero answer is taken as the errno of a
  /// failed open (tests simulate a file the player may not read: root may read any file).
  using ReadHook = int (*)(const std::filesystem::path& _file);
  static void SetReadHook(ReadHook _hook);
  /// Called each time the file changed on disk: a save renamed into place, or an unreadable
  /// file moved aside. The browser build copies the folder into the browser's storage here, so
  /// a closed tab loses nothing that was set.
  using ChangeHook = void (*)(const std::filesystem::path& _file);
  static void SetChangeHook(ChangeHook _hook);

 private:
  /// Takes the folder's lock (creating the folder); false when another store holds it.
  bool TakeLock();
  void Load();
  /// Leaves the file as it is and stops saving, with one warning naming _problem.
  void KeepAndStopSaving(const std::string& _problem);
  /// Moves a damaged file aside to the first free prefs.json.corrupt[.N], with one warning.
  void MoveAside(const std::string& _problem);
  void Save();

  Values m_Values;
  std::filesystem::path m_File;
  bool m_Saving = false;
  bool m_LastWriteOk = true;
  bool m_WarnedWrite = false;
  bool m_HeldElsewhere = false;
  int m_LockFd = -1;
};

/// The app's preference store, reached from anywhere in the game. Before an app installs one it
/// is an empty store in memory.
class Prefs {
 public:
  static int GetInt(const std::string& _key, int _default = 0) { return Store().GetInt(_key, _default); }
  static void SetInt(const std::string& _key, int _value) { Store().SetInt(_key, _value); }
  static std::string GetString(const std::string& _key, const std::string& _default = "") {
    return Store().GetString(_key, _default);
  }
  static void SetString(const std::string& _key, const std::string& _value) { Store().SetString(_key, _value); }
  static bool HasKey(const std::string& _key) { return Store().HasKey(_key); }
  static void DeleteKey(const std::string& _key) { Store().DeleteKey(_key); }

  static PrefStore& Store();
  /// Installs the app's store (nullptr: back to the empty store in memory).
  static void Install(PrefStore* _store);
};

}  // namespace df
