// @file dibujo_partido.h
// The picture of a match, drawn from the match value alone: floor, panel, both healths, the
// clock, the boxers at their poses, and the result over the last frame.
#pragma once

#include <array>
#include <cstdint>

namespace trompezula {

class TDirectDrawSurface;
class TDXImageList;
class TPictureCollectionItem;
class TBoxeador;
struct Partido;

class DibujoDelPartido {
 public:
  // Finds every picture a match shows once; a missing one fails with "Image '<name>' not found".
  explicit DibujoDelPartido(TDXImageList& imagenes);

  // The whole picture of a frame under way.
  void Frame(TDirectDrawSurface& pantalla, const Partido& partido) const;
  // The result of an ended match, over the picture of its last frame: the panel again, the
  // verdict over the loser's (knock-out) or the winner's (decision) box, the other boxer's
  // health beside it, and the clock's last frame. A draw shows only the panel.
  void Resultado(TDirectDrawSurface& pantalla, const Partido& partido) const;

 private:
  void Numero(TDirectDrawSurface& pantalla, std::int32_t numero, int x, int y) const;
  void Reloj(TDirectDrawSurface& pantalla, const Partido& partido) const;
  void Boxeador(TDirectDrawSurface& pantalla, const TPictureCollectionItem& hoja, const TBoxeador& b) const;

  const TPictureCollectionItem& ring_;
  const TPictureCollectionItem& panel_;
  const TPictureCollectionItem& ko_;
  const TPictureCollectionItem& win_;
  const TPictureCollectionItem& dos_puntos_;
  const TPictureCollectionItem& hoja_izquierda_;
  const TPictureCollectionItem& hoja_derecha_;
  std::array<const TPictureCollectionItem*, 10> cifras_;        // "0".."9", the healths
  std::array<const TPictureCollectionItem*, 10> cifras_reloj_;  // "0_".."9_", the clock
};

}  // namespace trompezula
