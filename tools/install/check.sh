#!/usr/bin/env bash
# Installs a build into a temporary prefix and moves it; validates the desktop entry, the AppStream record, the licence
# and the icons; plays a round with the installed driver and assets from another folder; and compares the .deb with the
# install.
#   tools/install/check.sh [BUILD_FOLDER]
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
build=$(readlink -f "${1:-build}")
id=org.example.Spades
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "install check: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$work/installed" >/dev/null
(cd "$work/installed" && find . -type f | sort) >"$work/game-files"
cmake --install "$build" --prefix "$work/installed" --component driver >/dev/null
mv "$work/installed" "$work/moved"
prefix=$work/moved

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$work/appstream" ||
    fail "the AppStream record is refused: $(cat "$work/appstream")"
"$here/licence.py" "$prefix"
for size in 16 22 24 32 48 64 128 256 512; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [[ $(identify -format %wx%h "$icon") == "${size}x$size" ]] || fail "$icon is not $size pixels square"
done

# Without the installed deployment the installed program names the file that it looked for, so it reads no other.
mv "$prefix/share/spades/deployment.json" "$work/deployment.json"
if "$prefix/bin/spades-drive" --data-dir "$work/unused" </dev/null 2>"$work/refusal"; then
    fail "the installed driver started without its deployment"
fi
grep -qF "$prefix/share/spades/deployment.json" "$work/refusal" || fail "it looked elsewhere: $(cat "$work/refusal")"
[[ ! -e $work/unused ]] || fail "the refused start made its data folder"
mv "$work/deployment.json" "$prefix/share/spades/deployment.json"

mkdir "$work/elsewhere"
(cd "$work/elsewhere" && "$here/play-round.sh" "$prefix/bin/spades-drive" --data-dir "$work/data")

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack" 2>&1) || fail "cpack failed: $(cat "$work/cpack")"
package=$(echo "$work"/package/*.deb)
dpkg-deb -c "$package" | awk '$1 !~ /^d/ { sub("^\\./usr/", "./", $6); print $6 }' | sort >"$work/package-files"
diff "$work/game-files" "$work/package-files" || fail "the .deb differs from the install"
echo "installed, validated, played and packaged: $(dpkg-deb -f "$package" Package Version Depends | tr '\n' ' ')"
