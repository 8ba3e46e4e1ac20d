#!/usr/bin/env bash
# Builds the Debian packages of this build into a temporary folder and checks what they hold
# and what they declare.
#
#   package_test.sh BUILD_DIR
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
game=$(ls "$work"/packages/klondar_*.deb)
server=$(ls "$work"/packages/klondar-server_*.deb)

holds() {
  local deb=$1
  shift
  dpkg -c "$deb" | awk '{print $6}' >"$work/list"
  for path in "$@"; do
    grep -qx "./$path" "$work/list" || fail "$(basename "$deb") does not hold $path"
  done
}
holds "$game" usr/bin/klondar usr/bin/klondar-tool usr/share/klondar/VelCalendar01.rcc \
  usr/share/applications/org.klondar.Klondar.desktop \
  usr/share/metainfo/org.klondar.Klondar.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/org.klondar.Klondar.svg \
  usr/share/man/man6/klondar.6 usr/share/man/man1/klondar-tool.1 usr/share/doc/klondar/copyright
holds "$server" usr/bin/klondar-server usr/lib/systemd/system/klondar-server.service \
  usr/lib/sysusers.d/klondar-server.conf usr/share/klondar-server/klondar-server.conf.sample \
  usr/share/man/man1/klondar-server.1
# Each program is in one package only.
dpkg -c "$game" | grep -q "usr/bin/klondar-server" && fail "the game's package holds the server"
dpkg -c "$server" | grep -q "usr/bin/klondar$" && fail "the server's package holds the game"

field() { dpkg-deb -f "$1" "$2"; }
[[ $(field "$game" Package) == klondar ]] || fail "the game's package name"
[[ $(field "$server" Package) == klondar-server ]] || fail "the server's package name"
field "$game" Depends | grep -q "libqt6widgets6" || fail "the game's Depends lack Qt: $(field "$game" Depends)"
field "$game" Depends | grep -q "fonts-comic-neue" || fail "the game's Depends lack its font"
field "$server" Depends | grep -q "libqt6sql6-sqlite" || fail "the server's Depends lack its store"
dpkg-deb -e "$server" "$work/control"
for script in postinst prerm postrm; do
  [[ -x $work/control/$script ]] || fail "the server's package has no $script"
done
grep -q "sysusers" "$work/control/postinst" || fail "the server's postinst makes no user"
echo "packages checked: $(basename "$game") $(basename "$server")"
