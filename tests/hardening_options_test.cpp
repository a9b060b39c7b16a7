// The options file "OPC" against what an outsider does to it: a file that exists but cannot be
// read, leftovers of a save that was killed, permission bits a player set, a file far too long,
// and hand edits.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/opciones_archivo.h"
#include "shell/opciones_texto.h"
#include "support/temp_folder.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

namespace trompezula {
namespace {

using namespace std::string_view_literals;
namespace fs = std::filesystem;

constexpr ValoresOpciones kGuardados = {3, 2, 1, 0};

std::ptrdiff_t Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Ways in which "OPC" exists but cannot be read. Each makes it, or says why it cannot here.
struct Unreadable {
  const char* name;
  std::string (*make)();  // empty when made; otherwise why the case cannot be made here
};

std::string Link(const char* target) {
  std::error_code error;
  fs::create_symlink(target, "OPC", error);
  return error ? "no symbolic links here: " + error.message() : "";
}

const Unreadable kUnreadable[] = {
    {"a folder", [] { return fs::create_directory("OPC") ? std::string() : "no folder made"; }},
    // Root reads a file whatever its permission bits; reading this one fails for everybody.
    {"a read error", [] { return fs::exists("/proc/self/mem") ? Link("/proc/self/mem") : "no /proc here"; }},
    {"a link to itself", [] { return Link("OPC"); }},
#if !defined(_WIN32)
    {"a named pipe", [] { return mkfifo("OPC", 0600) == 0 ? std::string() : "no named pipes here"; }},
#endif
};

TEST(OptionsFileUnreadable, StartsOnFirstRunValuesAndKeepsTheFileWithOneLineEach) {
  for (const Unreadable& kind : kUnreadable) {
    SCOPED_TRACE(kind.name);
    TempFolder folder;
    if (const std::string why = kind.make(); !why.empty()) {
      std::cout << "skipped " << kind.name << ": " << why << '\n';
      continue;
    }
    const fs::file_type type = fs::symlink_status("OPC").type();
    const fs::path target = type == fs::file_type::symlink ? fs::read_symlink("OPC") : fs::path();

    ArchivoDeOpciones archivo;
    testing::internal::CaptureStderr();
    EXPECT_EQ(archivo.Leer(), kOpcionesIniciales);
    const std::string read = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(read), 1) << read;
    EXPECT_NE(read.find("could not be read"), std::string::npos) << read;

    for (const char* close : {"first close", "second close"}) {
      testing::internal::CaptureStderr();
      archivo.Guardar(kGuardados);
      const std::string saved = testing::internal::GetCapturedStderr();
      EXPECT_EQ(Lines(saved), close == "first close"sv ? 1 : 0) << close << ": " << saved;
      EXPECT_EQ(fs::symlink_status("OPC").type(), type) << close;
      if (type == fs::file_type::symlink) {
        EXPECT_EQ(fs::read_symlink("OPC"), target) << close;
      }
      EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"OPC"}) << close;
    }
  }
}

TEST(OptionsFileLeftovers, OnlyOurOwnAbandonedTemporaryFilesAreRemovedAtStart) {
  TempFolder folder;
  folder.Write("OPC", "3\r\n2\r\n1\r\n0\r\n");
  struct Leftover {
    const char* name;
    bool old;
    bool removed;
  };
  const Leftover leftovers[] = {
      {"OPC.0123abcd.tmp", true, true},
      {"OPC.f.tmp", true, true},             // older saves used fewer digits
      {"OPC.89abcdef.tmp", false, false},    // another copy of the game may be saving right now
      {"OPC.4567CDEF.tmp", true, false},     // not a name the game makes (and no other case of one)
      {"OPC.123456789.tmp", true, false},
      {"OPC.xyz.tmp", true, false},
      {"OPC..tmp", true, false},
      {"OPC.0123abcd.tmp.bak", true, false},
      {"OTRO.0123abcd.tmp", true, false},
  };
  const auto two_minutes_ago = fs::file_time_type::clock::now() - std::chrono::minutes(2);
  for (const Leftover& leftover : leftovers) {
    folder.Write(leftover.name, "1\r\n1\r\n0\r\n1\r\n");
    if (leftover.old) fs::last_write_time(leftover.name, two_minutes_ago);
  }
  fs::create_directory("OPC.0badcafe.tmp");  // a folder is never the game's
  std::error_code unsupported;                // Windows may not date a folder
  fs::last_write_time("OPC.0badcafe.tmp", two_minutes_ago, unsupported);

  EXPECT_EQ(ArchivoDeOpciones().Leer(), kGuardados);
  for (const Leftover& leftover : leftovers) EXPECT_EQ(fs::exists(leftover.name), !leftover.removed) << leftover.name;
  EXPECT_TRUE(fs::is_directory("OPC.0badcafe.tmp"));
}

TEST(OptionsFileSaving, AReplacedFileKeepsThePermissionBitsOfTheOld) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows keeps no permission bits beyond read-only";
#else
  using fs::perms;
  for (const perms bits : {perms::owner_read | perms::owner_write,
                           perms::owner_read | perms::owner_write | perms::group_read,
                           perms::owner_read | perms::owner_write | perms::others_read | perms::others_write}) {
    TempFolder folder;
    folder.Write("OPC", "1\r\n1\r\n0\r\n1\r\n");
    fs::permissions("OPC", bits);
    ArchivoDeOpciones archivo;
    archivo.Leer();
    archivo.Guardar(kGuardados);
    EXPECT_EQ(folder.Read("OPC"), "3\r\n2\r\n1\r\n0\r\n");
    EXPECT_EQ(fs::status("OPC").permissions(), bits) << std::oct << static_cast<unsigned>(bits);
  }
#endif
}

TEST(OptionsFileReading, OnlyTheFirst4KiBOfALongFileAreReadWithOneLineSayingSo) {
  struct Row {
    const char* name;
    std::size_t blanks;  // between the speed's line and the difficulty
    ValoresOpciones values;
    std::ptrdiff_t lines;
  };
  // "2\r\n", the blanks, "3": the 3 is the file's last byte.
  const Row rows[] = {
      {"the difficulty is the 4096th byte", 4092, {2, 3, 0, 0}, 0},
      {"the difficulty is the 4097th byte", 4093, {2, 0, 0, 0}, 1},
  };
  for (const Row& row : rows) {
    TempFolder folder;
    folder.Write("OPC", "2\r\n" + std::string(row.blanks, ' ') + "3");
    testing::internal::CaptureStderr();
    EXPECT_EQ(ArchivoDeOpciones().Leer(), row.values) << row.name;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(said), row.lines) << row.name << ": " << said;
  }
}

TEST(OptionsText, HandEditsReadByTheDocumentedRules) {
  struct Row {
    const char* name;
    std::string_view text;
    ValoresOpciones values;
  };
  const Row rows[] = {
      {"a byte-order mark at the start is skipped", "\xEF\xBB\xBF" "2\r\n3\r\n1\r\n0\r\n", {2, 3, 1, 0}},
      {"a byte-order mark before blank lines", "\xEF\xBB\xBF\r\n  2\r\n3\r\n", {2, 3, 0, 0}},
      {"only one byte-order mark is skipped", "\xEF\xBB\xBF\xEF\xBB\xBF" "2\r\n3\r\n", {1, 3, 0, 0}},
      {"a byte-order mark further on is text", "2\r\n\xEF\xBB\xBF" "3\r\n", {2, 1, 0, 0}},
      {"part of a byte-order mark is text", "\xEF\xBB" "2\r\n3\r\n", {1, 3, 0, 0}},
      {"a byte-order mark alone", "\xEF\xBB\xBF", {0, 0, 0, 0}},
      {"four values on one line give the first", "2 3 1 0\r\n", {2, 0, 0, 0}},
      {"a byte-order mark and LF line ends give the first", "\xEF\xBB\xBF" "2\n3\n1\n0\n", {2, 0, 0, 0}},
  };
  for (const Row& row : rows) EXPECT_EQ(LeerValores(row.text), row.values) << row.name;
}

}  // namespace
}  // namespace trompezula
