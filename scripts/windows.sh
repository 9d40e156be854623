#!/usr/bin/env bash
# Makes the Windows installer and portable zip on Debian 12, and with --test
# tries them under Wine on a virtual screen.
#   scripts/windows.sh [--test]
# Each step runs only when its result is missing: the cross-built Qt, then
# libjpeg-turbo (both kept in the cache folder between runs, $MATEMATIKA_WINDOWS_CACHE,
# by default /var/cache/matematika-windows), then the program (build/windows), then the
# package (build/windows/package). A step's log is in the cache's logs/ folder; a
# failed step stops the run with its name and the log's last lines.
set -euo pipefail
# A failure inside $(...) ends the step too.
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
repo=$PWD
cache=${MATEMATIKA_WINDOWS_CACHE:-/var/cache/matematika-windows}
build=$repo/build/windows
jobs=$(nproc)
toolchain=$repo/cmake/windows-x86_64.cmake
qt=$cache/qt
jpeg=$cache/libjpeg-turbo
export MATEMATIKA_WINDOWS_ROOTS="$qt;$jpeg"

test=no
case "${1:-}" in
--test) test=yes ;;
"") ;;
*)
  echo "usage: scripts/windows.sh [--test]" >&2
  exit 2
  ;;
esac

mkdir -p "$cache/logs" "$build"
echo "windows: cache folder $cache"
scripts/setup.sh windows

# Runs step NAME's function with its output in the step's log, and says how
# long it took. The function runs in a subshell of its own outside any test,
# so that its first failing command ends it.
step() {
  local name=$1 log=$cache/logs/$1.log start=$SECONDS status
  echo "windows: $name..."
  set +e
  (
    set -e
    "step_$name"
  ) >"$log" 2>&1
  status=$?
  set -e
  if [ "$status" -ne 0 ]; then
    echo "windows: step '$name' failed; the last lines of $log:" >&2
    tail -n 25 "$log" >&2
    exit 1
  fi
  echo "windows: $name done in $((SECONDS - start)) s"
}

# Debian's source of PACKAGE, unpacked once into the cache's src/ folder;
# prints the unpacked folder.
debian_source() {
  local package=$1 dir
  mkdir -p "$cache/src"
  dir=$(find "$cache/src" -maxdepth 1 -mindepth 1 -type d -name "$package-*" | head -n 1)
  if [ -z "$dir" ]; then
    if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d; then
      sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        >/etc/apt/sources.list.d/matematika-deb-src.sources
    fi
    apt-get update -qq >&2
    rm -rf "$cache/src.part"
    mkdir -p "$cache/src.part"
    (cd "$cache/src.part" && apt-get source -qq "$package" >&2)
    dir=$(find "$cache/src.part" -maxdepth 1 -mindepth 1 -type d -name "$package-*" | head -n 1)
    mv "$dir" "$cache/src/"
    rm -rf "$cache/src.part"
    dir=$cache/src/$(basename "$dir")
  fi
  echo "$dir"
}

# Qt's base (Core, Gui, Widgets, PrintSupport, the Windows platform plugin, Test), shared,
# with only what the program uses; PNG stays built in, for the figures.
# Debian's source lacks the tablet header, hence no tablet events; the
# Windows platform plugin of 6.4.2 does not link without Direct2D, so that
# stays on. The long compile runs at the lowest priority, so that the machine
# stays usable meanwhile. A build folder configured with the same options (its
# config.opt, one a line) is built on, not begun again: an interrupted build
# resumes where it stopped.
qt_options=(-prefix "$qt" -release -shared -xplatform win32-g++ -qt-host-path /usr -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-fontconfig -no-feature-sql -no-feature-network -no-feature-xml
  -no-feature-concurrent -no-feature-tabletevent -no-feature-jpeg
  -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-freetype
  -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
step_qt() {
  rm -f "$cache/qt.complete"
  local base tree=$cache/build/qtbase
  base=$(debian_source qt6-base)
  if [ ! -e "$tree/build.ninja" ] || [ "$(cat "$tree/config.opt" 2>/dev/null)" != "$(printf '%s\n' "${qt_options[@]}")" ]; then
    rm -rf "$tree"
    mkdir -p "$tree"
    (cd "$tree" && "$base/configure" "${qt_options[@]}")
  fi
  nice -n 19 cmake --build "$tree" -j "$jobs"
  rm -rf "$qt"
  cmake --install "$tree"
  grep -q '^#define QT_FEATURE_imageformat_png 1' "$qt/include/QtGui/qtgui-config.h"
  cp "$base/LICENSES/LGPL-3.0-only.txt" "$base/LICENSES/GPL-3.0-only.txt" "$qt/"
  touch "$cache/qt.complete"
}

# libjpeg-turbo, static, so that the program carries it inside.
step_libjpeg() {
  rm -rf "$cache/libjpeg.complete" "$jpeg" "$cache/build/libjpeg-turbo"
  local src
  src=$(debian_source libjpeg-turbo)
  cmake -S "$src" -B "$cache/build/libjpeg-turbo" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$jpeg" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_TURBOJPEG=OFF
  cmake --build "$cache/build/libjpeg-turbo" -j "$jobs"
  cmake --install "$cache/build/libjpeg-turbo"
  touch "$cache/libjpeg.complete"
}

# The program and the unit tests for Windows x86-64, built with the cross Qt
# (and this checkout's toolchain file, wherever the cache was made); ctest
# runs the tests under Wine.
step_program() {
  # Qt's Bulgarian texts, where the tests run against the cross Qt find them.
  mkdir -p "$qt/translations"
  cp /usr/share/qt6/translations/qtbase_bg.qm "$qt/translations/"
  "$qt/bin/qt-cmake" -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DJPEG_INCLUDE_DIR="$jpeg/include" -DJPEG_LIBRARY="$jpeg/lib/libjpeg.a" -DCMAKE_CROSSCOMPILING_EMULATOR=wine
  cmake --build "$build" -j "$jobs"
}

# The DLLs that these Windows programs and libraries load, and the DLLs those
# load, from Qt and the compiler's run time; Windows' own are not shipped.
needed_dlls() {
  local pending=("$@") seen=" " file name found dir
  while [ "${#pending[@]}" -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    for name in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
      case "$seen" in *" $name "*) continue ;; esac
      seen+="$name "
      for dir in "$qt/bin" "$mingw_runtime" /usr/x86_64-w64-mingw32/lib; do
        found=$dir/$name
        if [ -e "$found" ]; then
          echo "$found"
          pending+=("$found")
          break
        fi
      done
    done
  done
}

# The portable zip and the installer, from one folder: the program, Qt's
# DLLs (replaceable, as Qt's licence asks), the Windows platform plugin, Qt's
# Bulgarian texts and the licences.
step_package() {
  rm -rf "$package"
  mkdir -p "$stage/plugins/platforms" "$stage/translations" "$stage/licences"
  x86_64-w64-mingw32-strip -o "$stage/matematika.exe" "$build/matematika.exe"
  cp "$qt/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"
  needed_dlls "$stage/matematika.exe" "$stage/plugins/platforms/qwindows.dll" | xargs -r cp -t "$stage"
  # Their symbol tables are of no use to the program and most of their size.
  x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.dll "$stage/plugins/platforms/qwindows.dll"
  cp packaging/windows/qt.conf "$stage/"
  cp /usr/share/qt6/translations/qtbase_bg.qm "$stage/translations/"
  cp packaging/copyright "$stage/licences/Matematika.txt"
  cp /usr/share/doc/fonts-liberation2/copyright "$stage/licences/LiberationSans.txt"
  cp "$qt/LGPL-3.0-only.txt" "$stage/licences/Qt-LGPL-3.0.txt"
  cp "$qt/GPL-3.0-only.txt" "$stage/licences/Qt-GPL-3.0.txt"
  # Debian's account of Qt's copyrights, the libraries it carries inside included.
  cp /usr/share/doc/libqt6core6/copyright "$stage/licences/Qt-copyright.txt"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/GCC-runtime.txt"
  cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/mingw-w64.txt"
  (cd "$package" && zip -qr9 "$zip" Matematika)

  # What the uninstaller removes: each installed file, then each folder,
  # deepest first.
  (cd "$stage" && find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
    find . -mindepth 1 -type d | awk -F/ '{ print NF, $0 }' | sort -rn | cut -d' ' -f2- |
      sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|') >"$package/files.nsh"
  makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$package/files.nsh" -DICON="$build/matematika.ico" \
    -DOUTFILE="$setup" packaging/windows/installer.nsi
}

# Under Wine on a new prefix: the unit tests, built with the Windows Qt, on the
# offscreen platform (the random pupil with fewer actions, as Wine is slower),
# then the installer and the installed program on a virtual screen.
step_test() {
  export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  rm -rf "$WINEPREFIX"
  timeout 300 wineboot -i
  timeout 300 wineserver -w
  WINEPATH="$(winepath -w "$qt/bin");$(winepath -w "$mingw_runtime");$(winepath -w /usr/x86_64-w64-mingw32/lib)" \
    MATEMATIKA_RANDOM_ACTIONS=10000 ctest --test-dir "$build" -L unit --output-on-failure -j "$jobs"
  wineserver -k || true
  scripts/e2e-windows.sh "$setup" "$build/screenshots"
}

mingw_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
version=$(sed -n 's/^project(matematika VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
package=$build/package
stage=$package/Matematika
zip=$package/Matematika-$version-windows-x64.zip
setup=$package/Matematika-$version-setup.exe

[ -e "$cache/qt.complete" ] || step qt
[ -e "$cache/libjpeg.complete" ] || step libjpeg
step program
step package
echo "windows: $setup ($(du -h "$setup" | cut -f1)), $zip ($(du -h "$zip" | cut -f1))"
[ "$test" = no ] && exit 0
step test
grep -E '^(not )?ok:|tests passed' "$cache/logs/test.log"
echo "windows: every Windows test passed; screenshots in $build/screenshots"
