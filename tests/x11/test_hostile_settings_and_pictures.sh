#!/usr/bin/env bash
# Broken stored settings give the defaults, and the next exit writes sound
# values; broken or hostile picture files never crash the start nor take
# memory beyond bounds.
source "$(dirname "$0")/lib.sh"
install_app
mkdir -p "$XDG_CONFIG_HOME"

quit() {
    click_client 150 100
    xdotool key ctrl+q
    wait_app_exit
    expect_eq "$app_status" 0 "$1: exit status"
}

declare -A settings=(
    [garbage]='printf "[vl\nsize==3\n\x01\x02[[]]\nfont"'
    [binary]='head -c 4096 /dev/urandom'
    [huge]='{ printf "[vl]\nsize=3\nfont=12\n"; head -c 104857600 /dev/zero | tr "\0" "z"; }'
    [out-of-range]='printf "[vl]\nsize=9\nfont=300\n"'
    [not-numbers]='printf "[vl]\nsize=two\nfont=12pt\n"'
    [negative]='printf "[vl]\nsize=-1\nfont=-12\n"'
)
for name in "${!settings[@]}"; do
    bash -c "${settings[$name]}" >"$settings_file"
    start_app
    expect_eq "$(window_size "$window")" "253 190" "$name: window of size step 1"
    quit "$name"
    expect_eq "$(cat "$settings_file")" "$(printf '[vl]\nfont=9\nsize=1')" "$name: settings written"
done
rm -f "$settings_file"

# Hostile picture files at start: the memo pad starts, with an empty pane
# where the file is refused, and its memory stays bounded.
python3 - "$work" <<'PY'
import struct, sys, zlib
out = sys.argv[1]
def bmp(width, height, bpp, compression, pixels, claimed_size=None):
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bpp, compression,
                         len(pixels), 2835, 2835, 256 if bpp == 8 else 0, 0)
    palette = bytes(4 * 256) if bpp == 8 else b""
    offset = 14 + len(header) + len(palette)
    size = claimed_size or offset + len(pixels)
    return b"BM" + struct.pack("<IHHI", size, 0, 0, offset) + header + palette + pixels
good = bmp(4, 4, 24, 0, bytes([0, 0, 255] * 4) * 4)
files = {
    "truncated": good[: len(good) // 2],
    "zero-length": b"",
    "claims-60000x60000": bmp(60000, 60000, 24, 0, bytes(64)),
    "rle-past-the-end": bmp(8, 8, 8, 1, bytes([255, 1]) * 40 + bytes([0, 2, 200, 200, 5, 1])),
}
for name, data in files.items():
    open(f"{out}/{name}.bmp", "wb").write(data)
PY
convert -size 30x20 xc:'rgb(0,0,255)' "$work/png-under-bmp-name.bmp.png"
mv "$work/png-under-bmp-name.bmp.png" "$work/png-under-bmp-name.bmp"
convert -size 30x20 xc:'rgb(0,0,255)' -quality 100 "jpeg:$work/jpeg-under-bmp-name.bmp"

for file in "$work"/*.bmp; do
    name=$(basename "$file" .bmp)
    cp "$file" "$picture_file"
    start_app
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$app_pid/status")
    [ "$peak" -lt 300000 ] || fail "$name: $peak kB at the peak"
    click_client 24 124 # Text / Bmp
    sleep 0.3
    case "$name" in
    *under-bmp-name)
        colour=$(pixel_colour 55 6)
        [[ $colour == "0 0 25"* ]] || fail "$name: not shown in the pane: $colour"
        ;;
    esac
    quit "$name"
    cmp -s "$file" "$picture_file" || fail "$name: the picture file changed"
done
