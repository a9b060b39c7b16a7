// @file pictures.h
// The game's 29 pictures and 2 sounds as the main window carries them: names, order, pattern
// sizes, colour keys, and the loading of each into the image list and the wave list.
#pragma once

#include <array>
#include <string_view>

#include "platform/types.h"

namespace trompezula {

class TDXImageList;
class TDXWaveList;

struct PictureDesign {
  std::string_view name;
  int pattern_width;
  int pattern_height;
  bool transparent;
  TColor transparent_color;
};

struct WaveDesign {
  std::string_view name;
  int max_playing_count;
};

extern const std::array<PictureDesign, 29> kPictureDesigns;
extern const std::array<WaveDesign, 2> kWaveDesigns;

// Sounds are played by position in the wave list.
inline constexpr int kSonidoGolpe = 0;
inline constexpr int kSonidoTimbre = 1;

// Fills the lists from the data carried inside the program, in the order above.
void CargarImagenes(TDXImageList& imagenes);
void CargarSonidos(TDXWaveList& sonidos);

}  // namespace trompezula
