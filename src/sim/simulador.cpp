/*
 * Runs the whole command. It parses the arguments, reads and parses any script, then opens the
 * trace and writes its header. After that it either hands off to the network match or steps a
 * local Simulacion frame by frame, writing a trace row and any shots for each frame. Every failure
 * writes one line and returns at once: 2 for bad usage, 1 otherwise.
 */
#include "sim/simulador.h"

#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "sim/argumentos.h"
#include "sim/fotografo.h"
#include "sim/guion.h"
#include "sim/lectura.h"
#include "sim/par_en_red.h"
#include "sim/simulacion.h"
#include "sim/traza.h"

namespace trompezula {

namespace {

constexpr std::string_view kPrograma = "trompezula-sim: ";

}  // namespace

int EjecutarSimulador(std::span<const std::string_view> argumentos, std::ostream& salida, std::ostream& errores) {
  const auto leidos = LeerArgumentos(argumentos);
  if (const auto* error = std::get_if<ErrorDeUso>(&leidos)) {
    errores << kPrograma << error->motivo << "; " << kUso << '\n';
    return 2;
  }
  const Argumentos& args = std::get<Argumentos>(leidos);

  Guion guion;
  if (!args.guion.empty()) {
    const auto texto = LeerArchivoDeGuion(args.guion);
    if (const auto* error = std::get_if<ErrorDeLectura>(&texto)) {
      errores << kPrograma << error->motivo << '\n';
      return 1;
    }
    auto leido = LeerGuion(std::get<std::string>(texto));
    if (const auto* error = std::get_if<ErrorDeGuion>(&leido)) {
      errores << kPrograma << args.guion << ':' << error->linea << ": " << error->motivo << '\n';
      return 1;
    }
    // With no script, the empty Guion holds nothing on every frame.
    guion = std::get<Guion>(std::move(leido));
  }

  std::ofstream archivo_de_traza;
  std::ostream* traza = nullptr;
  if (args.traza == "-") {
    traza = &salida;
  } else if (!args.traza.empty()) {
    // Binary mode keeps each row ending in '\n' alone on every platform.
    archivo_de_traza.open(args.traza, std::ios::binary);
    if (!archivo_de_traza) {
      errores << kPrograma << "cannot write trace " << args.traza << '\n';
      return 1;
    }
    traza = &archivo_de_traza;
  }
  // The header is written before the two modes split, so traces from both modes begin with it.
  if (traza) *traza << CabeceraDeTraza() << '\n';
  if (args.red) {
    const int codigo = JugarEnRed(args, guion, traza, errores, kPrograma);
    // The trace is flushed only after a successful network run, because a failed run has already
    // written its own line.
    if (codigo == 0 && traza && !traza->flush()) {
      errores << kPrograma << "cannot write trace " << args.traza << '\n';
      return 1;
    }
    return codigo;
  }

  std::optional<Fotografo> fotografo;
  // The drawing machinery is built only when some shot is asked for.
  if (!args.fotos.empty()) fotografo.emplace();
  Simulacion simulacion(args.modo, args.semilla, args.opciones);
  std::uint64_t frame = 0;
  while (simulacion.EnCurso() && (!args.frames || frame < *args.frames)) {
    ++frame;
    // The match is copied before the frame, because a result shot draws the frame before the one
    // that ended the fight.
    const Partido antes = simulacion.PartidoActual();
    const Eventos eventos = simulacion.Frame(guion.En(frame));
    if (traza) *traza << FilaDeTraza(frame, simulacion.PartidoActual(), eventos) << '\n';
    for (const Foto& foto : args.fotos)
      if (foto.frame == frame && !fotografo->Foto(antes, simulacion.PartidoActual(), foto.archivo)) {
        errores << kPrograma << "cannot write shot " << foto.archivo << '\n';
        return 1;
      }
  }

  // A shot for a frame the run never reached is an error, such as a shot at 500 in a run that
  // ended after frame 420.
  for (const Foto& foto : args.fotos)
    if (foto.frame > frame) {
      errores << kPrograma << "no shot " << foto.archivo << ": the run ended after frame " << frame << '\n';
      return 1;
    }
  // Flushing brings out a write error that buffering has hidden until now.
  if (traza && !traza->flush()) {
    errores << kPrograma << "cannot write trace " << args.traza << '\n';
    return 1;
  }
  return 0;
}

}  // namespace trompezula
