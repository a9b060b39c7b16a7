// @file pictures.h
// Small pictures made in memory for the image list's tests.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace trompezula {

struct Rgb {
  std::uint8_t r, g, b;
};

// A 24-bit BMP of width x height whose pixel (x, y) is colour(x, y).
std::vector<std::uint8_t> MakeBmp(int width, int height, const std::function<Rgb(int x, int y)>& colour);

// The RGB565 value the 16-bit display holds for a colour.
std::uint16_t Rgb565(Rgb colour);

// The RGB565 pixel (x, y) of a picture the program carries, read straight from its BMP.
std::uint16_t AssetPixel(const char* file, int x, int y);

}  // namespace trompezula
