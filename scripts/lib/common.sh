# shellcheck shell=bash
# Shared by the scripts. Sourcing it moves to the repository's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.." || exit

# Whether the machine has what this Debian package provides, however it got there.
has_package() {
  case $1 in
    ninja-build) command -v ninja ;;
    g++-mingw-w64-x86-64-posix) command -v x86_64-w64-mingw32-g++-posix ;;
    wine64) wineserver --version ;;
    googletest) test -d /usr/src/googletest ;;
    libclang-rt-19-dev) test -f "$(clang++-19 -print-file-name=libclang_rt.fuzzer-x86_64.a)" ;;
    *) type -P "$1" ;;
  esac >/dev/null 2>&1
}

# Installs those of the named Debian packages that are missing.
require() {
  local package missing=() as_root=()
  for package in "$@"; do
    has_package "$package" || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  ((EUID == 0)) || as_root=(sudo)
  if ! type -P apt-get "${as_root[@]}" >/dev/null; then
    echo "Please install these (as Debian 12 names them): ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >&2
}

configure() { cmake --preset "$1" >/dev/null; }

# Configures the preset and builds the named targets, or all of them. Writes to standard error only.
build() {
  local preset=$1
  shift
  configure "$preset"
  cmake --build --preset "$preset" ${1:+--target "$@"} >&2
}

# Points Wine at a prefix of the project's own, build/wine/NAME, and away from the user's settings and desktop.
use_prefix() {
  export WINEPREFIX=$PWD/build/wine/$1 WINEARCH=win64 WINEDEBUG=-all LC_ALL=C.UTF-8
  export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
  unset DISPLAY WAYLAND_DISPLAY VS140COMNTOOLS
}

# Ends every process of the prefix in use.
stop_wine() {
  [[ -d $WINEPREFIX ]] || return 0
  wineserver --kill || true # Fails when none is running.
  wineserver --wait
}

# Starts the prefix in use and keeps its server warm. The prefix is made anew unless it was once finished with the
# same stamp $1: Wine cannot repair one whose creation was interrupted.
start_wine() {
  local stamp=${1:-finished} stamp_file=$WINEPREFIX/stamp
  stop_wine
  [[ -f $stamp_file && $(<"$stamp_file") == "$stamp" ]] || rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  # Wine's background processes keep the streams of whoever starts them, so they get none of the caller's.
  if ! { wineserver --persistent=120 && wine wineboot --init; } </dev/null >"$WINEPREFIX.log" 2>&1; then
    cat "$WINEPREFIX.log" >&2
    echo "Wine did not start in $WINEPREFIX" >&2
    exit 1
  fi
  echo "$stamp" >"$stamp_file"
}

# Where the prefix in use keeps a path of its drive C.
host_path() {
  local below_drive=${1#C:}
  echo "$WINEPREFIX/drive_c${below_drive//\\//}"
}

# Makes the prefix of that name the machine that sample/ describes, and keeps it running until the script ends.
start_sample_machine() {
  local file
  use_prefix "$1"
  trap stop_wine EXIT
  start_wine "$(cat sample/* | cksum)"
  wine reg import sample/registry.reg >&2
  while IFS= read -r file; do
    if [[ $file == C:* ]]; then install -D --mode=644 /dev/null "$(host_path "$file")"; fi
  done <sample/files.txt
}
