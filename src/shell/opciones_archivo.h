// @file opciones_archivo.h
// The options file "OPC" in the working folder: read once at start-up, written at every close.
#pragma once

#include <filesystem>

#include "shell/opciones_texto.h"

namespace trompezula {

class ArchivoDeOpciones {
 public:
  explicit ArchivoDeOpciones(std::filesystem::path archivo = "OPC");

  // The four values of the file. With no file, a first run's file is written at once and its
  // values taken. A file that cannot be read gives the first-run values, with one line on
  // stderr: the start-up always goes on.
  ValoresOpciones Leer();

  // Writes the file anew. A file that cannot be written is left as it was, with one line on
  // stderr: the window still closes.
  void Guardar(const ValoresOpciones& valores);

 private:
  std::filesystem::path archivo_;
};

}  // namespace trompezula
