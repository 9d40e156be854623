#!/usr/bin/env bash
# Installs what building (and testing, or benchmarking) needs from Debian's
# packages; does nothing when everything is there already.
#   scripts/setup.sh [run|test|bench|windows]
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libjpeg62-turbo-dev fonts-liberation2
  fonts-dejavu-core qt6-translations-l10n)
case "${1:-run}" in
test) packages+=(nodejs xvfb xauth xdotool x11-utils x11-xserver-utils wmctrl openbox imagemagick xclip valgrind clang-14 libclang-rt-14-dev
  dpkg-dev lintian appstream desktop-file-utils at-spi2-core python3-pyatspi dbus-daemon python3-sympy python3-xlib poppler-utils) ;;
bench) packages+=(xvfb python3 hyperfine valgrind openbox x11-utils) ;;
windows) packages+=(g++-mingw-w64-x86-64-posix nasm dpkg-dev icoutils nsis zip unzip wine xvfb xauth xdotool x11-utils wmctrl xclip
  imagemagick openbox) ;;
esac
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
# The formula renderer fetches MathJax with npm, which some builds of nodejs
# bring along and Debian's packages separately.
[ "${1:-run}" = test ] && ! command -v npm >/dev/null && missing+=(npm)
[ "${#missing[@]}" -eq 0 ] && exit 0
echo "setup: installing ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
