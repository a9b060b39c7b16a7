// @file reemplazar_archivo.h
// Writing a file so that a crash, a power cut or a full disk never leaves it empty or half
// written: the new content goes to a file beside it, reaches the disk, then takes its place in
// one step.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace trompezula {

// Replaces `destino` by a file holding `contenido`, with the old file's permission bits. A link
// named `destino` is itself replaced, not followed. On failure `destino` is left as it was, no
// file is left beside it, and the error is returned.
std::error_code ReemplazarArchivo(const std::filesystem::path& destino, std::string_view contenido);

// Removes what ReemplazarArchivo leaves beside `destino` when the program is killed part-way
// ("OPC.3fa9c0d2.tmp" beside "OPC"), once it is a minute old: a younger one may be another copy
// of the game saving at this moment. Anything that cannot be removed is left.
void EliminarProvisionalesAbandonados(const std::filesystem::path& destino);

}  // namespace trompezula
