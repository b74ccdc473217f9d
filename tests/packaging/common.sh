# SPDX-License-Identifier: MIT
# Shared by the install and Debian package checks: what a correct installation holds and the
# small checks both make. The CMake test registration passes the layout in the environment:
#   KARVEL_APP_ID, KARVEL_INSTALL_BINDIR, KARVEL_INSTALL_DATADIR, KARVEL_INSTALL_MANDIR

readonly KARVEL_ICON_SIZES=(16 32 48 64 128 256)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/deps.sh installs it)"
    done
}

# Every file of an installation, relative to its prefix, sorted: the program and nothing but its
# runtime files.
expected_files() {
    local id=$KARVEL_APP_ID data=$KARVEL_INSTALL_DATADIR size
    {
        echo "$KARVEL_INSTALL_BINDIR/karvel"
        echo "$KARVEL_INSTALL_BINDIR/karvel-find"
        echo "$data/karvel/help.pdf"
        echo "$data/applications/$id.desktop"
        echo "$data/metainfo/$id.metainfo.xml"
        echo "$KARVEL_INSTALL_MANDIR/man1/karvel.1.gz"
        echo "$KARVEL_INSTALL_MANDIR/man1/karvel-find.1.gz"
        echo "$data/icons/hicolor/scalable/apps/$id.svg"
        for size in "${KARVEL_ICON_SIZES[@]}"; do
            echo "$data/icons/hicolor/${size}x${size}/apps/$id.png"
        done
    } | LC_ALL=C sort
}

# Compares two sorted lists and shows both differences when they are not the same.
same_list() {
    local what=$1 expected=$2 actual=$3
    if ! diff -u <(echo "$expected") <(echo "$actual") >&2; then
        fail "$what: the lines marked - are missing, the lines marked + should not be there"
    fi
}

# Width and height of a PNG file from its IHDR chunk, which the format puts right after the
# 8-byte signature: "width height", or nothing when the file is not a PNG.
png_size() {
    local bytes
    read -r -a bytes <<<"$(od -An -tu1 -N24 "$1" | tr '\n' ' ')"
    [ "${#bytes[@]}" -eq 24 ] || return 0
    [ "${bytes[*]:0:8}" = "137 80 78 71 13 10 26 10" ] || return 0
    [ "${bytes[*]:12:4}" = "73 72 68 82" ] || return 0
    echo "$(((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19]))" \
        "$(((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23]))"
}

# Runs an installed karvel-find with a bare environment on a divider it must solve: 10 V to
# 1 V, whose best E24 divider is 18 kOhm over 2 kOhm.
check_find() {
    local output
    output=$(env -i PATH=/usr/bin:/bin "$1" --uo 10 --u2 1 --count 1) ||
        fail "karvel-find failed: $output"
    [ "$(sed -n 2p <<<"$output" | cut -f2,3)" = "$(printf '18000\t2000')" ] ||
        fail "karvel-find does not find 18k over 2k: $output"
}

# The value of a key in the [Desktop Entry] group of a desktop file.
desktop_value() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}
