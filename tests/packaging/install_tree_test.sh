#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks the installed tree: the files a
# desktop expects pass their validators, the manual pages read without warnings, and the
# installed game starts under Xvfb from the installed files and reaches the menu.
#
#   install_tree_test.sh BUILD_DIR
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log"

for file in usr/bin/klondar usr/bin/klondar-tool usr/bin/klondar-server \
    usr/share/applications/org.klondar.Klondar.desktop \
    usr/share/metainfo/org.klondar.Klondar.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/org.klondar.Klondar.svg \
    usr/share/man/man6/klondar.6 usr/share/man/man1/klondar-tool.1 \
    usr/share/man/man1/klondar-server.1 \
    usr/share/klondar/VelCalendar01.rcc usr/share/klondar/VelRadio02.rcc \
    usr/share/klondar/VelRadio.rad \
    usr/lib/systemd/system/klondar-server.service usr/lib/sysusers.d/klondar-server.conf; do
  [[ -s $root/$file ]] || fail "$file is not installed"
done

desktop-file-validate "$root/usr/share/applications/org.klondar.Klondar.desktop" ||
  fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.klondar.Klondar.metainfo.xml" ||
  fail "appstreamcli validate"
for page in "$root"/usr/share/man/man*/*; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [[ -z $warnings ]] || fail "$page: $warnings"
done
# The unit's program is looked for where it will be; here it is under the DESTDIR.
sed "s|/usr/bin/klondar-server|$root/usr/bin/klondar-server|" \
  "$root/usr/lib/systemd/system/klondar-server.service" >"$work/klondar-server.service"
systemd-analyze verify --man=no "$work/klondar-server.service" 2>"$work/unit.log" ||
  { cat "$work/unit.log" >&2; fail "the server's unit"; }

# Every program answers --version; the game says it takes its libraries from the tree.
for program in klondar klondar-tool klondar-server; do
  "$root/usr/bin/$program" --version | grep -q "0\." || fail "$program --version"
done
"$root/usr/bin/klondar" --help | grep -qx "$root/usr/share/klondar" ||
  fail "the installed game does not look for its libraries in $root/usr/share/klondar"

# The installed game under Xvfb: its window appears; a click leaves the splash for the menu,
# whose "Exit" button (drawn at a fixed place of the 760 x 500 menu) ends the program, which
# writes its settings on the way out.
home=$work/home
cat >"$work/play.sh" <<SCRIPT
set -euo pipefail
"$root/usr/bin/klondar" --home "$home/game" >"$work/game.log" 2>&1 &
game=\$!
window=\$(timeout 60 xdotool search --sync --onlyvisible --name '^Klondar-Duo\$' | head -1)
sleep 2
xdotool mousemove --window "\$window" 300 200 click 1
sleep 3
window=\$(xdotool search --onlyvisible --name '^Klondar-Duo\$' | head -1)
xdotool mousemove --window "\$window" 380 331 click 1
timeout 30 tail --pid=\$game -f /dev/null
wait \$game
SCRIPT
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/play.sh" || {
  cat "$work/game.log" >&2
  fail "the installed game did not reach its menu and leave by its Exit button"
}
[[ -s $home/game/Klondar2.ini && ! -e $home/game/Klondar2.lock ]] ||
  fail "the installed game left no settings, or its lock, behind"
echo "installed tree checked in $root"
