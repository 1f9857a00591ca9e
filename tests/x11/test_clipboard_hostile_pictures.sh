#!/usr/bin/env bash
# Broken and hostile pictures on the clipboard, served by the suite's own
# owner: Clip leaves the pane as it was where the picture is refused, shows
# what can be read of the others, and the memo pad keeps running in bounded
# memory, also when the owner sends without end.
source "$(dirname "$0")/lib.sh"
install_app
yellow="240 220 20"
convert -size 20x20 "xc:rgb(${yellow// /,})" BMP3:"$picture_file"
pictures="$work/pictures"
mkdir -p "$pictures"
QT_QPA_PLATFORM=offscreen "$VLPAD_BUILD_DIR/tests/pictures/hostilepictures" "$pictures" 2>/dev/null ||
    fail "the hostile pictures could not be written"
start_app
expect_eq "$(window_position "$window")" "0 0" "window place"
click_client 24 124 # Check1: to picture mode
sleep 0.3

# Screen pixels, the window being at (0, 0) with its 3-pixel frame: the
# pane's first pixel at client (48, 0), the first of its 30th row below.
top="51 3"
row30="51 32"
near() { # near "R G B" "R G B": each channel within 8
    local a=($1) b=($2)
    for i in 0 1 2; do
        local d=$((a[i] - b[i]))
        [ ${d#-} -le 8 ] || return 1
    done
}
pixel_near() { near "$(pixel_colour "$1" "$2")" "$3"; }

# Offers FILE as TYPE and presses Clip once Clip knows of the picture.
clip_from() { # clip_from TYPE FILE
    take_clipboard serve "$1" "$pictures/$2"
    sleep 1.1 # a tick of the corner watch after the owner's answer
    wait_until 2 clip_enabled || fail "$2 as $1: Clip is disabled"
    click_client 24 148 # Clip
}

# Each refused picture leaves the pane as it was.
refused=(
    "image/png truncated.png"
    "image/png empty"
    "image/png huge.png"
    "image/bmp huge.bmp"
    "image/bmp runs.bmp"
)
for offer in "${refused[@]}"; do
    read -r type file <<<"$offer"
    clip_from "$type" "$file"
    sleep 1
    expect_eq "$(pixel_colour $top)" "$yellow" "the pane after Clip of $file as $type"
    app_running || fail "the memo pad ended at $file as $type"
    [ "$(memory_peak_kb)" -lt 150000 ] || fail "$file took $(memory_peak_kb) kB at most"
done

# Pictures that can be read, by their content whatever type they are offered
# as, replace it; of a cut-off BMP the rows it holds show and the rest is
# black. The last comes in pieces of 64 kB.
shown=(
    "image/bmp red.png       200,30,40   200,30,40"
    "image/bmp green.jpeg    30,180,60   30,180,60"
    "image/bmp truncated.bmp 0,0,0       20,90,220"
    "image/png pieces.png    250,130,10  250,130,10"
)
for offer in "${shown[@]}"; do
    read -r type file first last <<<"$offer"
    clip_from "$type" "$file"
    wait_until 2 pixel_near $top "${first//,/ }" ||
        fail "the pane after Clip of $file as $type: $(pixel_colour $top) at its top"
    pixel_near $row30 "${last//,/ }" ||
        fail "the pane after Clip of $file as $type: $(pixel_colour $row30) in its 30th row"
    [ "$(memory_peak_kb)" -lt 150000 ] || fail "$file took $(memory_peak_kb) kB at most"
done

# An owner that sends without end: Clip stops at 256 MB, drops it all, and
# leaves the pane as it was.
before=$(pixel_colour $top)
take_clipboard flood image/png
sleep 1.1
wait_until 2 clip_enabled || fail "Clip is disabled with an endless PNG on the clipboard"
click_client 24 148 # Clip
wait_until 30 grep -q '^gone' "$owner_said" || fail "Clip did not stop taking an endless PNG"
peak=$(memory_peak_kb)
echo "at most $peak kB with an endless PNG on the clipboard; it $(grep '^gone' "$owner_said")"
[ "$peak" -lt 400000 ] || fail "an endless PNG took $peak kB at most"
expect_eq "$(pixel_colour $top)" "$before" "the pane after Clip of an endless PNG"
[ "$(memory_kb)" -lt 150000 ] || fail "the memo pad holds $(memory_kb) kB after the endless PNG"
app_running || fail "the memo pad ended"
