#include "platform/base/PrefStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/base/Log.h"

namespace df {

namespace fs = std::filesystem;

namespace {
PrefStore::WriteHook g_WriteHook = nullptr;
PrefStore::ChangeHook g_ChangeHook = nullptr;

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

void SyncDirectory(const fs::path& _dir) {
  const int fd = ::open(_dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

PrefStore::PrefStore(fs::path _dataDir) : m_File(std::move(_dataDir) / "prefs.json") { Load(); }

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

void PrefStore::SetChangeHook(ChangeHook _hook) { g_ChangeHook = _hook; }

void PrefStore::Load() {
  std::error_code ec;
  if (!fs::exists(m_File, ec)) return;  // a fresh install

  std::string problem;
  {
    std::ifstream in(m_File, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (!in.good() && !in.eof()) {
      problem = "it cannot be read";
    } else {
      const nlohmann::json doc = nlohmann::json::parse(buffer.str(), nullptr, false);
      if (doc.is_discarded()) {
        problem = "it is not valid JSON";
      } else if (!doc.is_object()) {
        problem = "it is not a JSON object";
      } else {
        for (const auto& [key, value] : doc.items()) {
          if (value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
              value.get<int64_t>() <= std::numeric_limits<int32_t>::max()) {
            m_Values[key] = static_cast<int32_t>(value.get<int64_t>());
          } else if (value.is_string()) {
            m_Values[key] = value.get<std::string>();
          } else {
            problem = "the value of \"" + key + "\" is neither a 32-bit integer nor a string";
            break;
          }
        }
      }
    }
  }
  if (problem.empty()) return;

  m_Values.clear();
  const fs::path aside = fs::path(m_File.string() + ".corrupt");
  fs::rename(m_File, aside, ec);
  if (!ec && g_ChangeHook != nullptr) g_ChangeHook(m_File);
  Log::Warning("Preference file " + m_File.string() + " is unreadable (" + problem + "); it was kept as " +
               aside.string() + " and the game starts with fresh preferences.");
}

void PrefStore::Save() {
  if (m_File.empty()) return;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : m_Values) {
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
      doc[key] = *i;
    } else {
      doc[key] = std::get<std::string>(value);
    }
  }
  const std::string text = doc.dump(2) + "\n";
  const fs::path temp = fs::path(m_File.string() + ".tmp");

  std::error_code ec;
  fs::create_directories(m_File.parent_path(), ec);
  bool ok = false;
  int error = 0;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    ok = WriteAll(fd, text) && ::fsync(fd) == 0;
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
    fs::remove(temp, ec);
    if (!m_WarnedWrite) {
      Log::Warning("Preferences could not be saved to " + m_File.string() + " (" + std::strerror(error) +
                   "); changes are kept until the game closes.");
      m_WarnedWrite = true;
    }
  }
}

int PrefStore::GetInt(const std::string& _key, int _default) const {
  const auto it = m_Values.find(_key);
  if (it == m_Values.end()) return _default;
  const int32_t* i = std::get_if<int32_t>(&it->second);
  return i != nullptr ? *i : _default;
}

void PrefStore::SetInt(const std::string& _key, int _value) {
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
  static PrefStore memory;
  return g_Installed != nullptr ? *g_Installed : memory;
}

void Prefs::Install(PrefStore* _store) { g_Installed = _store; }

}  // namespace df
