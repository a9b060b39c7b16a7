// trompezula-sim: its command line, its input scripts, its trace and shots, and the files it
// touches. Whole matches played through it are in sim_golden_test.cpp.
#include "support/sim.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "sim/argumentos.h"
#include "match/partido.h"
#include "sim/guion.h"
#include "sim/traza.h"

namespace trompezula {
namespace {

namespace fs = std::filesystem;

// --- The command line -------------------------------------------------------------------------

Argumentos Leidos(std::vector<std::string_view> argumentos) {
  // Parses and fails the test on a usage error, naming the reason; a default Argumentos is
  // returned then so the test can go on.
  auto leidos = LeerArgumentos(argumentos);
  const auto* error = std::get_if<ErrorDeUso>(&leidos);
  EXPECT_EQ(error, nullptr) << error->motivo;
  return error ? Argumentos{} : std::get<Argumentos>(leidos);
}

TEST(SimArguments, ModeAloneTakesTheDefaults) {
  // The mode alone leaves no frame limit, seed 1, speed 1, difficulty 1, and no script, trace or
  // shots.
  const Argumentos a = Leidos({"two"});
  EXPECT_EQ(a.modo, Modo::DosJugadores);
  EXPECT_FALSE(a.frames.has_value());
  EXPECT_EQ(a.semilla, 1u);
  EXPECT_EQ(a.opciones.velocidad, 1);
  EXPECT_EQ(a.opciones.dificultad, 1);
  EXPECT_TRUE(a.guion.empty());
  EXPECT_TRUE(a.traza.empty());
  EXPECT_TRUE(a.fotos.empty());
  EXPECT_EQ(Leidos({"one"}).modo, Modo::UnJugador);
  EXPECT_EQ(Leidos({"demo"}).modo, Modo::Demo);
}

TEST(SimArguments, EveryOptionAtTheEndsOfItsRange) {
  // Frames may be 0, the seed takes the whole unsigned 32-bit range, and speed and difficulty take
  // the whole int range; --shot may repeat.
  const Argumentos a =
      Leidos({"one", "--frames", "0", "--seed", "4294967295", "--speed", "-2147483648", "--difficulty", "2147483647",
              "--input", "in.txt", "--trace", "-", "--shot", "7:a.bmp", "--shot", "7:dir/b:c.bmp"});
  EXPECT_EQ(a.frames, 0u);
  EXPECT_EQ(a.semilla, 4294967295u);
  // Written as a subtraction because the literal 2147483648 does not fit an int.
  EXPECT_EQ(a.opciones.velocidad, -2147483647 - 1);
  EXPECT_EQ(a.opciones.dificultad, 2147483647);
  EXPECT_EQ(a.guion, "in.txt");
  EXPECT_EQ(a.traza, "-");
  ASSERT_EQ(a.fotos.size(), 2u);
  EXPECT_EQ(a.fotos[1].frame, 7u);
  EXPECT_EQ(a.fotos[1].archivo, "dir/b:c.bmp");  // only the first colon ends the frame
}

using Linea = std::vector<std::string>;  // a command line, after the program's name

// Each parameter is a command line that is refused for its usage.
class SimUsage : public SimuladorTest, public ::testing::WithParamInterface<Linea> {};

// A usage error exits with 2, leaves standard output empty, writes one newline-ended line holding
// kUso and creates no file.
TEST_P(SimUsage, BadArgumentsGiveTwoAndOneUsageLine) {
  const Ejecucion e = Ejecutar(GetParam());
  EXPECT_EQ(e.codigo, 2);
  EXPECT_TRUE(e.salida.empty());
  ASSERT_EQ(Lineas(e.errores).size(), 1u) << e.errores;
  EXPECT_EQ(e.errores.back(), '\n');
  EXPECT_NE(e.errores.find(kUso), std::string::npos) << e.errores;
  EXPECT_TRUE(fs::is_empty(folder.Path()));
}

// Refused lines: no mode, an unknown or upper-case mode, an option before the mode, an option with
// no value, frames that are negative, signed or followed by junk, a repeated --frames or --trace,
// a seed beyond 32 bits, negative or empty, a speed beyond int, a fractional difficulty, an empty
// input name, a shot at frame 0, with no colon, an empty name or an empty frame, the "=" form, and
// a stray word.
INSTANTIATE_TEST_SUITE_P(
    , SimUsage,
    ::testing::Values(Linea{}, Linea{"three"}, Linea{"ONE"}, Linea{"--frames", "5", "one"}, Linea{"one", "--frames"},
                      Linea{"one", "--frames", "-1"}, Linea{"one", "--frames", "+5"}, Linea{"one", "--frames", "5x"},
                      Linea{"one", "--frames", "1", "--frames", "2"}, Linea{"one", "--seed", "4294967296"},
                      Linea{"one", "--seed", "-1"}, Linea{"one", "--seed", ""}, Linea{"one", "--speed", "2147483648"},
                      Linea{"one", "--difficulty", "1.5"}, Linea{"one", "--input", ""},
                      Linea{"one", "--trace", "a.csv", "--trace", "b.csv"}, Linea{"one", "--shot", "0:a.bmp"},
                      Linea{"one", "--shot", "5"}, Linea{"one", "--shot", "5:"}, Linea{"one", "--shot", ":a.bmp"},
                      Linea{"one", "--frames=5"}, Linea{"one", "extra"}));

// --- The input script ---------------------------------------------------------------------------

Guion Leido(std::string_view texto) {
  // The script counterpart of Leidos: a parse error fails the test, naming its line and reason.
  auto leido = LeerGuion(texto);
  const auto* error = std::get_if<ErrorDeGuion>(&leido);
  EXPECT_EQ(error, nullptr) << error->linea << ": " << error->motivo;
  return error ? Guion{} : std::get<Guion>(leido);
}

// Each line holds a frame, then key codes, jx and jy stick axes and jb button numbers. A "#"
// starts a comment, blank lines, tabs and CRLF are allowed, and a line with only a frame clears
// everything.
TEST(SimScript, EachLineIsAWholeSnapshotHeldUntilTheNextLine) {
  const Guion guion = Leido(
      "# the match\n"
      "\n"
      "   \t \n"
      "3 39 jx=-32768 jy=32767 jb=1 jb=32  # right, stick up-left, buttons 1 and 32\r\n"
      "5\r\n"
      "\t7\t255 1 81 81\n"
      "9 jx=0 jb=2");
  ASSERT_EQ(guion.pasos.size(), 4u);

  Instantanea primera;
  primera.teclas.set(39);
  primera.eje_x = -32768;
  primera.eje_y = 32767;
  // Button jb=N sets bit N-1, so jb=1 and jb=32 give bits 0 and 31.
  primera.botones = 1u | 1u << 31;
  Instantanea tercera;
  // Key 81 appears twice in the script's line and is simply set twice.
  tercera.teclas.set(255).set(1).set(81);
  Instantanea cuarta;
  cuarta.botones = 2;

  struct {
    std::uint64_t frame;
    Instantanea esperada;
  } const casos[] = {{1, {}}, {2, {}},      {3, primera}, {4, primera}, {5, {}},
                     {6, {}}, {7, tercera}, {8, tercera}, {9, cuarta},  {100000, cuarta}};
  for (const auto& caso : casos) EXPECT_EQ(guion.En(caso.frame), caso.esperada) << "frame " << caso.frame;
}

TEST(SimScript, NothingIsHeldWithoutLines) {
  // A script with no snapshot lines, even an empty text, holds an empty snapshot at every frame.
  EXPECT_EQ(Leido("# only a comment\n\n").En(1), Instantanea{});
  EXPECT_EQ(Leido("").En(1), Instantanea{});
}

// A malformed script and the line that the error must name.
struct ScriptMalo {
  const char* texto;
  std::size_t linea;
};

class SimBadScript : public SimuladorTest, public ::testing::WithParamInterface<ScriptMalo> {};

// Each malformed script gives 1 and one line naming the file and the line at fault.
TEST_P(SimBadScript, GivesOneNamingTheFileAndLine) {
  // A bad script exits with 1 and one "mal.txt:N:" line, and the trace file is never created.
  folder.Write("mal.txt", GetParam().texto);
  const Ejecucion e = Ejecutar({"two", "--input", "mal.txt", "--trace", "t.csv"});
  EXPECT_EQ(e.codigo, 1);
  ASSERT_EQ(Lineas(e.errores).size(), 1u) << e.errores;
  EXPECT_NE(e.errores.find("mal.txt:" + std::to_string(GetParam().linea) + ":"), std::string::npos) << e.errores;
  EXPECT_FALSE(fs::exists(folder.Path() / "t.csv"));  // nothing is played or written
}

// Faults: frame 0, negative, non-numeric or beyond 64 bits; frames that do not increase; key 0 or
// 256, with junk or a sign; axes beyond the int16 range, empty or repeated; button 0 or 33; an
// unknown or upper-case name; comma-joined keys. Comment and blank lines count toward the line
// number, so "# c\n\n5\n3 39" fails at 4.
INSTANTIATE_TEST_SUITE_P(, SimBadScript,
                         ::testing::Values(ScriptMalo{"0 39", 1}, ScriptMalo{"-1", 1}, ScriptMalo{"x 39", 1},
                                           ScriptMalo{"18446744073709551616", 1}, ScriptMalo{"1 39\n1 40", 2},
                                           ScriptMalo{"# c\n\n5\n3 39", 4}, ScriptMalo{"1 0", 1},
                                           ScriptMalo{"1 256", 1}, ScriptMalo{"1 39x", 1}, ScriptMalo{"1 +39", 1},
                                           ScriptMalo{"1 jx=32768", 1}, ScriptMalo{"1 jy=-32769", 1},
                                           ScriptMalo{"1 jx=", 1}, ScriptMalo{"1 jx=1 jx=1", 1},
                                           ScriptMalo{"1 jb=0", 1}, ScriptMalo{"1 jb=33", 1}, ScriptMalo{"1 jz=5", 1},
                                           ScriptMalo{"1 JX=5", 1}, ScriptMalo{"1 39,40", 1}));

// A missing script, or a trace or shot in a folder that does not exist, exits with 1, naming that
// file.
TEST_F(SimuladorTest, UnreadableFilesGiveOneNamingTheFile) {
  struct {
    std::vector<std::string> argumentos;
    const char* archivo;
  } const casos[] = {
      {{"demo", "--input", "missing.txt"}, "missing.txt"},
      {{"demo", "--frames", "1", "--trace", "no/such/folder/t.csv"}, "no/such/folder/t.csv"},
      {{"demo", "--frames", "1", "--shot", "1:no/such/folder/s.bmp"}, "no/such/folder/s.bmp"},
  };
  for (const auto& caso : casos) {
    const Ejecucion e = Ejecutar(caso.argumentos);
    EXPECT_EQ(e.codigo, 1) << caso.archivo;
    EXPECT_EQ(Lineas(e.errores).size(), 1u) << e.errores;
    EXPECT_NE(e.errores.find(caso.archivo), std::string::npos) << e.errores;
  }
}

TEST_F(SimuladorTest, AShotOfAFrameNeverPlayedIsAnError) {
  // Only two frames are played, so the shot for frame 3 can never be taken; it exits with 1 and
  // writes nothing.
  const Ejecucion e = Ejecutar({"demo", "--frames", "2", "--shot", "3:late.bmp"});
  EXPECT_EQ(e.codigo, 1);
  EXPECT_NE(e.errores.find("late.bmp"), std::string::npos) << e.errores;
  EXPECT_FALSE(fs::exists(folder.Path() / "late.bmp"));
}

// --- The trace ----------------------------------------------------------------------------------

TEST(SimTrace, HeaderNamesEveryColumnInOrder) {
  // Three match columns, then 21 columns for each boxer, "j_" before "e_", then the sounds: 46 in
  // all.
  EXPECT_EQ(CabeceraDeTraza(),
            "frame,tiempo,minutos,"
            "j_x,j_y,j_or,j_ps,j_pc,j_pp,j_sp,j_ga,j_gb,j_ac,j_ra,j_rb,j_ret,j_salud,j_fuerza,j_bloq,j_ia,j_px,j_py,"
            "j_sx,j_sy,"
            "e_x,e_y,e_or,e_ps,e_pc,e_pp,e_sp,e_ga,e_gb,e_ac,e_ra,e_rb,e_ret,e_salud,e_fuerza,e_bloq,e_ia,e_px,e_py,"
            "e_sx,e_sy,sounds");
}

// Every field is set to a non-default value, so each column's form is checked.
TEST(SimTrace, RowWritesEveryFieldInItsOwnForm) {
  Partido partido;
  partido.tiempo = 6000;
  partido.minutos = 3;
  TBoxeador& j = partido.jugador;
  TBoxeador& e = partido.enemigo;
  j.X = 135;
  j.Y = -7;
  j.orientacion = 'D';
  j.PatternStart = 10;
  j.PatternCount = 5;
  j.PatternPos = 0.1 + 0.2;  // not 0.3: the row must read back to this very double
  j.PatternSpeed = 0.18;
  j.golpe_arriba = true;
  j.recibe_abajo = true;
  j.retroceso = 4;
  j.salud = -1;
  j.fuerza = 3;
  j.bloqueos = 12;
  j.estado_ia = 5;
  j.pasos_x = 19;
  j.pasos_y = 7;
  j.sentido_x = 1;
  j.sentido_y = 0;
  e.X = 1e21;
  e.orientacion = 'I';
  e.golpe_abajo = true;
  e.acierto = true;
  e.recibe_arriba = true;

  // Doubles are written in shortest round-trip form (1e21 becomes "1e+21"), flags as 0 or 1, and
  // orientation as its character. The sounds repeat "golpe" once for each hit, join "timbre" and
  // use "+" between them.
  EXPECT_EQ(FilaDeTraza(9004, partido, {.golpes = 2, .timbre = true}),
            "9004,6000,3,"
            "135,-7,D,10,5,0.30000000000000004,0.18,1,0,0,0,1,4,-1,3,12,5,19,7,1,0,"
            "1e+21,0,I,0,0,0,0,0,1,1,1,0,0,0,0,0,0,0,0,0,0,"
            "golpe+golpe+timbre");
  // With no sounds, the last field is empty.
  EXPECT_EQ(Campos(FilaDeTraza(1, partido, {})).back(), "");
}

TEST_F(SimuladorTest, OneRowAFrameAfterTheHeaderAndTheStartBellInNone) {
  const Ejecucion e = Ejecutar({"one", "--frames", "3", "--trace", "-"});
  ASSERT_EQ(e.codigo, 0) << e.errores;
  const auto lineas = Lineas(e.salida);
  ASSERT_EQ(lineas.size(), 4u);
  EXPECT_EQ(lineas[0], CabeceraDeTraza());
  for (std::size_t frame = 1; frame <= 3; ++frame) {
    const auto campos = Campos(lineas[frame]);
    ASSERT_EQ(campos.size(), 46u);
    EXPECT_EQ(campos[0], std::to_string(frame));
    EXPECT_EQ(campos.back(), "");  // the start handler's "timbre" came before frame 1
  }
  EXPECT_TRUE(e.errores.empty());

  // With zero frames, only the header is written.
  EXPECT_EQ(Lineas(Ejecutar({"one", "--frames", "0", "--trace", "-"}).salida), std::vector{CabeceraDeTraza()});
}

TEST_F(SimuladorTest, TraceFileHoldsWhatStandardOutputWouldHold) {
  const Ejecucion a_salida = Ejecutar({"demo", "--frames", "40", "--seed", "99", "--trace", "-"});
  const Ejecucion a_archivo = Ejecutar({"demo", "--frames", "40", "--seed", "99", "--trace", "t.csv"});
  ASSERT_EQ(a_archivo.codigo, 0);
  // With a trace file, nothing goes to standard output, and the file holds byte for byte what "-"
  // would print.
  EXPECT_TRUE(a_archivo.salida.empty());
  EXPECT_EQ(folder.Read("t.csv"), a_salida.salida);
}

// --- Options and files --------------------------------------------------------------------------

TEST_F(SimuladorTest, OptionsComeFromTheCommandLineAndNoOptionsFileIsReadOrWritten) {
  // These OPC lines, if read, would give other results than the defaults; the trace shows they are
  // not.
  const char* kOpciones = "3\r\n3\r\n1\r\n0\r\n";
  folder.Write("OPC", kOpciones);  // fast, hard: never read
  folder.Write("in.txt", "1 39  # right arrow\n");

  struct {
    std::vector<std::string> opciones;
    const char* x_tras_un_frame;  // the player steps right by the speed
    const char* fuerza_del_ordenador;
  } const casos[] = {{{}, "136", "1"}, {{"--speed", "3", "--difficulty", "2"}, "138", "2"}};
  for (const auto& caso : casos) {
    std::vector<std::string> argumentos = {"one", "--frames", "1", "--input", "in.txt", "--trace", "t.csv"};
    argumentos.insert(argumentos.end(), caso.opciones.begin(), caso.opciones.end());
    ASSERT_EQ(Ejecutar(argumentos).codigo, 0);
    const auto fila = Campos(Lineas(folder.Read("t.csv")).at(1));
    // Column 3 is j_x: from 135, speed 1 gives 136 and speed 3 gives 138.
    EXPECT_EQ(fila[3], caso.x_tras_un_frame);
    EXPECT_EQ(fila[3 + 21 + 14], caso.fuerza_del_ordenador);  // e_fuerza
  }
  // OPC is left untouched, and the folder ends up holding only OPC, the script and the trace.
  EXPECT_EQ(folder.Read("OPC"), kOpciones);

  std::vector<std::string> archivos;
  for (const auto& entrada : fs::directory_iterator(folder.Path()))
    archivos.push_back(entrada.path().filename().string());
  std::ranges::sort(archivos);
  EXPECT_EQ(archivos, (std::vector<std::string>{"OPC", "in.txt", "t.csv"}));
}

TEST_F(SimuladorTest, WritesOnlyTheFilesItIsGiven) {
  // A trace and a shot are asked for, so exactly those two files may appear.
  ASSERT_EQ(Ejecutar({"two", "--frames", "5", "--trace", "t.csv", "--shot", "5:s.bmp"}).codigo, 0);
  std::vector<std::string> archivos;
  for (const auto& entrada : fs::directory_iterator(folder.Path()))
    archivos.push_back(entrada.path().filename().string());
  std::ranges::sort(archivos);
  EXPECT_EQ(archivos, (std::vector<std::string>{"s.bmp", "t.csv"}));
}

// --- Shots --------------------------------------------------------------------------------------

// The 24-bit colour at (x, y) of a BMP file, as 0xRRGGBB.
std::uint32_t ColorDeBmp(const fs::path& archivo, int x, int y) {
  // Loads the shot with SDL, checking that it is 640x480 at 24 bits; a load failure returns a
  // value that is neither black nor white.
  SDL_Surface* bmp = SDL_LoadBMP(archivo.string().c_str());
  if (!bmp) return 0xDEADBEEF;
  EXPECT_EQ(bmp->w, 640);
  EXPECT_EQ(bmp->h, 480);
  EXPECT_EQ(bmp->format->BitsPerPixel, 24);
  Uint8 r = 0, g = 0, b = 0;
  // Rows are pitch bytes apart and pixels 3 bytes wide; the three bytes are joined low-first and
  // decoded through the file's own format, so the channel order comes from SDL.
  const auto* pixel = static_cast<const std::uint8_t*>(bmp->pixels) + y * bmp->pitch + x * 3;
  SDL_GetRGB(std::uint32_t{pixel[0]} | std::uint32_t{pixel[1]} << 8 | std::uint32_t{pixel[2]} << 16, bmp->format, &r,
             &g, &b);
  SDL_FreeSurface(bmp);
  // Packed as 0xRRGGBB so it can be compared with plain colour literals.
  return std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
}

TEST_F(SimuladorTest, ShotsShowTheBackSurfaceAfterTheirFrame) {
  // Shots are taken after frames 1 and 3, with two different files for frame 3; both frame-3 files
  // must be byte-for-byte identical.
  const Ejecucion e = Ejecutar({"one", "--frames", "3", "--shot", "1:a.bmp", "--shot", "3:b.bmp", "--shot", "3:c.bmp"});
  ASSERT_EQ(e.codigo, 0) << e.errores;
  for (const char* archivo : {"a.bmp", "b.bmp", "c.bmp"}) {
    EXPECT_EQ(ColorDeBmp(folder.Path() / archivo, 300, 300), 0xFFFFFFu) << archivo;  // the ring floor
    EXPECT_EQ(ColorDeBmp(folder.Path() / archivo, 5, 470), 0x000000u) << archivo;    // the background
  }
  EXPECT_EQ(folder.Read("b.bmp"), folder.Read("c.bmp"));
}

}  // namespace
}  // namespace trompezula
