# Two Syncthing daemons on 127.0.0.1 that share one folder, as two computers
# would: each with a home, a listen address and a GUI port of its own, and
# nothing that reaches beyond this machine (no discovery, relays, NAT
# traversal, usage reports or upgrades). Sourced after lib.sh; the daemons
# end with the test, however it ends.

# cleanup reads the test's exit status from $?, so it is handed on.
trap 'status=$?; set +e; stop_sync_pair; (exit $status); cleanup' EXIT

# A TCP port that nothing listens on now.
free_port() {
    local port
    while :; do
        port=$((20000 + RANDOM % 40000))
        [ -z "$(ss -Hltn "sport = :$port")" ] && { echo "$port"; return; }
    done
}

# sync_rest SIDE PATH: a GET of Syncthing's REST interface on side a or b.
sync_rest() {
    local key_var="sync_key_$1" port_var="sync_gui_$1"
    curl -sf -H "X-API-Key: ${!key_var}" "http://127.0.0.1:${!port_var}$2"
}

# The config of one side: its own device and the other one, dialled at its
# listen port, and the shared folder, rescanned and watched every second.
write_sync_config() { # write_sync_config HOME FOLDER OWN_ID OWN_PORT GUI_PORT KEY PEER_ID PEER_PORT
    cat >"$1/config.xml" <<EOF
<configuration version="36">
    <folder id="memo" label="memo" path="$2" type="sendreceive" rescanIntervalS="2" fsWatcherEnabled="true" fsWatcherDelayS="1" ignorePerms="false" autoNormalize="true">
        <device id="$3"></device>
        <device id="$7"></device>
    </folder>
    <device id="$3" name="self" compression="metadata">
        <address>dynamic</address>
    </device>
    <device id="$7" name="peer" compression="metadata">
        <address>tcp://127.0.0.1:$8</address>
    </device>
    <gui enabled="true" tls="false">
        <address>127.0.0.1:$5</address>
        <apikey>$6</apikey>
    </gui>
    <options>
        <listenAddress>tcp://127.0.0.1:$4</listenAddress>
        <globalAnnounceEnabled>false</globalAnnounceEnabled>
        <localAnnounceEnabled>false</localAnnounceEnabled>
        <relaysEnabled>false</relaysEnabled>
        <natEnabled>false</natEnabled>
        <urAccepted>-1</urAccepted>
        <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
        <crashReportingEnabled>false</crashReportingEnabled>
        <startBrowser>false</startBrowser>
        <reconnectionIntervalS>1</reconnectionIntervalS>
        <setLowPriority>false</setLowPriority>
    </options>
</configuration>
EOF
}

sync_connected() { # sync_connected SIDE
    sync_rest "$1" /rest/system/connections | tr -d ' \n' | grep -q '"connected":true'
}

# Starts both daemons over the folders FOLDER_A and FOLDER_B and waits until
# they are connected and have scanned the folder.
start_sync_pair() { # start_sync_pair FOLDER_A FOLDER_B
    local side home folder
    declare -gA sync_id=()
    for side in a b; do
        home="$work/syncthing-$side"
        mkdir -p "$home"
        syncthing generate --home="$home" --no-default-folder --skip-port-probing \
            >"$home/generate.log" 2>&1 || fail "syncthing generate: $(cat "$home/generate.log")"
        sync_id[$side]=$(syncthing serve --home="$home" --device-id) ||
            fail "syncthing gave no device id"
        declare -g "sync_listen_$side=$(free_port)" "sync_gui_$side=$(free_port)"
        declare -g "sync_key_$side=key-$side-$RANDOM$RANDOM"
    done
    folder=("$1" "$2")
    for side in a b; do
        local peer=b own_folder=${folder[0]}
        [ "$side" = a ] || { peer=a; own_folder=${folder[1]}; }
        mkdir -p "$own_folder/.stfolder"
        local listen_var="sync_listen_$side" gui_var="sync_gui_$side" key_var="sync_key_$side"
        local peer_listen_var="sync_listen_$peer"
        write_sync_config "$work/syncthing-$side" "$own_folder" "${sync_id[$side]}" \
            "${!listen_var}" "${!gui_var}" "${!key_var}" "${sync_id[$peer]}" "${!peer_listen_var}"
        # A home of its own, so that nothing of the user's is read or written.
        HOME="$work/syncthing-$side" STNOUPGRADE=1 STNORESTART=1 \
            syncthing serve --home="$work/syncthing-$side" --no-browser --no-restart \
            --no-upgrade --logflags=3 >"$work/syncthing-$side/serve.log" 2>&1 &
        declare -g "sync_pid_$side=$!"
    done
    for side in a b; do
        wait_until 30 sync_connected "$side" ||
            fail "Syncthing $side did not connect: $(tail -n 20 "$work/syncthing-$side/serve.log")"
        wait_until 30 sync_idle "$side" ||
            fail "Syncthing $side did not scan the folder: $(tail -n 20 "$work/syncthing-$side/serve.log")"
    done
}

sync_idle() { # sync_idle SIDE
    sync_rest "$1" '/rest/db/status?folder=memo' | tr -d ' \n' | grep -q '"state":"idle"'
}

# Whether none of the processes runs; one that ended but is not yet waited
# for (a zombie) has ended.
processes_gone() { # processes_gone PID...
    local pid
    for pid; do
        [ -e "/proc/$pid/stat" ] && ! awk '{ exit $3 != "Z" }' "/proc/$pid/stat" 2>/dev/null && return 1
    done
    return 0
}

# Ends both daemons, each a monitor and the daemon it runs, and waits until
# they are gone; one that does not end on TERM within five seconds is
# killed.
stop_sync_pair() {
    local side pid_var pids=() pid
    for side in a b; do
        pid_var="sync_pid_$side"
        [ -n "${!pid_var:-}" ] || continue
        pids+=("${!pid_var}" $(pgrep -P "${!pid_var}" || true))
    done
    [ ${#pids[@]} -gt 0 ] || return 0
    kill -TERM "${pids[@]}" 2>/dev/null || true
    wait_until 5 processes_gone "${pids[@]}" || kill -KILL "${pids[@]}" 2>/dev/null || true
    for side in a b; do
        pid_var="sync_pid_$side"
        [ -z "${!pid_var:-}" ] || wait "${!pid_var}" 2>/dev/null || true
        declare -g "sync_pid_$side="
    done
}
