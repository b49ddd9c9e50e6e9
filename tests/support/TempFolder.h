#pragma once
// A folder of its own for one test run: created fresh (unique per process and test), removed
// with the object, so tests that write files never meet another run's files.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace df::test {

class TempFolder {
 public:
  explicit TempFolder(const std::string& _prefix = "darkflock-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (_prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) != nullptr) m_Path = pattern;
    EXPECT_FALSE(m_Path.empty()) << "cannot create a temporary folder from " << pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return m_Path; }

 private:
  std::filesystem::path m_Path;
};

}  // namespace df::test
