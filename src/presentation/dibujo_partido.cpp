/*
 * Draws a match from a Partido value onto a surface. Every picture is looked up by name once, at
 * construction, and kept as a reference, so drawing a frame does no lookups. Frame repaints
 * everything: black, the white ring rectangle, the panel and ring pictures, both shown healths,
 * the clock and then the boxers. Resultado draws the verdict over what Frame left.
 */
#include "presentation/dibujo_partido.h"

#include <string>

#include "match/partido.h"
#include "platform/dxdraw.h"
#include "platform/image_list.h"

namespace trompezula {

namespace {

constexpr int kSaludIzquierdaX = 108;
constexpr int kSaludDerechaX = 470;
constexpr int kSaludY = 395;
constexpr int kCartelIzquierdaX = 103;
constexpr int kCartelDerechaX = 465;
constexpr int kPanelX = 85;
constexpr int kPanelY = 365;
constexpr int kRelojY = 408;
constexpr std::uint32_t kBlanco = 0xFFFF;  // white on the 16-bit surface

std::array<const TPictureCollectionItem*, 10> Cifras(TDXImageList& imagenes, std::string_view sufijo) {
  std::array<const TPictureCollectionItem*, 10> cifras{};
  for (std::size_t i = 0; i < cifras.size(); ++i)
    cifras[i] = &imagenes.Items.Find(std::string(1, static_cast<char>('0' + i)).append(sufijo));
  return cifras;
}

void Dibujar(TDirectDrawSurface& pantalla, const TPictureCollectionItem& imagen, int x, int y) {
  imagen.Draw(pantalla, x, y, 0);
}

}  // namespace

DibujoDelPartido::DibujoDelPartido(TDXImageList& imagenes)
    : ring_(imagenes.Items.Find("ring")),
      panel_(imagenes.Items.Find("panel")),
      ko_(imagenes.Items.Find("ko")),
      win_(imagenes.Items.Find("win")),
      dos_puntos_(imagenes.Items.Find("dp")),
      hoja_izquierda_(imagenes.Items.Find("boxer")),
      hoja_derecha_(imagenes.Items.Find("enemigo")),
      cifras_(Cifras(imagenes, "")),
      cifras_reloj_(Cifras(imagenes, "_")) {}

// Two large digits with the tens at (x, y): below 10 a leading zero, from 100 on the first two
// digits; a negative number shows nothing.
void DibujoDelPartido::Numero(TDirectDrawSurface& pantalla, std::int32_t numero, int x, int y) const {
  if (numero < 0) return;
  std::int64_t cabeza = numero;
  while (cabeza >= 100) cabeza /= 10;
  Dibujar(pantalla, *cifras_[static_cast<std::size_t>(cabeza / 10)], x, y);
  Dibujar(pantalla, *cifras_[static_cast<std::size_t>(cabeza % 10)], x + 30, y);
}

// The frame that ends a game minute shows no clock.
void DibujoDelPartido::Reloj(TDirectDrawSurface& pantalla, const Partido& p) const {
  if (p.tiempo == 0) return;
  // A tiempo of 2350 gives 23 seconds; 23 is odd, so there is no colon, and 2 and 3 are drawn.
  const std::int32_t segundos = p.tiempo / 100;
  // at() picks the minute digit and throws std::out_of_range for a minute outside 0 to 9.
  Dibujar(pantalla, *cifras_reloj_.at(static_cast<std::size_t>(p.minutos)), 290, kRelojY);
  if (segundos % 2 == 0) Dibujar(pantalla, dos_puntos_, 305, kRelojY);  // the colon blinks: shown in even seconds
  Dibujar(pantalla, *cifras_reloj_[static_cast<std::size_t>(segundos / 10)], 318, kRelojY);
  Dibujar(pantalla, *cifras_reloj_[static_cast<std::size_t>(segundos % 10)], 338, kRelojY);
}

// Centred on the boxer's position, and only while that position lies strictly inside the surface.
void DibujoDelPartido::Boxeador(TDirectDrawSurface& pantalla, const TPictureCollectionItem& hoja,
                                const TBoxeador& b) const {
  const std::int32_t x = Trunc(b.X);
  const std::int32_t y = Trunc(b.Y);
  // A boxer on or beyond any edge is skipped whole rather than clipped.
  if (x <= 0 || x >= pantalla.Width() || y <= 0 || y >= pantalla.Height()) return;
  // The pose picks the pattern on the sheet; a 120-wide pattern is placed 60 pixels left of the
  // position.
  hoja.Draw(pantalla, x - hoja.PatternWidth / 2, y - hoja.PatternHeight / 2, b.Pose());
}

void DibujoDelPartido::Frame(TDirectDrawSurface& pantalla, const Partido& p) const {
  // Everything is repainted, so nothing from the previous frame survives.
  pantalla.Fill(0);
  pantalla.FillRect(kRing.Left, kRing.Top, kRing.Right, kRing.Bottom, kBlanco);
  Dibujar(pantalla, panel_, kPanelX, kPanelY);
  Dibujar(pantalla, ring_, 60, 13);
  Numero(pantalla, p.salud_mostrada_izquierda, kSaludIzquierdaX, kSaludY);
  Numero(pantalla, p.salud_mostrada_derecha, kSaludDerechaX, kSaludY);
  Reloj(pantalla, p);
  // The right boxer first: the left one is drawn over it.
  Boxeador(pantalla, hoja_derecha_, p.enemigo);
  Boxeador(pantalla, hoja_izquierda_, p.jugador);
}

void DibujoDelPartido::Resultado(TDirectDrawSurface& pantalla, const Partido& p) const {
  Dibujar(pantalla, panel_, kPanelX, kPanelY);
  // Any other ending, such as a draw, leaves only the fresh panel.
  if (p.final != Final::KO && p.final != Final::Decision) return;
  const TPictureCollectionItem& cartel = p.final == Final::KO ? ko_ : win_;
  // With the flag set, the sign goes in the left box and the right boxer's health beside it;
  // otherwise the reverse.
  if (p.final_a_la_izquierda) {
    Dibujar(pantalla, cartel, kCartelIzquierdaX, kSaludY);
    Numero(pantalla, p.enemigo.salud, kSaludDerechaX, kSaludY);
  } else {
    Dibujar(pantalla, cartel, kCartelDerechaX, kSaludY);
    Numero(pantalla, p.jugador.salud, kSaludIzquierdaX, kSaludY);
  }
  Reloj(pantalla, p);
}

}  // namespace trompezula
