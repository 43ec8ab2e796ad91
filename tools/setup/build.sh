#!/usr/bin/env bash
# Builds every target of a configured preset: tools/setup/build.sh PRESET
set -Eeuo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
source tools/setup/common.sh
build "$1"
