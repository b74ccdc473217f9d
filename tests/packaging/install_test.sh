#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# install_test.sh <build dir> <scratch dir> <source dir>
#
# Installs the build with `cmake --install --prefix /usr` into a scratch DESTDIR and checks the
# result as a desktop would read it: exactly the expected files, the icons at their pixel sizes
# and rendered from the masters, a desktop entry and AppStream data that the freedesktop and
# AppStream validators accept and that name each other, and a manual page groff reads cleanly.
set -euo pipefail
build=$1 work=$2 source=$3
. "$(dirname "$0")/common.sh"
require_tools cmake desktop-file-validate appstreamcli groff gzip od

rm -rf "$work"
mkdir -p "$work"
root=$work/root
prefix=$root/usr
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" ||
    fail "cmake --install failed: $(cat "$work/install.log")"

actual=$(cd "$prefix" && find . -mindepth 1 ! -type d | sed 's|^\./||' | LC_ALL=C sort)
same_list "installed files under /usr" "$(expected_files)" "$actual"
[ -z "$(find "$root" -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "files installed outside /usr"

id=$KARVEL_APP_ID
data=$prefix/$KARVEL_INSTALL_DATADIR
[ -x "$prefix/$KARVEL_INSTALL_BINDIR/karvel" ] || fail "the program is not executable"
check_find "$prefix/$KARVEL_INSTALL_BINDIR/karvel-find"
cmp -s "$data/karvel/help.pdf" "$build/src/app/help.pdf" || fail "help.pdf is not the built guide"

# Icons: the scalable one is the 32 px master itself; each fixed size is a PNG of that size.
icons=$data/icons/hicolor
cmp -s "$icons/scalable/apps/$id.svg" "$source/resources/karvel.svg" ||
    fail "the scalable icon is not resources/karvel.svg"
for size in "${KARVEL_ICON_SIZES[@]}"; do
    png=$icons/${size}x${size}/apps/$id.png
    [ "$(png_size "$png")" = "$size $size" ] ||
        fail "$png: expected a $size x $size PNG, found '$(png_size "$png")'"
done

# The desktop entry: no error, warning or hint from the validator, and it launches the
# installed program with the installed icon.
desktop=$data/applications/$id.desktop
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate has remarks: $report"
[ "$(desktop_value "$desktop" Icon)" = "$id" ] || fail "Icon= is not the installed icon $id"
[ "$(desktop_value "$desktop" Exec)" = karvel ] || fail "Exec= is not karvel"
[ "$(desktop_value "$desktop" Name)" = Karvel ] || fail "Name= is not Karvel"
[ "$(desktop_value "$desktop" Terminal)" = false ] || fail "Terminal= is not false"
for key in GenericName 'GenericName\[ru\]' Comment 'Comment\[ru\]'; do
    [ -n "$(desktop_value "$desktop" "$key")" ] || fail "the desktop entry has no $key"
done

# AppStream: the file alone, then the installed tree, where the validator also looks for the
# desktop entry the component launches.
metainfo=$data/metainfo/$id.metainfo.xml
report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
report=$(appstreamcli validate-tree --no-net "$root" 2>&1) ||
    fail "appstreamcli validate-tree: $report"
grep -q "<id>$id</id>" "$metainfo" || fail "the component id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the component does not launch $id.desktop"
grep -q "<release version=\"$KARVEL_VERSION\" date=\"[0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}\"" \
    "$metainfo" || fail "no dated release $KARVEL_VERSION in the AppStream data"

# The manual pages: valid gzip streams, section 1, and no warning from groff at all levels.
for name in karvel karvel-find; do
    man=$prefix/$KARVEL_INSTALL_MANDIR/man1/$name.1.gz
    gzip -t "$man" || fail "$name.1.gz is not a gzip file"
    page=$(gzip -dc "$man")
    grep -q "^\.TH ${name^^} 1 " <<<"$page" || fail "$name.1 does not start a section 1 page"
    report=$(groff -man -ww -z -Tutf8 <<<"$page" 2>&1) || fail "groff failed: $report"
    [ -z "$report" ] || fail "groff warns about $name.1: $report"
done

echo "install under DESTDIR: $(expected_files | wc -l) files checked"
