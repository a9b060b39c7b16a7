// @file opciones_archivo.h
// The options file "OPC" in the working folder: read once at start-up, written at every close.
#pragma once

class TForm1;

// Fills velocidad, dificultad, pantalla_completa and idioma from "OPC". With no file, writes a
// first run's file at once and takes its values. A file that cannot be read gives the first-run
// values, with one line on stderr: the start-up always goes on.
void LeerOpciones();

// Writes "OPC" anew: velocidad, dificultad, and the window's full-screen and language check marks.
// A file that cannot be written is left as it was, with one line on stderr: the window still closes.
void GuardarOpciones(const TForm1& form);
