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
to_picture_mode

pane_near() { colour_near "$(pane_colour "$1" "$2")" "$3"; } # pane_near X Y "R G B"

# Offers FILE as TYPE and presses Clip once the corner watch has seen it.
clip_from() { # clip_from TYPE FILE
    offer_text "no picture"
    wait_clip_disabled text
    take_clipboard serve "$1" "$pictures/$2"
    wait_clip_enabled "$2 as $1"
    press Clip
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
    wait_until 5 grep -qE '^(sent|gone)' "$owner_said" || fail "Clip did not ask for $file as $type"
    holds_for $reaction_ms "the pane keeps its picture after Clip of $file as $type" pane_is 0 0 "$yellow"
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
    wait_until 5 pane_near 0 0 "${first//,/ }" ||
        fail "the pane after Clip of $file as $type: $(pane_colour 0 0) at its top"
    pane_near 0 29 "${last//,/ }" ||
        fail "the pane after Clip of $file as $type: $(pane_colour 0 29) in its 30th row"
    [ "$(memory_peak_kb)" -lt 150000 ] || fail "$file took $(memory_peak_kb) kB at most"
done

# An owner that sends without end: Clip stops at 256 MB, drops it all, and
# leaves the pane as it was.
before=$(pane_colour 0 0)
offer_text "no picture"
wait_clip_disabled text
take_clipboard flood image/png
wait_clip_enabled "an endless PNG"
press Clip
wait_until 30 grep -q '^gone' "$owner_said" || fail "Clip did not stop taking an endless PNG"
peak=$(memory_peak_kb)
echo "at most $peak kB with an endless PNG on the clipboard; it $(grep '^gone' "$owner_said")"
[ "$peak" -lt 400000 ] || fail "an endless PNG took $peak kB at most"
expect_eq "$(pane_colour 0 0)" "$before" "the pane after Clip of an endless PNG"
[ "$(memory_kb)" -lt 150000 ] || fail "the memo pad holds $(memory_kb) kB after the endless PNG"
app_running || fail "the memo pad ended"
