#include "platform/base/PrefStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

namespace df {

namespace fs = std::filesystem;

namespace {
PrefStore::WriteHook g_WriteHook = nullptr;
PrefStore::ReadHook g_ReadHook = nullptr;
PrefStore::ChangeHook g_ChangeHook = nullptr;
// Damaged files kept beside the store: prefs.json.corrupt, then .corrupt.1 up to this number.
constexpr int kMaxCorruptCopies = 99;

// write may take fewer bytes than asked, so it is repeated from where it stopped. On false, errno
// still holds the reason for the caller.
bool WriteAll(int _fd, const std::string& _data) {
  size_t done = 0;
  while (done < _data.size()) {
    const ssize_t n = ::write(_fd, _data.data() + done, _data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// On POSIX systems a rename is sure to survive a power loss only once its directory is synced.
// This is best effort: a failure is ignored, as the new file is already in place.
void SyncDirectory(const fs::path& _dir) {
  const int fd = ::open(_dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

PrefStore::PrefStore(fs::path _dataDir) : m_File(std::move(_dataDir) / "prefs.json"), m_Saving(true) {
  m_HeldElsewhere = !TakeLock();
  Load();
  if (m_HeldElsewhere) {
    m_Saving = false;
    Log::Warning("The game is already running on the save in " + m_File.parent_path().string() +
                 " (another run holds " + m_File.filename().string() +
                 ".lock); this run plays without saving its progress.");
  }
}

PrefStore::~PrefStore() {
  if (m_LockFd >= 0) ::close(m_LockFd);  // closing the lock file lets the lock go
}

bool PrefStore::TakeLock() {
#ifdef __EMSCRIPTEN__
  return true;
#else
  std::error_code ec;
  fs::create_directories(m_File.parent_path(), ec);
  const fs::path lock = m_File.string() + ".lock";
  // Never follows a link and never waits on a FIFO put in the lock file's place.
  const int fd = ::open(lock.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) return true;  // no lock to be had (a read-only folder): a write fails there on its own
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    return error != EWOULDBLOCK;
  }
  m_LockFd = fd;
  // Holding the lock, no other writer is at work: a temporary file left here is a dead writer's.
  for (const fs::directory_entry& entry : fs::directory_iterator(m_File.parent_path(), ec)) {
    if (entry.path().filename().string().starts_with(m_File.filename().string() + ".tmp")) {
      ::unlink(entry.path().c_str());
    }
  }
  return true;
#endif
}

// A variable that is set but empty counts as unset. With neither one usable the folder is relative
// to the working directory.
fs::path PrefStore::DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return fs::path(xdg) / "darkflock";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return fs::path(home) / ".local" / "share" / "darkflock";
  }
  return fs::path("darkflock-data");
}

void PrefStore::SetWriteHook(WriteHook _hook) { g_WriteHook = _hook; }
void PrefStore::SetReadHook(ReadHook _hook) { g_ReadHook = _hook; }
void PrefStore::SetChangeHook(ChangeHook _hook) { g_ChangeHook = _hook; }

bool PrefStore::Parse(std::string_view _text, Values& _out, std::string& _problem) {
  // The last argument turns exceptions off; bad text comes back as a discarded value instead.
  const nlohmann::json doc = nlohmann::json::parse(_text, nullptr, false);
  if (doc.is_discarded()) {
    _problem = "it is not valid JSON";
    return false;
  }
  if (!doc.is_object()) {
    _problem = "it is not a JSON object";
    return false;
  }
  // Collected apart and moved to _out only at the end, so one bad entry rejects the file and
  // leaves _out as it was.
  Values values;
  for (const auto& [key, value] : doc.items()) {
    // 2147483647 is kept and 2147483648 is refused, rather than cut down to 32 bits. Fractions,
    // booleans, null and nested values are refused too.
    if (value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
        value.get<int64_t>() <= std::numeric_limits<int32_t>::max()) {
      values[key] = static_cast<int32_t>(value.get<int64_t>());
    } else if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else {
      _problem = "the value of \"" + key + "\" is neither a 32-bit integer nor a string";
      return false;
    }
  }
  _out = std::move(values);
  return true;
}

namespace {
std::string NotAPlainFile(const struct stat& _info) {
  return S_ISDIR(_info.st_mode) ? "it is a folder, not a file" : "it is not a plain file";
}
}  // namespace

void PrefStore::Load() {
  // What is in the file's place is looked at before it is opened (opening a device may do
  // something), and asked again of the open file, which cannot be swapped any more. The open does
  // not block, so a FIFO put there between the two cannot hang the start-up either.
  struct stat info {};
  int error = g_ReadHook != nullptr ? g_ReadHook(m_File) : 0;
  if (error == 0 && ::stat(m_File.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    KeepAndStopSaving(NotAPlainFile(info));
    return;
  }
  const int fd = error != 0 ? -1 : ::open(m_File.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (error == 0) error = errno;
    if (error == ENOENT || error == ENOTDIR) return;  // a fresh install (the folder comes on first write)
    KeepAndStopSaving("it cannot be opened: " + std::string(std::strerror(error)));
    return;
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    KeepAndStopSaving(NotAPlainFile(info));
    return;
  }
  std::string text;
  bool tooLarge = false;
  char chunk[16384];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      break;
    }
    if (n == 0) break;
    if (text.size() + static_cast<size_t>(n) > kMaxFileBytes) {
      tooLarge = true;
      break;
    }
    text.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  if (error != 0) {
    KeepAndStopSaving("it cannot be read: " + std::string(std::strerror(error)));
    return;
  }

  std::string problem;
  if (tooLarge) {
    problem = "it is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
  } else if (Parse(text, m_Values, problem)) {
    return;
  }
  if (m_HeldElsewhere) {
    m_Values.clear();  // the run that holds the save deals with its damaged file
    return;
  }
  MoveAside(problem);
}

void PrefStore::KeepAndStopSaving(const std::string& _problem) {
  m_Values.clear();
  // Without this the next setter would have Save rename a new file over the one being kept.
  m_Saving = false;
  Log::Warning("Preference file " + m_File.string() + " cannot be read (" + _problem +
               "); it is left untouched and the game runs without saving preferences.");
}

void PrefStore::MoveAside(const std::string& _problem) {
  m_Values.clear();
  fs::path aside;
  for (int n = 0; n <= kMaxCorruptCopies && aside.empty(); ++n) {
    const fs::path candidate = m_File.string() + ".corrupt" + (n == 0 ? "" : "." + std::to_string(n));
    std::error_code ec;
    // The link itself is examined, so even a dangling link counts as a taken name. A name whose
    // state cannot be determined is passed over as well.
    if (fs::symlink_status(candidate, ec).type() == fs::file_type::not_found) aside = candidate;
  }
  std::error_code ec;
  if (aside.empty()) {
    // With every name taken the move counts as failed, so no earlier copy is overwritten.
    ec = std::make_error_code(std::errc::file_exists);
  } else {
    fs::rename(m_File, aside, ec);
  }
  if (ec) {
    m_Saving = false;
    Log::Warning("Preference file " + m_File.string() + " is damaged (" + _problem + ") and could not be moved aside (" +
                 ec.message() + "); it is left untouched and the game runs without saving preferences.");
    return;
  }
  // The rename changed the folder too, so the hook runs here as it does after a save. Saving stays
  // on, and the next change writes a new file.
  if (g_ChangeHook != nullptr) g_ChangeHook(m_File);
  Log::Warning("Preference file " + m_File.string() + " is unreadable (" + _problem + "); it was kept as " +
               aside.string() + " and the game starts with fresh preferences.");
}

void PrefStore::Save() {
  if (!m_Saving) return;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : m_Values) {
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
      doc[key] = *i;
    } else {
      doc[key] = std::get<std::string>(value);
    }
  }
  // Indented for a person to read, compact when that would be larger than the reader takes.
  std::string text = doc.dump(2) + "\n";
  if (text.size() > kMaxFileBytes) text = doc.dump() + "\n";
  if (text.size() > kMaxFileBytes) {
    m_LastWriteOk = false;
    if (!m_WarnedWrite) {
      Log::Warning("Preferences could not be saved to " + m_File.string() + " (they would take " +
                   std::to_string(text.size()) + " bytes, more than the " + std::to_string(kMaxFileBytes >> 20) +
                   " MiB the game reads back); changes are kept until the game closes.");
      m_WarnedWrite = true;
    }
    return;
  }

  std::error_code ec;
  // A folder that cannot be made (a read-only mount) is the reason, not the file missing in it.
  fs::create_directories(m_File.parent_path(), ec);
  const std::error_code folderError = ec;
  bool ok = false;
  int error = 0;
  // The temporary file is this writer's own, created afresh under a new name, so no other
  // writer's file and no FIFO or link left in the folder is ever opened.
  std::string tempName = m_File.string() + ".tmp.XXXXXX";
  const int fd = ::mkostemp(tempName.data(), O_CLOEXEC);
  const fs::path temp = fd >= 0 ? fs::path(tempName) : fs::path();
  if (fd >= 0) {
    ok = ::fchmod(fd, 0644) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    if (!ok) error = errno;
    if (::close(fd) != 0 && ok) {
      ok = false;
      error = errno;
    }
  } else {
    error = errno;
  }
  if (ok && g_WriteHook != nullptr) g_WriteHook(temp);
  if (ok && ::rename(temp.c_str(), m_File.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (ok) SyncDirectory(m_File.parent_path());
  if (ok && g_ChangeHook != nullptr) g_ChangeHook(m_File);

  m_LastWriteOk = ok;
  if (!ok) {
    if (!temp.empty()) fs::remove(temp, ec);
    if (!m_WarnedWrite) {
      const std::string reason = folderError ? "its folder cannot be made: " + folderError.message()
                                             : std::string(std::strerror(error));
      Log::Warning("Preferences could not be saved to " + m_File.string() + " (" + reason +
                   "); changes are kept until the game closes.");
      m_WarnedWrite = true;
    }
  }
}

int PrefStore::GetInt(const std::string& _key, int _default) const {
  const auto it = m_Values.find(_key);
  if (it == m_Values.end()) return _default;
  // A string stored under the key is not converted; the caller gets the default.
  const int32_t* i = std::get_if<int32_t>(&it->second);
  return i != nullptr ? *i : _default;
}

void PrefStore::SetInt(const std::string& _key, int _value) {
  // Memory is changed first, so the new value can be read back even if the save fails.
  m_Values[_key] = static_cast<int32_t>(_value);
  Save();
}

std::string PrefStore::GetString(const std::string& _key, const std::string& _default) const {
  const auto it = m_Values.find(_key);
  if (it == m_Values.end()) return _default;
  const std::string* s = std::get_if<std::string>(&it->second);
  return s != nullptr ? *s : _default;
}

void PrefStore::SetString(const std::string& _key, const std::string& _value) {
  m_Values[_key] = _value;
  Save();
}

bool PrefStore::HasKey(const std::string& _key) const { return m_Values.count(_key) != 0; }

void PrefStore::DeleteKey(const std::string& _key) {
  // Deleting an absent key writes nothing.
  if (m_Values.erase(_key) != 0) Save();
}

void PrefStore::DeleteAll() {
  m_Values.clear();
  Save();
}

namespace {
PrefStore* g_Installed = nullptr;
}

PrefStore& Prefs::Store() {
  // Serves callers while no store is installed. It lives until the program ends, and its values
  // are not carried over to a store installed later.
  static PrefStore memory;
  return g_Installed != nullptr ? *g_Installed : memory;
}

// Only the pointer is kept, so the caller must keep the store alive until another one, or nullptr,
// is installed.
void Prefs::Install(PrefStore* _store) { g_Installed = _store; }

}  // namespace df
