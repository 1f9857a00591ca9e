#!/usr/bin/env bash
# A termination signal while a question box is open answers nothing: the
# program ends as it does without a box (settings stored, exit status 0),
# and neither saves the memo nor clears it.
source "$(dirname "$0")/lib.sh"
install_app
printf 'on disk\r\n' >"$memo_file"
touch -d '2001-01-01 00:00' "$memo_file"
before=$(file_bytes "$memo_file")

open_question() { # open_question End|main|sub
    case "$1" in
    End)
        press End
        expect_box Vellon "テキストを保存しますか？" >/dev/null
        ;;
    main)
        choose_menu_entry 4 # テキストを消去（メイン）
        expect_box Vellon "メインメモ帳の内容を消去しますか？" >/dev/null
        ;;
    sub)
        choose_menu_entry 5 # テキストを消去（サブ）
        expect_box Vellon "サブメモ帳の内容を消去しますか？" >/dev/null
        ;;
    esac
}

for question in End main sub; do
    for signal in TERM INT HUP; do
        rm -f "$settings_file"
        start_app
        xdotool type --delay 10 'unsaved'
        open_question "$question"
        kill "-$signal" "$app_pid"
        wait_app_exit
        expect_eq "$app_status" 0 "$signal during the $question question: exit status"
        grep -q '^size=1$' "$settings_file" ||
            fail "$signal during the $question question: settings not stored"
        expect_eq "$(file_bytes "$memo_file")" "$before" "$signal during the $question question: memo file"
        # The memo as it was when the signal came, neither saved nor cleared.
        expect_eq "$(recovery_text)" "unsavedon disk" \
            "$signal during the $question question: the recovery copy"
        rm -r "$recovery_dir"
    done
done
