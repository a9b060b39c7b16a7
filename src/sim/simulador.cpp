#include "simulador.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "argumentos.h"
#include "clases.h"
#include "guion.h"
#include "headless_host.h"
#include "lectura.h"
#include "main.h"
#include "marcador.h"
#include "save_bmp.h"
#include "simulacion.h"
#include "traza.h"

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
    guion = std::get<Guion>(std::move(leido));
  }

  std::ofstream archivo_de_traza;
  std::ostream* traza = nullptr;
  if (args.traza == "-") {
    traza = &salida;
  } else if (!args.traza.empty()) {
    archivo_de_traza.open(args.traza, std::ios::binary);
    if (!archivo_de_traza) {
      errores << kPrograma << "cannot write trace " << args.traza << '\n';
      return 1;
    }
    traza = &archivo_de_traza;
  }
  if (traza) *traza << CabeceraDeTraza() << '\n';

  HeadlessHost host;
  Simulacion simulacion(host, args.modo, args.semilla, args.velocidad, args.dificultad);
  std::uint64_t frame = 0;
  while (simulacion.EnCurso() && (!args.frames || frame < *args.frames)) {
    ++frame;
    const std::size_t sonados = host.sound.played.size();
    simulacion.Frame(guion.En(frame));
    if (traza)
      *traza << FilaDeTraza(frame, tiempo, minutos, *jugador, *enemigo, std::span(host.sound.played).subspan(sonados))
             << '\n';
    for (const Foto& foto : args.fotos)
      if (foto.frame == frame && !SaveSurfaceBmp(simulacion.Ventana().DXDraw1.Surface(), foto.archivo)) {
        errores << kPrograma << "cannot write shot " << foto.archivo << '\n';
        return 1;
      }
  }

  for (const Foto& foto : args.fotos)
    if (foto.frame > frame) {
      errores << kPrograma << "no shot " << foto.archivo << ": the run ended after frame " << frame << '\n';
      return 1;
    }
  if (traza && !traza->flush()) {
    errores << kPrograma << "cannot write trace " << args.traza << '\n';
    return 1;
  }
  return 0;
}
