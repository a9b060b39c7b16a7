/*
 * Makes a randomly named folder in the system temp directory and makes it the working directory
 * for the object's lifetime.
 */
#include "support/temp_folder.h"

#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace trompezula {

TempFolder::TempFolder() : previous_(std::filesystem::current_path()) {
  std::random_device random;
  do {
    std::string name = "trompezula-test-";
    name += std::to_string(random());
    path_ = std::filesystem::temp_directory_path() / name;
  } while (!std::filesystem::create_directory(path_));
  std::filesystem::current_path(path_);
}

TempFolder::~TempFolder() {
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  // The error-code overload reports failures without throwing from the destructor.
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const char* name, std::string_view content) const {
  std::ofstream(path_ / name, std::ios::binary | std::ios::trunc) << content;
}

std::string TempFolder::Read(const char* name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace trompezula
