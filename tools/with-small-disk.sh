#!/usr/bin/env bash
# Runs a command with a small file system of its own for full-disk tests:
#   with-small-disk.sh KILOBYTES COMMAND [ARGS...]
# A tmpfs of that size is mounted on a fresh folder named by VIRN_SMALL_DISK and unmounted after.
# Mounting needs root; without it the command runs without VIRN_SMALL_DISK (its tests skip).
set -uo pipefail
size=$1
shift
disk=$(mktemp -d /tmp/virn-small-disk.XXXXXX)
if mount -t tmpfs -o "size=${size}k,mode=1777" virn-small-disk "$disk" 2>/dev/null; then
  export VIRN_SMALL_DISK=$disk
else
  rmdir "$disk"
  disk=""
fi
cleanup() {
  if [ -n "$disk" ]; then
    umount "$disk" 2>/dev/null || umount -l "$disk" 2>/dev/null
    rmdir "$disk" 2>/dev/null
  fi
}
trap cleanup EXIT
trap 'exit 143' TERM INT
"$@"
