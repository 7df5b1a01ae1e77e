#!/usr/bin/env bash
# Builds the Debian package from a finished build and checks that it holds everything a desktop
# needs: the program, its desktop entry, MIME type, icon, metainfo and the sample lists.
set -euo pipefail
build="$1"
command -v dpkg-deb >/dev/null || { echo "dpkg-deb missing"; exit 77; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
deb="$(ls "$out"/*.deb)"
contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
fail=0
for path in ./usr/bin/wortello \
            ./usr/share/applications/wortello.desktop \
            ./usr/share/mime/packages/wortello.xml \
            ./usr/share/metainfo/io.github.wortello.Wortello.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/wortello.svg \
            ./usr/share/icons/hicolor/48x48/apps/wortello.png \
            ./usr/share/wortello/examples/animals.lst \
            ./usr/share/wortello/examples/verbs.lst; do
    grep -qx "$path" <<<"$contents" || { echo "missing in the package: $path"; fail=1; }
done
depends="$(dpkg-deb -f "$deb" Depends)"
grep -q "libqt6widgets6" <<<"$depends" || { echo "no Qt dependency: $depends"; fail=1; }
echo "$(basename "$deb"): Depends: $depends"
exit $fail
