#!/usr/bin/env bash
# Builds the Debian package from a finished build and checks it as a distribution would: it holds
# everything a desktop needs, it links nothing but Qt and the C and C++ runtime, its changelog and
# metainfo name its version, and lintian finds no error and no warning in it.
#   checkDeb.sh BUILD-FOLDER
# Ends with 77 (skipped) only when lintian is not installed and every other check has passed.
set -euo pipefail
build="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
deb="$(ls "$out"/*.deb)"
contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
fail=0
for path in ./usr/bin/wortello \
            ./usr/share/applications/wortello.desktop \
            ./usr/share/mime/packages/wortello-list.xml \
            ./usr/share/metainfo/io.github.wortello.Wortello.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/wortello.svg \
            ./usr/share/icons/hicolor/48x48/apps/wortello.png \
            ./usr/share/wortello/examples/animals.lst \
            ./usr/share/wortello/examples/verbs.lst \
            ./usr/share/man/man1/wortello.1.gz \
            ./usr/share/doc/wortello/copyright \
            ./usr/share/doc/wortello/changelog.gz; do
    grep -qx "$path" <<<"$contents" || { echo "missing in the package: $path"; fail=1; }
done

# The program is built with Qt alone: every library it needs is Qt's or the C and C++ runtime's.
depends="$(dpkg-deb -f "$deb" Depends)"
echo "$(basename "$deb"): Depends: $depends"
grep -q "libqt6widgets6" <<<"$depends" || { echo "no Qt dependency: $depends"; fail=1; }
# The SQLite driver is a plugin: no library lookup finds it, the package names it itself.
grep -q "libqt6sql6-sqlite" <<<"$depends" || { echo "no SQLite driver: $depends"; fail=1; }
while read -r name; do
    case "$name" in
        libc6 | libgcc-s1 | libstdc++6 | libqt6core6 | libqt6gui6 | libqt6widgets6) ;;
        libqt6sql6 | libqt6sql6-sqlite | libqt6charts6 | libqt6texttospeech6) ;;
        *) echo "depends on a library beyond Qt: $name"; fail=1 ;;
    esac
done < <(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//' | grep -v '^$')

# Speech and Qt's German texts are loaded at run time too; the program works without them.
recommends="$(dpkg-deb -f "$deb" Recommends)"
for wanted in qt6-speech-speechd-plugin speech-dispatcher-espeak-ng qt6-translations-l10n; do
    grep -qw -- "$wanted" <<<"$recommends" || { echo "does not recommend $wanted: $recommends"; fail=1; }
done

# The version has one home, the project; what the package says of it follows.
version="$(dpkg-deb -f "$deb" Version)"
mkdir "$out/root"
dpkg-deb -x "$deb" "$out/root"
changelog="$out/root/usr/share/doc/wortello/changelog.gz"
if [ -f "$changelog" ]; then
    gzip -dc "$changelog" >"$out/changelog"
    logged="$(dpkg-parsechangelog -l "$out/changelog" -S Version)"
    [ "$logged" = "$version" ] \
        || { echo "the changelog's latest entry is $logged, the package $version"; fail=1; }
fi
metainfo="$out/root/usr/share/metainfo/io.github.wortello.Wortello.metainfo.xml"
grep -q "<release version=\"$version\"" "$metainfo" \
    || { echo "the metainfo has no release $version"; fail=1; }

if ! command -v lintian >/dev/null; then
    [ "$fail" -eq 0 ] || exit 1
    echo "lintian missing: the package's contents were checked, lintian did not run"
    exit 77
fi
# lintian advises against running as root; as root it runs as nobody, who may read the package.
lintian_as=()
if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1 && command -v runuser >/dev/null; then
    chmod 755 "$out"
    chmod 644 "$deb"
    lintian_as=(runuser -u nobody --)
fi
# Every tag is shown, down to the pedantic and experimental ones, and no configuration file of the
# user's hides any. Errors and warnings fail, and so do four notes lintian gives only as
# information: a program bound lazily or without read-only relocations, a desktop entry without
# keywords, and compiler notes left in the program.
status=0
report="$(cd "$out" && "${lintian_as[@]}" lintian --no-cfg --fail-on error,warning --display-info \
    --pedantic --display-experimental --tag-display-limit 0 "$deb" 2>&1)" || status=$?
[ -z "$report" ] || echo "$report"
notes='hardening-no-bindnow|hardening-no-relro|desktop-entry-lacks-keywords-entry'
notes+='|binary-has-unneeded-section'
if grep -Eq "^[IPX]: .*: ($notes)( |$)" <<<"$report"; then
    echo "lintian: one of the notes this package must be free of"
    status=1
fi
[ "$status" -eq 0 ] || { echo "lintian failed"; exit 1; }
echo "lintian: no errors or warnings"
exit $fail
