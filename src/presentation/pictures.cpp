/*
 * Describes every picture and sound the game loads, and fills the lists from the assets built into
 * the program. A design's name is both the item's name, which the drawing code finds it by, and
 * its file stem, so "ring" loads ring.bmp. Items are added in table order.
 */
#include "presentation/pictures.h"

#include <stdexcept>
#include <string>

#include "assets/embedded_assets.h"
#include "platform/image_list.h"
#include "platform/sound.h"

namespace trompezula {

namespace {

constexpr TColor kFondoPortada = 3289650;  // red, green and blue 50
constexpr TColor kFondoAcerca = 1184274;   // red, green and blue 18

// A whole picture (one pattern) whose white pixels are not drawn.
constexpr PictureDesign Keyed(std::string_view name) { return {name, 0, 0, true, clWhite}; }

std::span<const std::uint8_t> Asset(std::string_view file) {
  const auto bytes = EmbeddedAsset(file);
  if (bytes.empty()) throw std::runtime_error("the program carries no '" + std::string(file) + "'");
  return bytes;
}

}  // namespace

// The boxer sheets are cut into 120 by 90 patterns that the poses pick; the still screens are
// drawn whole and opaque.
const std::array<PictureDesign, 29> kPictureDesigns = {{
    {"boxer", 120, 90, true, clWhite},
    {"enemigo", 120, 90, true, clWhite},
    Keyed("ring"),
    Keyed("panel"),
    Keyed("1"), Keyed("2"), Keyed("3"), Keyed("4"), Keyed("5"),
    Keyed("6"), Keyed("7"), Keyed("8"), Keyed("9"), Keyed("0"),
    Keyed("ko"),
    Keyed("win"),
    Keyed("0_"), Keyed("1_"), Keyed("2_"), Keyed("3_"), Keyed("4_"),
    Keyed("5_"), Keyed("6_"), Keyed("7_"), Keyed("8_"), Keyed("9_"),
    Keyed("dp"),
    {"interf", 0, 0, false, kFondoPortada},
    {"acerca", 0, 0, false, kFondoAcerca},
}};

// Up to 5 punch sounds may play at once, but only one bell at a time.
const std::array<WaveDesign, 2> kWaveDesigns = {{
    {"golpe", 5},
    {"timbre", 1},
}};

void CargarImagenes(TDXImageList& imagenes) {
  for (const PictureDesign& design : kPictureDesigns) {
    TPictureCollectionItem& item = imagenes.Items.Add();
    item.Name = design.name;
    item.PatternWidth = design.pattern_width;
    item.PatternHeight = design.pattern_height;
    item.Transparent = design.transparent;
    item.TransparentColor = design.transparent_color;
    // A missing file throws std::runtime_error naming it, after the item has already been added
    // and named.
    item.LoadFromBmp(Asset(std::string(design.name) + ".bmp"));
  }
}

void CargarSonidos(TDXWaveList& sonidos) {
  for (const WaveDesign& design : kWaveDesigns) {
    TWaveCollectionItem& item = sonidos.Add();
    item.Name = design.name;
    item.MaxPlayingCount = design.max_playing_count;
    item.Wave = Asset(std::string(design.name) + ".wav");
  }
}

}  // namespace trompezula
