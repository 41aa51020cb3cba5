#!/usr/bin/env bash
# Installs what the build needs on a fresh Debian machine and unpacks the editing component and
# the keyed-store sources under third_party/. Safe to run again: every step checks first.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tp="$top/third_party"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive

need_pkgs=()
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
for p in wine wine32:i386 wine64 g++-mingw-w64-i686 mingw-w64-tools xvfb imagemagick googletest \
         cmake tcl dpkg-dev xauth fonts-wine libxml2-utils; do
  have "$p" || need_pkgs+=("$p")
done

src_list=/etc/apt/sources.list.d/debian-src.sources
updated=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
if [ ! -f "$src_list" ] && [ -f /etc/apt/sources.list.d/debian.sources ]; then
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $SUDO tee "$src_list" >/dev/null
  updated=0
fi
if [ ${#need_pkgs[@]} -gt 0 ] || [ ! -d "$tp/scite-src" ] || [ ! -d "$tp/sqlite-src" ]; then
  $SUDO apt-get update -q
  updated=1
fi
if [ ${#need_pkgs[@]} -gt 0 ]; then
  $SUDO apt-get install -y -q "${need_pkgs[@]}"
fi

mkdir -p "$tp"
fetch_source() { # name dest-dir-marker
  local pkg=$1 dest=$2
  [ -d "$dest" ] && return 0
  local scratch; scratch=$(mktemp -d)
  (cd "$scratch" && apt-get source --download-only -q "$pkg")
  mkdir -p "$dest.tmp"
  tar -xf "$(ls "$scratch"/*.orig.tar.* | head -n 1)" -C "$dest.tmp"
  mv "$dest.tmp" "$dest"
  rm -rf "$scratch"
}
fetch_source scite "$tp/scite-src"
fetch_source sqlite3 "$tp/sqlite-src"

# The keyed store is built from its single-file amalgamation, made once from the source tree.
if [ ! -f "$tp/sqlite/sqlite3.c" ]; then
  sq=$(find "$tp/sqlite-src" -maxdepth 1 -mindepth 1 -type d | head -n 1)
  b=$(mktemp -d)
  (cd "$b" && "$sq/configure" -q >/dev/null && make -s sqlite3.c >/dev/null)
  mkdir -p "$tp/sqlite"
  cp "$b/sqlite3.c" "$b/sqlite3.h" "$tp/sqlite/"
  rm -rf "$b"
fi
echo "setup: ok"
