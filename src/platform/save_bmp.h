// @file save_bmp.h
// A picture of a drawing surface written to a file, as a 24-bit BMP.
#pragma once

#include <string>

namespace trompezula {

class TDirectDrawSurface;

// Writes `surface` to `path` as a 24-bit BMP, each 16-bit pixel widened to 8 bits a channel by
// repeating its top bits (so full white stays full white). False when the file cannot be written.
bool SaveSurfaceBmp(const TDirectDrawSurface& surface, const std::string& path);

}  // namespace trompezula
