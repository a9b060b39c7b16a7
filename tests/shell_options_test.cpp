// The options file "OPC": how its text reads, how it is replaced, and what the game does with it
// at start-up, in the speed and difficulty menus and at close.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "shell/opciones_texto.h"
#include "shell/reemplazar_archivo.h"
#include "support/game.h"

#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
#endif

namespace trompezula {
namespace {

using namespace vk;

using namespace std::string_view_literals;
namespace fs = std::filesystem;

// The 32-bit extremes, which the options text must read and write exactly.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// One reading case: a name for the failure message, the file text, and the four values expected in
// the order speed, difficulty, full screen, language.
struct Lectura {
  const char* name;
  std::string_view text;
  ValoresOpciones values;
};

// A line that is absent or holds only blanks gives 0, but a line whose value cannot be read gives
// that line's first-run value: 1, 1, 0 and 1. The control-character text carries the sv suffix so
// its embedded NUL is kept. Escapes followed by a digit are split into two literals so the
// hexadecimal escape cannot swallow that digit. The value field is the first 32 characters: in the
// 33-character line the field ends in 2, and the trailing 5 is skipped with the rest of the line.
const Lectura kLecturas[] = {
    {"four lines", "2\r\n3\r\n1\r\n0\r\n", {2, 3, 1, 0}},
    {"empty file", "", {0, 0, 0, 0}},
    {"only a speed, no line end", "3", {3, 0, 0, 0}},
    {"blank lines and leading blanks", "\r\n\r\n  \t2\r\n\r\n \r\n   3\r\n", {2, 3, 0, 0}},
    {"control characters and NUL are blanks", "\x01\x1f\0" "2\r\n"sv, {2, 0, 0, 0}},
    {"text after a value", "2 palabra\r\n3 4\r\n", {2, 3, 0, 0}},
    {"a tab ends a value", "2\t9\r\n3\r\n", {2, 3, 0, 0}},
    {"LF alone ends no line", "2\n3\n1\n0\n", {2, 0, 0, 0}},
    {"CR alone ends a line", "2\r3\r1\r0\r", {2, 3, 1, 0}},
    {"only one LF after the CR is skipped", "2\r\n\n3\r\n", {2, 3, 0, 0}},
    {"LF before the CR stays in the line", "2\n9\r\n3\r\n", {2, 3, 0, 0}},
    {"code 26 on its own line ends the file", "2\r\n\x1a\r\n3\r\n", {2, 0, 0, 0}},
    {"code 26 right after a value", "2\x1a" "3\r\n4\r\n", {2, 0, 0, 0}},
    {"code 26 inside a skipped line", "2 x\x1a\r\n3\r\n", {2, 0, 0, 0}},
    {"32 characters are a value", "00000000000000000000000000000007\r\n3\r\n", {7, 3, 0, 0}},
    {"a 33rd character is skipped with the line", "000000000000000000000000000000025\r\n3\r\n", {2, 3, 0, 0}},
    {"minus signs and the 32-bit extremes", "-5\r\n-2147483648\r\n2147483647\r\n-0\r\n", {-5, kMin, kMax, 0}},
    {"a plus sign", "+3\r\n+0\r\n", {3, 0, 0, 0}},
    {"too large for 32 bits gives each line's default",
     "2147483648\r\n-2147483649\r\n99999999999999999999\r\n99999999999999999999999999999999\r\n", {1, 1, 0, 1}},
    {"not integers give each line's default", "2.5\r\nabc\r\n1x\r\n-\r\n", {1, 1, 0, 1}},
    {"hexadecimal and doubled signs are not decimal", "$10\r\n0x10\r\n--1\r\n+-1\r\n", {1, 1, 0, 1}},
    {"a bad value leaves the others as read", "3\r\nRápida\r\n1\r\n0\r\n", {3, 1, 1, 0}},
    {"bytes above 127 are not blanks", "\xa0" "2\r\n3\r\n", {1, 3, 0, 0}},
};

TEST(OptionsText, ReadsEachValueByTheRulesOfTheFile) {
  for (const Lectura& lectura : kLecturas) EXPECT_EQ(LeerValores(lectura.text), lectura.values) << lectura.name;
}

TEST(OptionsText, WritesDecimalLinesEndedByCrLfThatReadBackTheSame) {
  // kOpcionesIniciales writes out as the first-run file. The extremes come out in full decimal,
  // and each text reads back to the values it came from.
  EXPECT_EQ(EscribirValores(kOpcionesIniciales), "1\r\n1\r\n0\r\n1\r\n");
  EXPECT_EQ(EscribirValores({-7, kMin, kMax, 0}), "-7\r\n-2147483648\r\n2147483647\r\n0\r\n");
  for (const ValoresOpciones& values : {ValoresOpciones{-7, kMin, kMax, 0}, ValoresOpciones{3, 2, 1, 0}})
    EXPECT_EQ(LeerValores(EscribirValores(values)), values);
}

// The folder holds exactly these names.
std::vector<std::string> Names(const fs::path& folder) {
  // Sorted names of everything in the folder, so a test can require that no temporary file is left
  // beside OPC.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReplacingAFile, NewContentTakesThePlaceOfTheOldWithNothingLeftBeside) {
  TempFolder folder;
  // ReemplazarArchivo returns an error code that is false on success. The relative name lands in
  // the TempFolder, where folder.Read finds it.
  EXPECT_FALSE(ReemplazarArchivo("OPC", "1\r\n"));
  EXPECT_EQ(folder.Read("OPC"), "1\r\n");
  EXPECT_FALSE(ReemplazarArchivo("OPC", "2\r\n3\r\n"));
  EXPECT_EQ(folder.Read("OPC"), "2\r\n3\r\n");
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"OPC"});
}

TEST(ReplacingAFile, ALinkIsReplacedNotFollowed) {
  TempFolder folder;
  folder.Write("elsewhere", "old");
  std::error_code error;
  // Skipped where the platform refuses links. Otherwise the link must become a plain file, and its
  // target must keep its old content.
  fs::create_symlink("elsewhere", "OPC", error);
  if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
  EXPECT_FALSE(ReemplazarArchivo("OPC", "new"));
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status("OPC")));
  EXPECT_EQ(folder.Read("OPC"), "new");
  EXPECT_EQ(folder.Read("elsewhere"), "old");
}

TEST(ReplacingAFile, AFailureLeavesTheOldContentAndNoLeftovers) {
  TempFolder folder;
  // A folder named OPC cannot be replaced by a file. The call must fail, keep the folder's content
  // and leave nothing else beside it.
  fs::create_directory("OPC");
  folder.Write("OPC/kept", "kept");
  EXPECT_TRUE(ReemplazarArchivo("OPC", "new"));
  EXPECT_EQ(folder.Read("OPC/kept"), "kept");
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"OPC"});
  // No folder to write beside.
  EXPECT_TRUE(ReemplazarArchivo(folder.Path() / "missing" / "OPC", "new"));
}

TEST(ReplacingAFile, AWriteCutShortLeavesTheOldFileWhole) {
#if __has_include(<sys/resource.h>)
  TempFolder folder;
  folder.Write("OPC", "1\r\n1\r\n0\r\n1\r\n");
  // A file size limit of 4 bytes stops the write part-way, as a full disk does.
  rlimit old_limit{};
  // Lowers the per-process file size limit to 4 bytes. SIGXFSZ is ignored so that the oversized
  // write fails with an error instead of ending the test process.
  getrlimit(RLIMIT_FSIZE, &old_limit);
  rlimit small_limit = old_limit;
  small_limit.rlim_cur = 4;
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small_limit);
  const std::error_code error = ReemplazarArchivo("OPC", "3\r\n1\r\n0\r\n1\r\n");
  // The limit and the handler are restored before the checks, so the rest of the run writes
  // normally.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_TRUE(error);
  // The old file must survive whole, and no partly written copy may remain.
  EXPECT_EQ(folder.Read("OPC"), "1\r\n1\r\n0\r\n1\r\n");
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"OPC"});
#else
  GTEST_SKIP() << "no file size limit to cut a write short here";
#endif
}

// The whole game, started in a working folder of its own.
class OptionsTest : public GameTest {
 protected:
  OptionsTest() = default;
  explicit OptionsTest(std::string_view options) : GameTest(options) {}

  // The check marks of the speed items, then of the difficulty items, as "100 001".
  std::string Marks() const {
    std::string marks;
    for (const TMenuItem* item : {&form->Lenta1, &form->Media1, &form->Rpida1, &form->Fcil1, &form->Meda1,
                                  &form->Difcil1}) {
      // A space goes in before the first difficulty item, so "100 001" reads speeds, then
      // difficulties.
      if (item == &form->Fcil1) marks += ' ';
      marks += item->Checked ? '1' : '0';
    }
    return marks;
  }
  // Closes the window as Esc does; what the game printed on stderr meanwhile.
  std::string CloseWithEscape() {
    // Captures stderr around the close, so tests can require that a successful save prints nothing
    // and a failed one prints a line.
    testing::internal::CaptureStderr();
    Press(kEscape);
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(OptionsTest, FirstRunWritesTheFileAtOnceAndStartsSlowEasyWindowedInSpanish) {
  // The file already exists before any close, holding the first-run values 1, 1, 0, 1.
  EXPECT_EQ(folder.Read("OPC"), "1\r\n1\r\n0\r\n1\r\n");
  EXPECT_EQ(Marks(), "100 100");
  EXPECT_FALSE(host.full_screen);
  EXPECT_FALSE(form->PantallaCompleta1.Checked);
  EXPECT_TRUE(form->Espaol1.Checked && !form->English1.Checked);
  EXPECT_EQ(form->PausaP1.Caption, "Pausa");
}

// The locale variables set for one test, and put back after it.
class Locale {
 public:
  // Each variable's old value is kept before it changes. The destructor puts all three back and
  // removes those that were unset.
  Locale(const char* lc_all, const char* lc_messages, const char* lang) {
    Set("LC_ALL", lc_all);
    Set("LC_MESSAGES", lc_messages);
    Set("LANG", lang);
  }
  ~Locale() {
    for (const auto& [name, value] : saved_) Set(name.c_str(), value ? value->c_str() : nullptr);
  }

 private:
  void Set(const char* name, const char* value) {
    // Only the constructor's three calls save a value; the destructor's calls pass through without
    // saving again.
    if (saved_.size() < 3) {
      const char* old = std::getenv(name);
      saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
#if defined(_WIN32)
    _putenv_s(name, value ? value : "");  // an empty value removes it
#else
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
#endif
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(OptionsTest, AFirstRunSpeaksTheLocalesLanguageAndSavedOptionsWin) {
  struct Case {
    const char *lc_all, *lc_messages, *lang;
    bool english;
  } cases[] = {{nullptr, nullptr, "en_GB.UTF-8", true},   {nullptr, nullptr, "es_ES.UTF-8", false},
               {nullptr, nullptr, nullptr, false},         {"", "", "en_US", true},
               {"C", nullptr, "en_US", false},             {nullptr, "en_AU", "es_ES", true},
               {"de_DE", "en_AU", "en_US", false}};
  // Each case removes OPC, so the start is a first run. LC_ALL outranks LC_MESSAGES, which
  // outranks LANG, and an empty value counts as unset. C, a non-English locale or no locale at all
  // gives Spanish. The file written at start-up records the choice.
  for (const Case& c : cases) {
    const Locale locale(c.lc_all, c.lc_messages, c.lang);
    std::filesystem::remove("OPC");
    Restart();
    EXPECT_EQ(form->English1.Checked, c.english) << (c.lang ? c.lang : "-");
    EXPECT_EQ(folder.Read("OPC"), c.english ? "1\r\n1\r\n0\r\n0\r\n" : "1\r\n1\r\n0\r\n1\r\n");
  }
  // Once OPC holds a language, it wins over the locale.
  const Locale english(nullptr, nullptr, "en_US.UTF-8");
  folder.Write("OPC", "1\r\n1\r\n0\r\n1\r\n");
  Restart();
  EXPECT_TRUE(form->Espaol1.Checked);  // the stored Spanish, under an English desktop
}

class StoredOptionsTest : public OptionsTest {
 protected:
  StoredOptionsTest() : OptionsTest("2\r\n3\r\n1\r\n0\r\n") {}
};

TEST_F(StoredOptionsTest, StartInFullScreenInEnglishAndAreWrittenBackUnchanged) {
  // The stored values 2, 3, 1, 0 give medium speed, hard difficulty, full screen and English.
  EXPECT_EQ(form->opciones.velocidad, 2);
  EXPECT_EQ(form->opciones.dificultad, 3);
  EXPECT_EQ(Marks(), "010 001");
  EXPECT_TRUE(host.full_screen);
  EXPECT_TRUE(form->PantallaCompleta1.Checked);
  EXPECT_TRUE(form->English1.Checked && !form->Espaol1.Checked);
  EXPECT_EQ(form->Media1.Caption, "Medium");
  EXPECT_EQ(form->Difcil1.Caption, "Hard");
  // Closing in full screen keeps 1 on line 3, though the screen is windowed by then.
  EXPECT_EQ(CloseWithEscape(), "");
  EXPECT_TRUE(Application.Terminated());
  EXPECT_FALSE(host.full_screen);
  EXPECT_EQ(folder.Read("OPC"), "2\r\n3\r\n1\r\n0\r\n");
}

class OnlyASpeedTest : public OptionsTest {
 protected:
  OnlyASpeedTest() : OptionsTest("3") {}
};

TEST_F(OnlyASpeedTest, MissingValuesAreZeroWindowedAndEnglish) {
  // The missing lines read as 0. Difficulty 0 marks no item, 0 on line three means windowed and 0
  // on line four means English. Closing then writes all four lines out.
  EXPECT_EQ(form->opciones.velocidad, 3);
  EXPECT_EQ(form->opciones.dificultad, 0);
  EXPECT_EQ(Marks(), "001 000");
  EXPECT_FALSE(host.full_screen);
  EXPECT_TRUE(form->English1.Checked);
  CloseWithEscape();
  EXPECT_EQ(folder.Read("OPC"), "3\r\n0\r\n0\r\n0\r\n");
}

class OutOfRangeTest : public OptionsTest {
 protected:
  OutOfRangeTest() : OptionsTest("7\r\n-4\r\n5\r\n9\r\n") {}
};

TEST_F(OutOfRangeTest, AreUsedUnmarkedAndWrittenBackAsTheMenuStands) {
  // No item stands for 7 or -4, so none is marked. 5 is not 1, so the game starts windowed, and 9
  // is neither language.
  EXPECT_EQ(Marks(), "000 000");
  EXPECT_FALSE(host.full_screen);  // only 1 means full screen
  EXPECT_TRUE(form->Espaol1.Checked && !form->English1.Checked);
  EXPECT_EQ(form->PausaP1.Caption, "Pausa (P)");  // neither language handler ran
  Press(kF2);
  // The match still takes 7 and -4 as read.
  EXPECT_EQ(form->partido.jugador.velocidad, 7);
  EXPECT_EQ(form->partido.enemigo.fuerza, -4);
  CloseWithEscape();
  // Speed and difficulty go back as read. Line three becomes 0 for the window, and line four
  // becomes 1 for the checked Spanish item.
  EXPECT_EQ(folder.Read("OPC"), "7\r\n-4\r\n0\r\n1\r\n");
}

TEST_F(OptionsTest, SpeedAndDifficultyItemsSetTheirValueAndMarkOnlyThemselves) {
  struct Row {
    TMenuItem TForm1::*item;
    std::int32_t velocidad, dificultad;
    const char* marks;
  };
  // Each row follows the one before it.
  const Row rows[] = {
      {&TForm1::Rpida1, 3, 1, "001 100"}, {&TForm1::Media1, 2, 1, "010 100"}, {&TForm1::Difcil1, 2, 3, "010 001"},
      {&TForm1::Meda1, 2, 2, "010 010"},  {&TForm1::Lenta1, 1, 2, "100 010"}, {&TForm1::Fcil1, 1, 1, "100 100"},
  };
  for (const Row& row : rows) {
    // Each click goes through the message loop. It must set one value, keep the other and move the
    // check mark to its own item alone.
    host.events.push_back({HostEvent::Kind::MenuClick, 0, &(form.get()->*row.item)});
    Application.ProcessMessages();
    EXPECT_EQ(form->opciones.velocidad, row.velocidad) << (form.get()->*row.item).Name;
    EXPECT_EQ(form->opciones.dificultad, row.dificultad) << (form.get()->*row.item).Name;
    EXPECT_EQ(Marks(), row.marks) << (form.get()->*row.item).Name;
  }
}

TEST_F(OptionsTest, ARunningMatchKeepsItsSpeedAndStrengthUntilTheNextStart) {
  Press(kF2);
  form->Rpida1.Click();
  form->Difcil1.Click();
  // Clicks during a match change only the options. The boxers keep speed 1 and strength 1 until F2
  // starts again.
  EXPECT_EQ(form->partido.jugador.velocidad, 1);
  EXPECT_EQ(form->partido.enemigo.fuerza, 1);
  Press(kF2);
  EXPECT_EQ(form->partido.jugador.velocidad, 3);
  EXPECT_EQ(form->partido.enemigo.fuerza, 3);
}

TEST_F(OptionsTest, ChoicesAndFullScreenAreWrittenAtCloseAndTakenAtTheNextStart) {
  form->Rpida1.Click();
  form->Meda1.Click();
  // F5 turns full screen on, so line three is written as 1, and the restart takes all three
  // choices back.
  Press(kF5);
  EXPECT_EQ(CloseWithEscape(), "");
  EXPECT_EQ(folder.Read("OPC"), "3\r\n2\r\n1\r\n1\r\n");
  Restart();
  EXPECT_EQ(Marks(), "001 010");
  EXPECT_TRUE(host.full_screen);
}

// As root a read-only folder is still written, so these make the failures real another way:
// "OPC" is a folder, or the working folder is gone.
TEST_F(OptionsTest, OptionsFileThatIsAFolderGivesFirstRunValuesAndTheWindowStillCloses) {
  form->Rpida1.Click();
  Press(kF5);
  // Rápida and full screen were chosen, so the first-run values seen after the restart (speed 1,
  // windowed) can only come from the failed read.
  fs::remove("OPC");
  fs::create_directory("OPC");
  testing::internal::CaptureStderr();
  Restart();
  const std::string started = testing::internal::GetCapturedStderr();
  // Start-up reports the failure in one stderr line. Closing reports the failed save in one line
  // naming OPC, still ends the application and leaves the folder in place.
  EXPECT_EQ(std::count(started.begin(), started.end(), '\n'), 1) << started;
  EXPECT_EQ(form->opciones.velocidad, 1);
  EXPECT_FALSE(host.full_screen);
  EXPECT_EQ(Marks(), "100 100");
  const std::string closed = CloseWithEscape();
  EXPECT_EQ(std::count(closed.begin(), closed.end(), '\n'), 1) << closed;
  EXPECT_NE(closed.find("OPC"), std::string::npos) << closed;
  EXPECT_TRUE(Application.Terminated());
  EXPECT_TRUE(fs::is_directory("OPC"));
}

TEST_F(OptionsTest, AWorkingFolderThatIsGoneStillStartsAndCloses) {
  form->Media1.Click();
  fs::remove("OPC");
  std::error_code error;
  // Removing the current folder can fail on some platforms, and the test skips there. Otherwise
  // the first-run file cannot be written: start-up says so, the menu shows first-run marks, and
  // closing still prints something and ends.
  fs::remove(folder.Path(), error);
  if (error) GTEST_SKIP() << "the working folder cannot be removed here: " << error.message();
  testing::internal::CaptureStderr();
  Restart();
  const std::string started = testing::internal::GetCapturedStderr();
  EXPECT_NE(started.find("could not be saved"), std::string::npos) << started;
  EXPECT_EQ(Marks(), "100 100");
  EXPECT_NE(CloseWithEscape(), "");
  EXPECT_TRUE(Application.Terminated());
}

}  // namespace
}  // namespace trompezula
