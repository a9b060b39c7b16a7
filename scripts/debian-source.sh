# Sourced by the scripts that build libraries from Debian's own source packages for another
# platform (scripts/windows-deps, scripts/web-deps), so that every build takes the very versions
# the Linux build links. The caller sets:
#   deps, prefix        the cache folder and the prefix the libraries are installed into
#   platform            its name, for the messages
#   cmake_configure     the command that configures a CMake project for the platform
#   cxx, ar             its C++ compiler and archiver

# apt-get source needs Debian's source index: the same mirrors as the binary packages.
enable_debian_sources() {
  apt-cache showsrc libsdl2 >/dev/null 2>&1 && return
  [[ $(id -u) -eq 0 ]] || { echo "Enable Debian's source packages (deb-src) first, as root" >&2; exit 1; }
  local sources=/etc/apt/sources.list.d/trompezula-deb-src
  awk 'BEGIN { RS = ""; ORS = "\n\n" }
       /Types:[ \t]*deb[ \t]*(\n|$)/ && /Suites:[^\n]*bookworm/ { sub(/Types:[ \t]*deb[ \t]*/, "Types: deb-src"); print }' \
    /etc/apt/sources.list.d/*.sources >"$sources.sources" 2>/dev/null || true
  grep -hs '^deb .*bookworm' /etc/apt/sources.list /etc/apt/sources.list.d/*.list | sed 's/^deb /deb-src /' \
    >"$sources.list" || true
  find /etc/apt/sources.list.d -name 'trompezula-deb-src.*' -empty -delete
  apt-get update -qq
}

# Unpacks Debian's source of package $1 into $work and checks that it is upstream version $2.
fetch_debian_source() {
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && apt-get source -qq -o APT::Sandbox::User=root --only-source "$1" >/dev/null)
  source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d)
  local version
  version=$(cd "$source_dir" && dpkg-parsechangelog -S Version)
  [[ $version == "$2"[+-]* ]] || { echo "Debian's $1 is $version, not $2 as on Linux" >&2; exit 1; }
}

# Configures, builds and installs with CMake; only a failure shows the output.
cmake_install() {
  if ! {
    "${cmake_configure[@]}" -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" "$@" &&
      cmake --build "$work/build" && cmake --install "$work/build"
  } >"$work/build.log" 2>&1; then
    tail -n 40 "$work/build.log" >&2
    echo "Building $package for $platform failed: all of it is in $work/build.log" >&2
    exit 1
  fi
}

# Arguments after the version go to SDL2's configure.
sdl2() {
  cmake_install -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_UNINSTALL=ON "${@:2}"
}

sdl2_mixer() {
  cmake_install -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
  # SDL2_mixer writes a pkg-config file only for a shared library; the game finds it through one.
  cat >"$prefix/lib/pkgconfig/SDL2_mixer.pc" <<PC
prefix=$prefix
Name: SDL2_mixer
Description: mixer library for Simple DirectMedia Layer (WAV only)
Version: $1
Libs: -L\${prefix}/lib -lSDL2_mixer
Cflags: -I\${prefix}/include/SDL2
PC
}

# Laid out as Debian's libimgui-dev is: the core and the SDL backend in the library, the headers
# of both backends, and the renderer backend as a source the game compiles. Built for release:
# a check of ImGui's own would end the game (a browser's coarse clock can give two frames the same
# time).
imgui() {
  mkdir -p "$work/objects/backends" "$prefix/include/imgui/backends" "$prefix/share/doc/libimgui-dev/examples/backends"
  printf '%s\n' imgui imgui_demo imgui_draw imgui_tables imgui_widgets backends/imgui_impl_sdl |
    xargs -P "$(nproc)" -I{} "$cxx" -O2 -DNDEBUG -w -c "$source_dir/{}.cpp" -o "$work/objects/{}.o" \
      -I"$source_dir" -I"$prefix/include/SDL2"
  "$ar" rcs "$prefix/lib/libimgui.a" "$work"/objects/*.o "$work"/objects/backends/*.o
  cp "$source_dir"/im*.h "$prefix/include/imgui/"
  cp "$source_dir"/backends/imgui_impl_sdl*.h "$prefix/include/imgui/backends/"
  cp "$source_dir/backends/imgui_impl_sdlrenderer.cpp" "$prefix/share/doc/libimgui-dev/examples/backends/"
  cat >"$prefix/lib/pkgconfig/imgui.pc" <<PC
prefix=$prefix
includedir=\${prefix}/include/imgui
Name: imgui
Description: Dear ImGui with its SDL backends
Version: $1
Libs: -L\${prefix}/lib -limgui
Cflags: -I\${includedir}
PC
}

# Builds each library named "DEBIAN_SOURCE_PACKAGE UPSTREAM_VERSION BUILD_FUNCTION" that is not
# in the prefix yet; a stamp per version keeps what was built.
build_debian_libraries() {
  local library version build stamp start
  for library in "$@"; do
    read -r package version build <<<"$library"
    stamp=$prefix/built/$package-$version
    [[ -e $stamp ]] && continue
    echo "Building $package $version for $platform" >&2
    work=$deps/work/$package
    start=$SECONDS
    fetch_debian_source "$package" "$version"
    mkdir -p "$prefix/lib/pkgconfig" "$prefix/built"
    "$build" "$version"
    rm -rf "$work"
    touch "$stamp"
    echo "  $package took $((SECONDS - start)) s" >&2
  done
}
