// @file par_en_red.h
// trompezula-sim as one side of an online two-player match: the same session as the game, in
// real time at sixty frames a second, its own side's keys from the script and the other's from
// the network. Trace rows are written for confirmed frames only, so both sides' traces agree.
#pragma once

#include <iosfwd>
#include <string_view>

#include "sim/argumentos.h"
#include "sim/guion.h"

namespace trompezula {

// Plays until the match ends (0), or until `args.frames` frames are confirmed (0); 1 with one
// line on `errores` when it cannot (no other side, connection lost, refused, desync).
int JugarEnRed(const Argumentos& args, const Guion& guion, std::ostream* traza, std::ostream& errores,
               std::string_view programa);

}  // namespace trompezula
