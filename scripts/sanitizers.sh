# Sourced by scripts/sanitize and scripts/soak: the build under the address and undefined-
# behaviour sanitizers (clang, build/sanitize), and the settings its programs run with. Needs
# $root, the repository's top folder.

# Installs what is missing, then configures build/sanitize and builds the targets named, or all.
sanitizer_build() {
  "$root/scripts/install-deps" sanitize
  cmake -S "$root" -B "$root/build/sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTROMPEZULA_SANITIZE=ON -DTROMPEZULA_WERROR=ON \
    -DTROMPEZULA_BENCH=OFF >/dev/null
  cmake --build "$root/build/sanitize" ${1:+--target "$@"}
}

# Any report ends the program with a failure: a bad memory access or use after its end, undefined
# behaviour, or memory still allocated and unreachable at exit. Nothing is suppressed.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
