#include "opciones.h"

// A first run's values: slow, easy, windowed, Spanish.
std::int32_t velocidad = 1;
std::int32_t dificultad = 1;
bool pantalla_completa = false;
std::int32_t idioma = 1;
