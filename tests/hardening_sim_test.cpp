// trompezula-sim against what an outsider gives it: an input script that is a folder, a device
// that never ends or a file past the size read, and tokens too long or holding bytes a terminal
// acts on, which its error lines must neither copy whole nor pass through.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sim/cita.h"
#include "sim/lectura.h"
#include "support/sim.h"

namespace trompezula {
namespace {

namespace fs = std::filesystem;

TEST(SimQuoting, QuotesAtMostSixtyBytesAndEscapesAllButPrintableAscii) {
  struct Row {
    const char* name;
    std::string text;
    std::string quoted;
  };
  const Row rows[] = {
      {"plain", "--fast", "'--fast'"},
      {"sixty bytes whole", std::string(60, 'a'), "'" + std::string(60, 'a') + "'"},
      {"sixty-one cut", std::string(61, 'a'), "'" + std::string(60, 'a') + "'..."},
      {"a terminal's escape", "\x1b]0;title\x07", "'\\x1b]0;title\\x07'"},
      {"line ends, NUL and DEL", std::string("a\r\n\0\x7f", 5), "'a\\x0d\\x0a\\x00\\x7f'"},
      {"bytes beyond ASCII", "\xc3\xa1\x9b", "'\\xc3\\xa1\\x9b'"},
      {"a backslash is doubled", "a\\x41", "'a\\\\x41'"},
      {"empty", "", "''"},
  };
  for (const Row& row : rows) EXPECT_EQ(Citado(row.text), row.quoted) << row.name;
}

// Every error line: one, short, and printable ASCII but for its line end. Short: the words
// around a quote, and 60 bytes of it, each at most four characters once escaped.
constexpr std::size_t kShortLine = 400;

void ExpectOneShortPrintableLine(const Ejecucion& e) {
  ASSERT_EQ(Lineas(e.errores).size(), 1u) << e.errores.substr(0, kShortLine);
  EXPECT_LT(e.errores.size(), kShortLine) << e.errores.substr(0, kShortLine);
  EXPECT_TRUE(std::all_of(e.errores.begin(), e.errores.end() - 1, [](char c) { return c >= ' ' && c <= '~'; }))
      << e.errores.substr(0, kShortLine);
}

TEST_F(SimuladorTest, BadTokensAreQuotedShortAndEscaped) {
  const std::string huge(10 << 20, '7');
  const std::string escape = "\x1b[2J\x1b]0;owned\x07";
  struct Row {
    const char* name;
    std::vector<std::string> arguments;
    std::string script;  // written to in.txt when not empty
    int code;
  };
  const Row rows[] = {
      {"a huge mode", {huge}, "", 2},
      {"a huge option", {"demo", huge, "1"}, "", 2},
      {"a huge seed", {"demo", "--seed", huge}, "", 2},
      {"a huge shot", {"demo", "--shot", huge}, "", 2},
      {"an escape in a speed", {"demo", "--speed", escape}, "", 2},
      {"a huge key in a script", {"two", "--input", "in.txt"}, "1 " + huge + "\n", 1},
      {"a huge frame in a script", {"two", "--input", "in.txt"}, huge + " 39\n", 1},
      {"an escape in a script", {"two", "--input", "in.txt"}, "1 jx=" + escape + "\n", 1},
      {"an escape in a file name", {"two", "--input", "no\x1bsuch.txt"}, "", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (!row.script.empty()) folder.Write("in.txt", row.script);
    const Ejecucion e = Ejecutar(row.arguments);
    EXPECT_EQ(e.codigo, row.code);
    ExpectOneShortPrintableLine(e);
  }
}

TEST_F(SimuladorTest, AnInputScriptThatCannotBeReadWhollyIsRefusedNamingIt) {
  fs::create_directory("folder.txt");
  // Files of NUL bytes at the size read and one byte past it (sparse: they take no room).
  for (const auto& [name, size] : {std::pair{"at-limit.txt", kLargoMaximoDeGuion},
                                   std::pair{"past-limit.txt", kLargoMaximoDeGuion + 1}}) {
    std::ofstream(name, std::ios::binary);
    fs::resize_file(name, size);
  }
  struct Row {
    std::string input;
    std::string said;  // part of the one line on stderr
  };
  const Row rows[] = {
      {"folder.txt", "cannot read input script 'folder.txt'"},
      {"past-limit.txt", "input script 'past-limit.txt' is longer than 64 MiB"},
      // Read whole, and refused for what it holds, with a short quote.
      {"at-limit.txt", "at-limit.txt:1: frame must be a number from 1 on: '\\x00\\x00"},
#if !defined(_WIN32)
      {"/dev/zero", "input script '/dev/zero' is longer than 64 MiB"},
#endif
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.input);
    const Ejecucion e = Ejecutar({"demo", "--input", row.input, "--trace", "t.csv"});
    EXPECT_EQ(e.codigo, 1);
    ExpectOneShortPrintableLine(e);
    EXPECT_NE(e.errores.find(row.said), std::string::npos) << e.errores.substr(0, kShortLine);
    EXPECT_FALSE(fs::exists("t.csv"));  // nothing is played
  }
}

}  // namespace
}  // namespace trompezula
