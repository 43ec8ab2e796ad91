#!/usr/bin/env bash
# Installs whichever Debian 12 packages of packages.txt are missing, and says nothing when none are.
#
#   tools/setup/ensure-packages.sh [GROUP...]     groups of packages.txt; none given means all of them
#
# On any other system it only names what is missing and fails. FALLWISE_SKIP_PACKAGES=1 skips the check,
# for a system that has the libraries under other names.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
list="$here/packages.txt"

[[ "${FALLWISE_SKIP_PACKAGES:-0}" == 1 ]] && exit 0

fail() {
  echo "ensure-packages: $*" >&2
  exit 1
}

# Reads the packages of the requested groups, in file order.
wanted=()
known_groups=()
group=""
while IFS= read -r line || [[ -n "$line" ]]; do
  line="${line%%#*}"
  line="${line//[[:space:]]/}"
  [[ -z "$line" ]] && continue
  if [[ "$line" =~ ^\[(.+)\]$ ]]; then
    group="${BASH_REMATCH[1]}"
    known_groups+=("$group")
    continue
  fi
  if (($# == 0)); then
    wanted+=("$line")
  else
    for asked in "$@"; do
      if [[ "$asked" == "$group" ]]; then
        wanted+=("$line")
        break
      fi
    done
  fi
done <"$list"

for asked in "$@"; do
  [[ " ${known_groups[*]} " == *" $asked "* ]] || fail "no group '$asked' in $list (groups: ${known_groups[*]})"
done

# Prints the wanted packages that dpkg does not report as installed.
missing_packages() {
  local installed
  installed=" $(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${wanted[@]}" 2>/dev/null |
    awk '$2 == "ii" { printf "%s ", $1 }' || true) "
  local name
  for name in "${wanted[@]}"; do
    [[ "$installed" == *" $name "* ]] || echo "$name"
  done
}

system="unknown"
is_debian12=0
if [[ -r /etc/os-release ]]; then
  # shellcheck disable=SC1091
  system="$(. /etc/os-release && echo "${PRETTY_NAME:-${ID:-unknown}}")"
  if [[ "$(. /etc/os-release && echo "${ID:-}:${VERSION_ID:-}")" == "debian:12" ]]; then is_debian12=1; fi
fi

if ! command -v dpkg-query >/dev/null 2>&1; then
  fail "this system ($system) has no dpkg, so the packages cannot be checked. Fallwise needs these Debian 12
packages or their equivalents: ${wanted[*]}
Install them with your package manager, then run again with FALLWISE_SKIP_PACKAGES=1."
fi

mapfile -t missing < <(missing_packages)
((${#missing[@]} == 0)) && exit 0

if ((is_debian12 == 0)); then
  fail "this system is $system, not Debian 12, so nothing is installed automatically. Missing (Debian 12 names):
  ${missing[*]}
Install them or their equivalents, then run again (FALLWISE_SKIP_PACKAGES=1 skips this check)."
fi

as_root=()
if ((EUID != 0)); then
  command -v sudo >/dev/null 2>&1 || fail "missing packages (${missing[*]}) and no sudo to install them; run as root"
  if [[ -t 0 ]]; then as_root=(sudo); else as_root=(sudo -n); fi
fi

echo "==> Installing ${#missing[@]} missing Debian package(s): ${missing[*]}"
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300 -o Dpkg::Use-Pty=0)
"${apt[@]}" update || fail "apt-get update failed"
"${apt[@]}" install -y "${missing[@]}" || fail "apt-get install failed for: ${missing[*]}"

mapfile -t still < <(missing_packages)
((${#still[@]} == 0)) || fail "still missing after installing: ${still[*]}"
echo "==> Packages installed"
