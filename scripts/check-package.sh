#!/usr/bin/env bash
# Builds the Debian package in a build folder and checks it: its files, its
# dependencies, its desktop entry and AppStream data, lintian, and that the
# program it carries starts.
#   check-package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
cd "$build"
rm -f matematika_*.deb
cpack -G DEB >/dev/null
deb=$(ls matematika_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

failures=0
check() { if "$@"; then echo "ok: $*"; else echo "not ok: $*"; failures=$((failures + 1)); fi; }
for file in usr/bin/matematika usr/share/applications/matematika.desktop \
  usr/share/metainfo/bg.matematika.Matematika.metainfo.xml usr/share/icons/hicolor/scalable/apps/matematika.svg \
  usr/share/icons/hicolor/48x48/apps/matematika.png usr/share/icons/hicolor/256x256/apps/matematika.png \
  usr/share/doc/matematika/copyright usr/share/man/man1/matematika.1.gz; do
  check test -s "$root/$file"
done
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libjpeg62-turbo qt6-translations-l10n; do
  check grep -q "$needed" <<<"$depends"
done
check test "$(dpkg-deb -f "$deb" Section)" = education
check desktop-file-validate "$root/usr/share/applications/matematika.desktop"
check grep -qx 'Name=Математика' "$root/usr/share/applications/matematika.desktop"
check grep -qx 'Categories=Education;Math;' "$root/usr/share/applications/matematika.desktop"
# A second start brings the running program to the front.
check grep -qx 'X-GNOME-SingleWindow=true' "$root/usr/share/applications/matematika.desktop"
check appstreamcli validate --no-net "$root/usr/share/metainfo/bg.matematika.Matematika.metainfo.xml"
# We have no mail domain yet: the maintainer's address is a placeholder.
check lintian --fail-on error,warning --suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog "$deb"
# The packaged program starts and keeps running until it is stopped.
status=0
XDG_RUNTIME_DIR=$root QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/matematika" || status=$?
check test "$status" -eq 124

if [ "$failures" -ne 0 ]; then
  echo "$failures package check(s) failed"
  exit 1
fi
echo "the package $deb passed every check"
