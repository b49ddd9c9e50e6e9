#pragma once
// The preference store: the player's persistent integers and strings by key (medals, stage
// counters, language, mute choices). It is the only state the game keeps between runs.
//
// File: <data dir>/prefs.json, one JSON object of key → integer or string. Every set writes
// through: a temporary file is written and flushed to disk, then renamed over the old file, so a
// crash at any moment leaves the old or the new file whole. A missing file is a fresh install;
// an unreadable one is moved aside to prefs.json.corrupt, reported in one warning line, and the
// store starts empty.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace df {

class PrefStore {
 public:
  /// A store in memory only (nothing is written).
  PrefStore() = default;
  /// A store backed by <_dataDir>/prefs.json, loaded now. The folder is created on first write.
  explicit PrefStore(std::filesystem::path _dataDir);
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

  /// $XDG_DATA_HOME/darkflock, else ~/.local/share/darkflock, else ./darkflock-data.
  static std::filesystem::path DefaultDataDir();

  /// Called between writing the temporary file and renaming it (tests simulate crashes here).
  using WriteHook = void (*)(const std::filesystem::path& _tempFile);
  static void SetWriteHook(WriteHook _hook);
  /// Called each time the file changed on disk: a save renamed into place, or an unreadable
  /// file moved aside. The browser build copies the folder into the browser's storage here, so
  /// a closed tab loses nothing that was set.
  using ChangeHook = void (*)(const std::filesystem::path& _file);
  static void SetChangeHook(ChangeHook _hook);

 private:
  void Load();
  void Save();

  std::map<std::string, std::variant<int32_t, std::string>> m_Values;
  std::filesystem::path m_File;
  bool m_LastWriteOk = true;
  bool m_WarnedWrite = false;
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
