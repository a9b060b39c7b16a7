# Builds Windows programs for x86-64 with Debian's MinGW-w64 cross compilers (the POSIX-threads
# ones, whose C++ runtime has std::thread). Libraries built for Windows are looked for only in
# TROMPEZULA_WINDOWS_PREFIX, through both CMake's package files and pkg-config.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${TROMPEZULA_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TROMPEZULA_WINDOWS_PREFIX)
set(ENV{PKG_CONFIG_LIBDIR} "${TROMPEZULA_WINDOWS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Every program carries the C, C++ and threads runtimes inside it: it needs no DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
