#!/usr/bin/env bash
# Broken stored settings give the defaults, and the next exit writes sound
# values; broken or hostile picture files never crash the start nor take
# memory beyond bounds.
source "$(dirname "$0")/lib.sh"
install_app
mkdir -p "$XDG_CONFIG_HOME"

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
    quit_unsaved "$name"
    expect_eq "$(cat "$settings_file")" "$(printf '[vl]\nfont=9\nsize=1')" "$name: settings written"
done
rm -f "$settings_file"

# Hostile picture files at start: the memo pad starts, with an empty pane
# where the file is refused, and its memory stays bounded. Sound pictures of
# other formats under the picture file's name show.
pictures="$work/pictures"
mkdir -p "$pictures"
QT_QPA_PLATFORM=offscreen "$VLPAD_BUILD_DIR/tests/pictures/hostilepictures" "$pictures" 2>/dev/null ||
    fail "the hostile pictures could not be written"
declare -A colour_of=([red.png]="200 30 40" [green.jpeg]="30 180 60" [pieces.png]="250 130 10")

for file in "$pictures"/*; do
    name=$(basename "$file")
    cp "$file" "$picture_file"
    start_app
    peak=$(memory_peak_kb)
    [ "$peak" -lt 300000 ] || fail "$name: $peak kB at the peak"
    to_picture_mode
    if [ -n "${colour_of[$name]:-}" ]; then
        colour_near "$(pane_colour 4 3)" "${colour_of[$name]}" ||
            fail "$name: not shown in the pane: $(pane_colour 4 3)"
    fi
    quit_unsaved "$name"
    cmp -s "$file" "$picture_file" || fail "$name: the picture file changed"
done
