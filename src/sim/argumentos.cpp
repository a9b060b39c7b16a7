/*
 * Parses the simulator's command line. The first word picks the mode, and each later option is a
 * name followed by one value, read two words at a time. The first problem returns a usage error
 * with the offending value quoted; otherwise the filled Argumentos is returned. Each option may
 * appear once except --shot, which collects, and --host and --join exclude each other and need
 * mode two.
 */
#include "sim/argumentos.h"

#include <algorithm>
#include <array>

#include "sim/cita.h"
#include "sim/entero.h"

namespace trompezula {

namespace {

// The names accepted after the mode. Any other word is refused before its value is looked at.
constexpr std::array<std::string_view, 9> kOpciones = {"--frames", "--seed",  "--speed", "--difficulty", "--input",
                                                       "--trace",  "--shot",  "--host",  "--join"};

std::optional<Modo> LeerModo(std::string_view texto) {
  if (texto == "one") return Modo::UnJugador;
  if (texto == "two") return Modo::DosJugadores;
  if (texto == "demo") return Modo::Demo;
  return std::nullopt;
}

// "N:FILE" with N a frame number from 1 on and FILE not empty.
std::optional<Foto> LeerFoto(std::string_view texto) {
  const std::size_t dos_puntos = texto.find(':');
  // "12:" and "12" fail here. "12:a:b" splits at the first colon, giving frame 12 and the file
  // "a:b".
  if (dos_puntos == std::string_view::npos || dos_puntos + 1 == texto.size()) return std::nullopt;
  const auto frame = LeerEntero<std::uint64_t>(texto.substr(0, dos_puntos));
  if (!frame || *frame == 0) return std::nullopt;
  return Foto{*frame, std::string(texto.substr(dos_puntos + 1))};
}

// The pieces of a message, one after the other, a value quoted.
ErrorDeUso Error(std::string_view antes, std::string_view valor = {}, std::string_view despues = {}) {
  // `despues` is appended with no space before it, so callers start it with one, as in " given
  // twice".
  std::string motivo(antes);
  if (!valor.empty()) {
    motivo += ' ';
    motivo += Citado(valor);
  }
  motivo += despues;
  return ErrorDeUso{std::move(motivo)};
}

}  // namespace

std::variant<Argumentos, ErrorDeUso> LeerArgumentos(std::span<const std::string_view> argumentos) {
  if (argumentos.empty()) return Error("no mode given");
  Argumentos leidos;
  const auto modo = LeerModo(argumentos[0]);
  if (!modo) return Error("unknown mode", argumentos[0]);
  leidos.modo = *modo;

  bool visto_semilla = false, visto_velocidad = false, visto_dificultad = false;
  // i steps by two: argumentos[i] is an option and argumentos[i + 1] its value. For "one --seed 7
  // --frames 100", (--seed, 7) is read at i = 1 and (--frames, 100) at i = 3.
  for (std::size_t i = 1; i < argumentos.size(); i += 2) {
    const std::string_view opcion = argumentos[i];
    // An unknown name is reported before a missing value, so an unknown word at the very end reads
    // as an unknown option.
    if (std::find(kOpciones.begin(), kOpciones.end(), opcion) == kOpciones.end()) return Error("unknown option", opcion);
    if (i + 1 == argumentos.size()) return Error(opcion, {}, " needs a value");
    const std::string_view valor = argumentos[i + 1];
    const auto repetida = [&] { return Error(opcion, {}, " given twice"); };

    if (opcion == "--frames") {
      // --frames needs no separate flag, because the optional itself records that the option was
      // seen.
      if (leidos.frames) return repetida();
      leidos.frames = LeerEntero<std::uint64_t>(valor);
      if (!leidos.frames) return Error("--frames needs a whole number of frames, not", valor);
    } else if (opcion == "--seed") {
      if (visto_semilla) return repetida();
      visto_semilla = true;
      const auto semilla = LeerEntero<std::uint32_t>(valor);
      if (!semilla) return Error("--seed needs a number from 0 to 4294967295, not", valor);
      leidos.semilla = *semilla;
    } else if (opcion == "--speed" || opcion == "--difficulty") {
      // One branch serves both options: the seen flag and the target field are both chosen by the
      // option name.
      bool& visto = opcion == "--speed" ? visto_velocidad : visto_dificultad;
      if (visto) return repetida();
      visto = true;
      const auto numero = LeerEntero<std::int32_t>(valor);
      if (!numero) return Error(opcion, valor, " is not a 32-bit whole number");
      (opcion == "--speed" ? leidos.opciones.velocidad : leidos.opciones.dificultad) = *numero;
    } else if (opcion == "--input" || opcion == "--trace") {
      std::string& archivo = opcion == "--input" ? leidos.guion : leidos.traza;
      // An empty string means the file has not been given yet. That is why an empty value is
      // refused: it would let the option repeat.
      if (!archivo.empty()) return repetida();
      if (valor.empty()) return Error(opcion, {}, " needs a file name");
      archivo = valor;
    } else if (opcion == "--host" || opcion == "--join") {
      // A set `red` means either option was already seen, so a second one of either kind fails.
      if (leidos.red) return Error("--host and --join", {}, " go alone, once");
      const bool anfitrion = opcion == "--host";
      std::optional<Destino> destino;
      if (anfitrion) {
        // A host gives only a port, so the address part of Destino stays empty.
        if (const auto puerto = LeerPuerto(valor)) destino = Destino{{}, *puerto};
      } else {
        destino = LeerDestino(valor);
      }
      if (!destino) return Error(anfitrion ? "--host needs a port 1..65535, not" : "--join needs HOST:PORT, not", valor);
      leidos.red = EnRed{anfitrion, *destino};
    } else {
      // Only --shot reaches this branch, since every name was checked against kOpciones above.
      auto foto = LeerFoto(valor);
      if (!foto) return Error("--shot needs FRAME:FILE with FRAME from 1 on, not", valor);
      leidos.fotos.push_back(std::move(*foto));
    }
  }
  // These checks run once all options are read, so --shot is refused whether it comes before or
  // after --host.
  if (leidos.red && leidos.modo != Modo::DosJugadores) return Error("--host and --join play the mode 'two' only");
  if (leidos.red && !leidos.fotos.empty()) return Error("--shot is not for a match over the network");
  return leidos;
}

}  // namespace trompezula
