// @file temp_folder.h
// A fresh, empty working folder for one test, so the options file a game writes there meets no
// other test's; the old working folder comes back, and the new one goes, at the end.
#pragma once

#include <filesystem>
#include <string_view>

namespace trompezula {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // Writes `content` to the file `name` in the folder, replacing it.
  void Write(const char* name, std::string_view content) const;
  // The whole content of the file `name` in the folder; empty when there is none.
  std::string Read(const char* name) const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace trompezula
