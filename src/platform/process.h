// @file process.h
// What each program of the game does before anything else, so that the system's limits and a
// careless caller can neither kill it nor make it write into the wrong file.
#pragma once

namespace trompezula {

// Ignores SIGXFSZ, so that a file-size limit fails the write that meets it (which is then
// reported) instead of killing the program. Opens the null device on any of standard input,
// output and error that the caller closed: otherwise the next file or connection opened takes
// that number, and what is meant for stderr goes into it (an options file, a trace, the X
// server's connection, which then hangs).
void PrepareProcess();

}  // namespace trompezula
