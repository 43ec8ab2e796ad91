#!/usr/bin/env bash
# Builds the optimised game and starts it. Arguments go to the game: ./play.sh --help lists them.
set -Eeuo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
source tools/setup/common.sh

step "Checking packages"
tools/setup/ensure-packages.sh build run
configure release
if has_target release fallwise; then
  build release fallwise
else
  build release
fi
[[ -x build/release/bin/fallwise ]] || die "there is no game program yet (build/release/bin/fallwise was not built)"
step "Starting build/release/bin/fallwise $*"
exec build/release/bin/fallwise "$@"
