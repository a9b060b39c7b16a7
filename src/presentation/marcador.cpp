/*
 * The match display as free functions over file-level state. EnlazarMarcador must run first, since
 * every drawing goes through the pointers it sets. Each DibujarMarcador call redraws the
 * background and healths and moves the clock one frame on. ComprobarFinal then decides the match,
 * draws the result and rings the bell. Counting is tied to drawing, so every call that draws the
 * clock also advances it.
 */
#include "marcador.h"

#include <string>

#include "clases.h"
#include "dxdraw.h"
#include "funciones.h"
#include "image_list.h"
#include "pictures.h"
#include "sound.h"

std::int32_t tiempo = 0;
std::int32_t minutos = 0;

namespace {

TDXDraw* pantalla = nullptr;
TDXImageList* imagenes = nullptr;
TDXWaveList* sonidos = nullptr;

constexpr int kSaludIzquierdaX = 108;
constexpr int kSaludDerechaX = 470;
constexpr int kSaludY = 395;
constexpr int kCartelIzquierdaX = 103;
constexpr int kCartelDerechaX = 465;
constexpr std::int32_t kTicksPorMinuto = 6000;

void Dibujar(std::string_view nombre, int x, int y) { DibujarImagen(*imagenes, *pantalla, nombre, x, y); }

void TocarTimbre() { (*sonidos)[kSonidoTimbre].Play(); }

// The result over the loser's (knock-out) or the winner's (decision) box, and the other
// boxer's health beside it.
void DibujarResultado(std::string_view cartel, bool a_la_izquierda) {
  if (a_la_izquierda) {
    Dibujar(cartel, kCartelIzquierdaX, kSaludY);
    DibujarNumero(enemigo->salud, kSaludDerechaX, kSaludY);
  } else {
    Dibujar(cartel, kCartelDerechaX, kSaludY);
    DibujarNumero(jugador->salud, kSaludIzquierdaX, kSaludY);
  }
  AvanzarReloj(minutos, tiempo);
}

}  // namespace

void EnlazarMarcador(TDXDraw& p, TDXImageList& i, TDXWaveList& s) {
  pantalla = &p;
  imagenes = &i;
  sonidos = &s;
}

void DibujarFondo() {
  pantalla->Surface().Fill(0);
  pantalla->Surface().FillRect({jugador->limite_izq, jugador->limite_arr, jugador->limite_der, jugador->limite_abj},
                               0xFFFFFF);
  Dibujar("panel", 85, 365);
  Dibujar("ring", 60, 13);
}

void DibujarNumero(std::int32_t numero, int x, int y) {
  const std::string texto = std::to_string(numero);
  // Takes two digits from the decimal text: 123 shows 1 and 2, and 7 shows 0 and 7. A negative
  // number leaves '-' as the units and draws nothing.
  const char decenas = numero >= 10 ? texto[0] : '0';
  const char unidades = numero >= 10 ? texto[1] : texto[0];
  if (unidades == '-') return;
  Dibujar(std::string(1, decenas), x, y);
  Dibujar(std::string(1, unidades), x + 30, y);
}

void AvanzarReloj(std::int32_t& minutos_, std::int32_t& tiempo_) {
  // A full minute draws nothing in that frame: tiempo returns to 0 and the minute counts on. The
  // step uses unsigned arithmetic, so it is defined at the limit.
  if (tiempo_ >= kTicksPorMinuto) {
    tiempo_ = 0;
    minutos_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(minutos_) + 1u);
    return;
  }
  tiempo_ += 2;
  // The count comes before drawing: 2350 becomes 2352, which is 23 seconds, odd, so there is no
  // colon.
  const std::int32_t segundos = tiempo_ / 100;
  Dibujar(std::to_string(minutos_) + "_", 290, 408);
  if (segundos % 2 == 0) Dibujar("dp", 305, 408);  // the colon blinks: shown in even seconds
  Dibujar(std::to_string(segundos / 10) + "_", 318, 408);
  Dibujar(std::to_string(segundos % 10) + "_", 338, 408);
}

void DibujarMarcador() {
  DibujarFondo();
  DibujarNumero(jugador->salud, kSaludIzquierdaX, kSaludY);
  DibujarNumero(enemigo->salud, kSaludDerechaX, kSaludY);
  AvanzarReloj(minutos, tiempo);
}

bool ComprobarFinal() {
  // A knock-out is found before the decision, even in the frame that would be decided.
  if (jugador->salud <= 0 || enemigo->salud <= 0) {
    Dibujar("panel", 85, 365);
    // When both healths are 0, it counts as the player's knock-out, and the sign goes in the left
    // box.
    DibujarResultado("ko", jugador->salud <= 0);
    TocarTimbre();
    return true;
  }
  if (minutos == 3) {
    Dibujar("panel", 85, 365);
    // Equal healths at the third minute draw no sign, but the bell still rings.
    if (jugador->salud != enemigo->salud) DibujarResultado("win", jugador->salud > enemigo->salud);
    TocarTimbre();
    return true;
  }
  return false;
}
