// @file reemplazar_archivo.h
// Writing a file so that a crash or a full disk never leaves it empty or half written: the new
// content goes to a file beside it, which then takes its place in one step.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace trompezula {

// Replaces `destino` by a file holding `contenido`. A link named `destino` is itself replaced, not
// followed. On failure `destino` is left as it was and the error is returned.
std::error_code ReemplazarArchivo(const std::filesystem::path& destino, std::string_view contenido);

}  // namespace trompezula
