#!/usr/bin/env bash
# Installs those of the Debian packages named that are missing, through sudo
# when not root: scripts/install-packages.sh PACKAGE...
# Another program may hold the package manager (a new Debian machine runs
# its unattended upgrades at first boot): the script says so and waits for
# it, up to VLPAD_APT_WAIT seconds (default 1800), instead of failing.
set -euo pipefail
missing=()
for p; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# Runs apt-get with ARGS, again while another program holds its lock.
apt_get() { # apt_get ARG...
    local errors deadline=$(($(date +%s) + ${VLPAD_APT_WAIT:-1800})) said=""
    errors=$(mktemp)
    until DEBIAN_FRONTEND=noninteractive $sudo apt-get "$@" 2>"$errors"; do
        if ! grep -q 'Could not get lock\|Unable to acquire the dpkg frontend lock\|Unable to lock' "$errors"; then
            cat "$errors" >&2
            rm -f "$errors"
            return 1
        fi
        if [ "$(date +%s)" -ge "$deadline" ]; then
            cat "$errors" >&2
            echo "The package manager was still busy after ${VLPAD_APT_WAIT:-1800} s" >&2
            rm -f "$errors"
            return 1
        fi
        if [ -z "$said" ]; then
            holder=$(sed -n 's/.*It is held by \(process [0-9]* ([^)]*)\).*/\1/p' "$errors" | head -n 1)
            echo "Waiting for the package manager, which ${holder:-another program} is using (a new machine's unattended upgrades take some minutes)"
            said=yes
        fi
        sleep 5
    done
    rm -f "$errors"
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
