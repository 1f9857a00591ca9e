#!/usr/bin/env bash
# The measuring half of scripts/bench.sh, run on an X server with a window
# manager (DISPLAY). Usage: bench/run-suite.sh BUILD_DIR [--quick]
set -euo pipefail
build=$(cd "$1" && pwd)
shift
runs=15 idle_seconds=60 idle_rounds=2 reps=7 save_clicks=9 key_rounds=3 keys=30
if [ "${1:-}" = "--quick" ]; then
    runs=3 idle_seconds=5 idle_rounds=1 reps=2 save_clicks=2 key_rounds=1 keys=4
fi
: "${DISPLAY:?an X server}"
tools="$build/bench"

# On the build's disk rather than a memory file system, so fsync means what it
# does for a user's memo.
work="$build/bench-run"
rm -rf "$work"
mkdir -p "$work/memos" "$work/storage" "$work/run"
chmod 700 "$work/run"
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME"
# Every program gets the same surroundings, whatever session started the
# suite. A session bus that is not there: without an address Qt would have
# D-Bus start one for the display, a process that outlives the suite.
export QT_QPA_PLATFORM=xcb
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/no-session-bus"
unset SESSION_MANAGER QT_SCALE_FACTOR QT_STYLE_OVERRIDE

results="$work/results.tsv"
log="$work/probe.log"
: >"$results"
say() { echo "bench: $*" >&2; }

mib=$((1 << 20))
for size in 1 10 50; do
    "$tools/memo-generator" $((size * mib)) "$work/memos/${size}mb.txt"
done

# Each memo pad case gets its own program folder (the install's bin) with
# its memo beside it.
for c in none 1mb 10mb save keys; do
    cmake --install "$build" --prefix "$work/prefix-$c" >/dev/null
    mv "$work/prefix-$c/bin" "$work/app-$c"
done
cp "$work/memos/1mb.txt" "$work/app-1mb/_vl.txt"
cp "$work/memos/10mb.txt" "$work/app-10mb/_vl.txt"
cp "$work/memos/10mb.txt" "$work/app-save/_vl.txt"
cp "$work/memos/10mb.txt" "$work/app-keys/_vl.txt"

# "program case" and the command that starts it.
declare -A command=(
    ["vlpad none"]="$work/app-none/vlpad"
    ["vlpad 1mb"]="$work/app-1mb/vlpad"
    ["vlpad 10mb"]="$work/app-10mb/vlpad"
    ["qt none"]="$tools/bare-qt-window"
    ["qt 1mb"]="$tools/bare-qt-window $work/memos/1mb.txt"
    ["qt 10mb"]="$tools/bare-qt-window $work/memos/10mb.txt"
    ["x11 none"]="$tools/bare-x11-window"
)
startup_cases=("vlpad none" "qt none" "x11 none" "vlpad 1mb" "qt 1mb" "vlpad 10mb" "qt 10mb")

# probe MODE "PROGRAM CASE" [OPTION VALUE]...: one probe run, its figures
# added to the results. A failed run is logged and leaves its figures out.
probe() {
    local mode=$1 id=$2
    shift 2
    local out
    # shellcheck disable=SC2086 # the command is words
    if out=$("$tools/bench-probe" "$mode" "$@" -- ${command[$id]} 2>>"$log"); then
        awk -v id="$id" '{ split(id, p, " "); printf "%s\t%s\t%s\t%s\n", $1, p[1], p[2], $2 }' \
            <<<"$out" >>"$results"
    else
        say "a $mode run of $id failed; see $log"
    fi
    # Let the window manager forget the window before the next one comes.
    sleep 0.2
}

say "warming the caches"
for id in "${startup_cases[@]}"; do
    "$tools/bench-probe" startup -- ${command[$id]} >/dev/null 2>>"$log" || say "$id does not start"
done

# Rounds of every case, each round starting one case later, so that a slow
# spell of the machine falls on all of them alike.
for ((round = 0; round < runs; round++)); do
    say "start-up and memory, round $((round + 1)) of $runs"
    for ((i = 0; i < ${#startup_cases[@]}; i++)); do
        id=${startup_cases[$(((i + round) % ${#startup_cases[@]}))]}
        probe startup "$id" --memory-after 2000
    done
done

# One disturbed minute would decide a single sample, so there are two
# rounds, the second in the other order.
idle_cases=("vlpad none" "qt none" "x11 none")
for ((round = 0; round < idle_rounds; round++)); do
    say "idle cost, round $((round + 1)) of $idle_rounds: ${idle_seconds} s shown and ${idle_seconds} s hidden each"
    for ((i = 0; i < ${#idle_cases[@]}; i++)); do
        ((round % 2 == 0)) && id=${idle_cases[$i]} || id=${idle_cases[$((${#idle_cases[@]} - 1 - i))]}
        away=()
        [ "$id" = "vlpad none" ] && away=(--away 27,104)
        probe idle "$id" --seconds "$idle_seconds" "${away[@]}"
    done
done
if grep -q $'^hidden_by_away\tvlpad\tnone\t0' "$results"; then
    say "the Away button did not hide the memo pad; it was hidden from outside"
fi

say "Save button with a 10 MB memo, $save_clicks saves"
# A copy of its own, so the start-up memo stays as generated.
command["vlpad 10mb"]="$work/app-save/vlpad"
probe save "vlpad 10mb" --at 27,56 --file "$work/app-save/_vl.txt" --clicks "$save_clicks"
cmp -s "$work/memos/10mb.txt" "$work/app-save/_vl.txt" ||
    say "the saved 10 MB memo differs from the one loaded"

# The recovery copy's folder is there from the start, for the probe to watch;
# the copy is named from the memo file's full path, percent-encoded.
copies="$XDG_STATE_HOME/vlpad"
mkdir -p "$copies"
chmod 700 "$copies"
percent_encoded() {
    local LC_ALL=C text=$1 out="" c i
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        case $c in
        [A-Za-z0-9._~-]) out+=$c ;;
        *) out+=$(printf '%%%02X' "'$c") ;;
        esac
    done
    echo "$out"
}
copy="$copies/$(percent_encoded "$work/app-keys/_vl.txt")"
command["vlpad 10mb"]="$work/app-keys/vlpad"
for ((round = 0; round < key_rounds; round++)); do
    say "keystrokes in a 10 MB memo, round $((round + 1)) of $key_rounds"
    # The copy a run leaves would be offered at the next start.
    rm -f "$copies"/*
    probe keystroke "vlpad 10mb" --at 120,60 --keys "$keys" --copy "$copy"
    probe keystroke "qt 10mb" --at 120,60 --keys "$keys"
done
rm -f "$copies"/*
cmp -s "$work/memos/10mb.txt" "$work/app-keys/_vl.txt" ||
    say "typing changed the 10 MB memo file, which only Save may do"

say "memo load and save throughput"
"$tools/storage-throughput" --reps "$reps" --dir "$work/storage" \
    1mb="$work/memos/1mb.txt" 10mb="$work/memos/10mb.txt" 50mb="$work/memos/50mb.txt" \
    >>"$results" 2>>"$log" || say "the throughput run failed; see $log"

{
    echo "$(date +%Y-%m-%d), $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), Linux $(uname -r)"
    [ "$runs" -lt 15 ] && echo "(a --quick run: too few samples to trust)"
    echo
    "$tools/bench-report" "$results"
} | tee "$work/table.md"
say "samples in $results, the table in $work/table.md"
