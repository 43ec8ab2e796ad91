#!/usr/bin/env bash
# Builds the optimised tree and runs every test headless (no window, no sound device).
set -Eeuo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
source tools/setup/common.sh

step "Checking packages"
tools/setup/ensure-packages.sh
configure release
build release
run_tests release
step "All release tests passed"
