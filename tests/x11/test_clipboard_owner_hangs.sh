#!/usr/bin/env bash
# A clipboard owner that never answers holds nothing up: right after it takes
# the clipboard, typing shows in the memo within 100 ms and the corner watch
# brings the hidden window back; Clip stays disabled; a paste into the memo
# pastes nothing, nor does one from an empty clipboard or selection. An owner that lists a
# picture and never sends it: Clip gives up with the pane unchanged, and the
# window takes input meanwhile. An owner that answers is served again, and
# one that answers late has its picture shown when it comes, unless a reload
# from the picture file came first.
source "$(dirname "$0")/lib.sh"
install_app
yellow="240 220 20"
convert -size 20x20 "xc:rgb(${yellow// /,})" BMP3:"$picture_file"
red="200 30 40"
convert -size 40x30 "xc:rgb(${red// /,})" "$work/red.png"
blue="20 90 220"
convert -size 40x30 "xc:rgb(${blue// /,})" "$work/blue.png"
start_app
expect_eq "$(window_position "$window")" "0 0" "window place"

# Types a letter at the end of the main memo and presses Save; typed_ms is
# then the milliseconds from the keystroke until the memo pad wrote the memo
# file holding it, by the file's time. Save's place is found beforehand and
# one xdotool sends the key and the click, so that little but the memo pad's
# own time is measured.
typed=""
typed_ms=""
save_on_screen=$(control_on_screen Save)
type_and_save() {
    click_client 150 10 # into the main memo, after its one line
    sleep 0.2
    typed+=x
    local start
    start=$(date +%s%N)
    xdotool key --delay 0 x mousemove $save_on_screen click --delay 0 1
    wait_until 10 memo_file_holds "$typed" || fail "the memo file never held '$typed'"
    typed_ms=$((($(stat -c %.9Y "$memo_file" | tr -d .) - start) / 1000000))
}
expect_typing_shows() { # expect_typing_shows WHEN
    for _ in 1 2 3; do
        type_and_save
        echo "typed and saved in $typed_ms ms $1"
        [ "$typed_ms" -lt 100 ] || fail "typing took $typed_ms ms to show $1"
    done
}

# The first save of a run brings in code and pages that later ones find in
# memory; it is not timed.
type_and_save
expect_typing_shows "with the clipboard's owner answering"

take_clipboard silent
expect_typing_shows "right after a silent owner took the clipboard"

# A paste into the memo asks the owner the way Qt does, waiting up to five
# seconds, as long as the program's clipboard limit; from an owner that does
# not answer, and from an empty clipboard, it pastes nothing and the memo pad
# keeps running.
click_client 150 10
xdotool key ctrl+v
holds_for $((clipboard_limit_ms + 500)) "the memo pad keeps running on a paste from a silent owner" app_running
kill "${extra_pids[-1]}" # the clipboard is empty once its owner is gone
sleep 0.3
click_client 150 10
xdotool key ctrl+v
holds_for $reaction_ms "the memo pad keeps running on a paste from an empty clipboard" app_running
click_client 150 10 2 # a middle click pastes the selection, which nobody holds
holds_for $reaction_ms "the memo pad keeps running on a paste from an empty selection" app_running
type_and_save # and the memo holds only what was typed

take_clipboard silent
press Away
wait_hidden Away
return_by_corner "Away with a silent owner on the clipboard"

to_picture_mode
expect_eq "$(pane_colour 0 0)" "$yellow" "the pane's picture from the file"
holds_for $((2 * corner_tick_ms)) "Clip stays disabled with a silent owner on the clipboard" clip_disabled
press Clip # disabled
holds_for $reaction_ms "the pane keeps its picture on a press of the disabled Clip" pane_is 0 0 "$yellow"

take_clipboard stall image/png
wait_clip_enabled "a PNG listed"
clip_started=$(date +%s%N)
press Clip # the owner never sends the PNG
to_text_mode
expect_typing_shows "while Clip waits for the owner"
to_picture_mode
# The owner gets the clipboard limit to answer.
holds_until $((clip_started + (clipboard_limit_ms + 2000) * 1000000)) \
    "the pane keeps its picture while Clip waits and after it gave up" pane_is 0 0 "$yellow"
app_running || fail "the memo pad ended"

offer_text "no picture"
wait_clip_disabled text
take_clipboard serve image/png "$work/red.png"
wait_clip_enabled "a PNG"
press Clip
wait_until 2 pane_is 0 0 "$red" ||
    fail "Clip did not take the picture of an owner that answers: $(pane_colour 0 0)"

offer_text "no picture"
wait_clip_disabled text
take_clipboard late image/png "$work/blue.png"
wait_clip_enabled "a late PNG"
press Clip # the PNG comes two seconds later
to_text_mode
expect_typing_shows "while a late owner prepares its picture"
to_picture_mode
wait_until 4 pane_is 0 0 "$blue" || fail "the late picture did not reach the pane: $(pane_colour 0 0)"

offer_text "no picture"
wait_clip_disabled text
take_clipboard late image/png "$work/red.png"
wait_clip_enabled "a late PNG"
press Clip
click_client 60 10 # on the picture: reload from the file before the PNG comes
wait_until 1 pane_is 0 0 "$yellow" || fail "the reload did not bring the file's picture: $(pane_colour 0 0)"
# The late owner sends its picture two seconds after it was asked.
holds_for 3000 "the pane keeps the file's picture when a late one comes behind the reload" pane_is 0 0 "$yellow"
