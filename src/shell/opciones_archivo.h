// @file opciones_archivo.h
// The options file "OPC" in the working folder: read once at start-up, written at every close.
#pragma once

#include <filesystem>

#include "shell/opciones_texto.h"

namespace trompezula {

class ArchivoDeOpciones {
 public:
  explicit ArchivoDeOpciones(std::filesystem::path archivo = "OPC");

  // Reads the four values (a first run writes `primera_vez` at once and takes them; stale
  // temporary files are removed first). A file that cannot be read gives the first-run values,
  // with one line on stderr: the start-up always goes on. Only the first 4 KiB of a longer file
  // are read.
  ValoresOpciones Leer(const ValoresOpciones& primera_vez = kOpcionesIniciales);

  // Writes the four values, unless Leer found a file it could not read (then says so on stderr
  // once and keeps it). A file that cannot be written is left as it was, with one line on
  // stderr: the window still closes.
  void Guardar(const ValoresOpciones& valores);

 private:
  std::filesystem::path archivo_;
  bool conservar_ = false;  // Leer found a file it could not read: the player's options may be in it
  bool avisado_ = false;    // Guardar has said that it keeps the file
};

}  // namespace trompezula
