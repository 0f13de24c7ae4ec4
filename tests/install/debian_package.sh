#!/usr/bin/env bash
# The package of `make package`, made into a folder of its own: named orvane_VERSION_ARCH.deb,
# its dependencies found, and lintian reports no error on it.
# Usage: debian_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# cpack first brings the build up to date (its preinstall step), which under ctest it already is.
cpack --config "$build/CPackConfig.cmake" -B "$root" >"$root/cpack.log" 2>&1 || { cat "$root/cpack.log"; fail "cpack"; }
deb=$root/orvane_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$root")"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqscintilla2-qt6 libgit2 libsqlite3-0 libqt6sql6-sqlite; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = devel ] || fail "Section: $(dpkg-deb -f "$deb" Section)"
# Errors only: warnings and notes are lintian's advice.
lintian --allow-root --fail-on error "$deb"
echo "package: ok"
