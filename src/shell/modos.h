// @file modos.h
// The game's three modes; at most one flag is true.
#pragma once

extern bool modo_un_jugador;
extern bool modo_dos_jugadores;
extern bool modo_demo;
