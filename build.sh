#!/usr/bin/env bash
# Brovan's one entry point for newcomers and CI.
#
#   ./build.sh start   install what is missing, build, start the program
#   ./build.sh test    install what is missing, build, run every test
#
# Works as root on a fresh Debian machine (sudo is used otherwise).
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  cmake g++ ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-multimedia-dev qt6-serialport-dev qt6-qpa-plugins
  gnugo libsecret-tools xvfb xauth socat poppler-utils python3
  # gnugo and socat are the modem tests' far end; gcc, make and xz-utils
  # build the real Go server the server tests play on; clang and its
  # runtime libraries build the fuzz targets.
  gcc make xz-utils
  openbox xdotool x11-utils imagemagick
  clang libclang-rt-14-dev
)

install_missing() {
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # Node.js and npm drive the cross-check with an independent SGF parser;
  # a machine that already has npm (from any source) keeps it.
  command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
  if [ ${#missing[@]} -gt 0 ]; then
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

jobs=$(nproc 2>/dev/null || echo 2)

build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
}

case "${1:-}" in
  start)
    install_missing
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBROVAN_BENCH=OFF -DBROVAN_TESTS=OFF
    if [ -x build/app/brovan ]; then
      exec build/app/brovan "${@:2}"
    else
      echo "Brovan is built; its desktop window is not part of this version yet."
    fi
    ;;
  test)
    install_missing
    # Each folder includes only the ones before it in the README's table.
    python3 tools/checklayers.py
    # Line tables only (-g1): sanitizer reports keep their file and line,
    # and the build takes about half the time of full debug information.
    # The benchmarks are not tests: a release build of them measures speed.
    # The desktop folders build with -Og and the test programs' own sources
    # without optimisation: the engine they drive keeps -O2, so they run
    # about as fast, and the test sources (with sanitizers, most of their
    # time is code generation) compile in half the time of -Og.
    # BROVAN_TEST_CLANG=0 ./build.sh test builds the tests with gcc instead
    # and the fuzz targets in a clang tree of their own (below).
    sanitized=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBROVAN_SANITIZE=address,undefined -DBROVAN_BENCH=OFF
      -DBROVAN_TEST_OPTIMIZE=-O0 -DBROVAN_DESKTOP_OPTIMIZE=-Og
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
    export QT_QPA_PLATFORM=offscreen
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    status=0
    if [ "${BROVAN_TEST_CLANG:-1}" = 1 ]; then
      # One tree built with clang, which compiles the engine at -O2 in half
      # gcc's time, holding the fuzz targets too (libFuzzer needs clang):
      # the libraries compile once for the tests and the targets.
      build build-test -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DBROVAN_FUZZ=ON \
        -DBROVAN_FUZZ_COVERAGE=OFF "${sanitized[@]}"
      (cd build-test && ctest --output-on-failure -j "$jobs" --timeout 600) || status=1
    else
      build build-test "${sanitized[@]}"
      # The fuzz targets of every reader of outside input: built with clang's
      # libFuzzer (sanitizers on) and run briefly on their seeds, so none
      # rots. Their libraries go without the fuzzer's coverage
      # instrumentation, which a short run on the seeds has no use for and
      # which costs build time; a long fuzzing run builds a tree of its own
      # with it (README).
      CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBROVAN_FUZZ=ON \
        -DBROVAN_FUZZ_COVERAGE=OFF -DBROVAN_TESTS=OFF -DBROVAN_BENCH=OFF -DBROVAN_SANITIZE=address,undefined \
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1"
      cmake --build build-fuzz -j "$jobs" --target fuzz_all
      (cd build-test && ctest --output-on-failure -j "$jobs" --timeout 600) || status=1
      (cd build-fuzz && ctest --output-on-failure -j "$jobs" -L fuzz) || status=1
    fi
    exit $status
    ;;
  *)
    echo "usage: $0 start|test" >&2
    exit 2
    ;;
esac
