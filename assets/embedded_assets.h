// @file embedded_assets.h
// The pictures and sounds that the build carries inside the program.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace trompezula {

// The bytes of the file `name` (for example "boxer.bmp"); empty when there is no such file.
std::span<const std::uint8_t> EmbeddedAsset(std::string_view name);

}  // namespace trompezula
