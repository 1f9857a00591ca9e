# scripts/install-packages.sh waits, and says so once, while another program
# holds the package manager's lock (a new machine's unattended upgrades), and
# goes on when it is free; any other failure of apt-get stops it at once, and
# so does a lock held past VLPAD_APT_WAIT. apt-get and sudo are stand-ins
# that play the package manager.
source "$(dirname "$0")/lib.sh"

fakes="$work/bin"
mkdir -p "$fakes"
# Answers LOCKED_CALLS calls with the lock held, then FAILURE (if set) or
# success; writes each call's arguments down.
cat >"$fakes/apt-get" <<'FAKE'
#!/bin/sh
n=$(wc -l <"$CALLS")
echo "$*" >>"$CALLS"
if [ "$n" -lt "$LOCKED_CALLS" ]; then
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)" >&2
    echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
    exit 100
fi
[ -z "$FAILURE" ] || { echo "E: $FAILURE" >&2; exit 100; }
FAKE
printf '#!/bin/sh\nexec "$@"\n' >"$fakes/sudo"
chmod +x "$fakes/apt-get" "$fakes/sudo"

install_packages() { # install_packages LOCKED_CALLS FAILURE WAIT: the exit status
    : >"$work/calls"
    PATH="$fakes:$PATH" CALLS="$work/calls" LOCKED_CALLS=$1 FAILURE=$2 VLPAD_APT_WAIT=$3 \
        "$source_dir/scripts/install-packages.sh" vlpad-test-no-such-package >"$work/out" 2>&1
}
waits_said() { grep -c '^Waiting for the package manager' "$work/out" || true; }

# Held for two tries: one notice that names the holder, then update and install.
install_packages 2 "" 60 || fail "the install failed once the lock was free: $(cat "$work/out")"
expect_eq "$(waits_said)" 1 "notices of the wait"
grep -q 'process 4242 (unattended-upgr)' "$work/out" || fail "the notice names no holder: $(cat "$work/out")"
expect_eq "$(cut -d ' ' -f 1 "$work/calls" | tr '\n' ' ')" "update update update install " "apt-get's calls"
grep -q '^install .*vlpad-test-no-such-package' "$work/calls" || fail "the install named no package"

# Another failure: no wait, no second try.
install_packages 0 "Unable to locate package vlpad-test-no-such-package" 60 &&
    fail "the install went on over apt-get's failure"
expect_eq "$(waits_said) $(wc -l <"$work/calls")" "0 1" "notices and calls for another failure"
grep -q 'Unable to locate package' "$work/out" || fail "apt-get's error did not show: $(cat "$work/out")"

# A lock held past the wait.
install_packages 1000 "" 0 && fail "the install went on while the lock was held"
grep -q 'still busy' "$work/out" || fail "no word of the lock held too long: $(cat "$work/out")"

echo "PASS"
