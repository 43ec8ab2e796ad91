# Sourced by play.sh, test.sh and .ci/run: progress lines, loud failures, job counts and the CMake steps.
# Expects `set -Eeuo pipefail` and the repository root as the working folder.

step() { printf '\n==> %s\n' "$*"; }

die() {
  printf '\nFAILED: %s\n' "$*" >&2
  exit 1
}

trap 'status=$?; printf "\nFAILED (exit %s): %s\n" "$status" "$BASH_COMMAND" >&2' ERR

# Parallel jobs: FALLWISE_JOBS if set, else one a core, never more than the cores there are.
cores="$(nproc 2>/dev/null || echo 2)"
jobs="${FALLWISE_JOBS:-$cores}"
[[ "$jobs" =~ ^[0-9]+$ ]] && ((jobs >= 1)) || die "FALLWISE_JOBS must be a positive number, not '$jobs'"
((jobs <= cores)) || jobs="$cores"
# Tests start their own threads and the GL driver's, so they get half.
test_jobs=$((jobs / 2 > 0 ? jobs / 2 : 1))

configure() {
  step "Configuring the $1 preset (build/$1)"
  cmake --preset "$1" --log-level=WARNING
}

has_target() {
  ninja -C "build/$1" -t targets all | grep -q "^$2: "
}

build() {
  local preset="$1"
  shift
  if (($# > 0)); then
    step "Building $* ($preset, $jobs jobs)"
    cmake --build --preset "$preset" -j "$jobs" --target "$@"
  else
    step "Building everything ($preset, $jobs jobs)"
    cmake --build --preset "$preset" -j "$jobs"
  fi
}

# run_tests PRESET [JOBS]: every test of a build, headless, JOBS at a time (test_jobs if not given).
run_tests() {
  local at_once="${2:-$test_jobs}"
  step "Running the $1 tests ($at_once at a time, headless)"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --preset "$1" -j "$at_once" --no-tests=error
}
