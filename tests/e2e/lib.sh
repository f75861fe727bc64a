# Shared by the e2e suites. A suite runs inside one `xvfb-run -a`, so Wine, the driver and
# zorvane.exe share its display. Environment, set by CTest:
#   ZV_EXE, ZV_DRIVER   the cross-built zorvane.exe and zvdriver.exe
#   ZV_TEMPLATE         the booted Wine prefix to copy
#   ZV_ARTIFACTS        where screenshots go
#   ZV_SERVER           the reference profile server's binary (when a suite needs it)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/zv-e2e.XXXXXX")"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cp -a "$ZV_TEMPLATE" "$WINEPREFIX"
windows_dir="$WINEPREFIX/drive_c/windows"
background_pids=()

cleanup() {
    wineserver -k 2>/dev/null || true
    for pid in "${background_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A free TCP port on 127.0.0.1.
free_port() {
    python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()'
}

# start_peer PORT LOG [--answer ok|empty|status500]: the recording HTTP peer.
start_peer() {
    local port="$1" log="$2"
    shift 2
    python3 "$here/peer/recording_peer.py" "$port" "$log" "$@" >"$work/peer.out" 2>&1 &
    background_pids+=($!)
    for _ in $(seq 100); do grep -q listening "$work/peer.out" 2>/dev/null && return 0; sleep 0.1; done
    fail "the recording peer did not start"
}

# write_ini TEXT: the settings file in the Windows directory, lines ended by CR LF.
write_ini() {
    printf '%s\n' "$@" | sed 's/$/\r/' >"$windows_dir/Zorvane.ini"
}

reg_add() {  # reg_add KEY NAME DATA
    wine reg add "$1" /v "$2" /d "$3" /f >/dev/null 2>&1 || fail "reg add $1 $2"
}

AIM_KEY='HKCU\Software\America Online\AOL Instant Messenger (TM)\CurrentVersion'

# stand_in_windows CLASS TITLE ...: windows of the outside world, kept until the suite ends.
stand_in_windows() {
    local fifo="$work/windows.$RANDOM"
    mkfifo "$fifo"
    # The driver keeps its windows until its standard input closes: hold the fifo open.
    sleep infinity >"$fifo" &
    background_pids+=($!)
    wine "$ZV_DRIVER" window "$@" <"$fifo" >"$work/windows.out" 2>&1 &
    background_pids+=($!)
    for _ in $(seq 200); do grep -q ready "$work/windows.out" 2>/dev/null && return 0; sleep 0.1; done
    fail "stand-in windows did not come up"
}

start_zorvane() {
    wine "$ZV_EXE" >"$work/zorvane.out" 2>&1 &
    zorvane_pid=$!
    background_pids+=($zorvane_pid)
}

# The driver writes through Wine's console, which ends lines with CR LF.
driver() { wine "$ZV_DRIVER" "$@" | tr -d '\r'; }

# wait_for_lines LOG N SECONDS: until the log holds at least N lines.
wait_for_lines() {
    local log="$1" n="$2" seconds="$3"
    for _ in $(seq $((seconds * 10))); do
        [ -f "$log" ] && [ "$(wc -l <"$log")" -ge "$n" ] && return 0
        sleep 0.1
    done
    return 1
}

# request_field LOG INDEX EXPR: a field of the INDEX-th recorded request (python expression
# over r, the request as {"line": ..., "headers": [[name, value], ...]}).
request_field() {
    python3 - "$1" "$2" "$3" <<'PY'
import json, sys
r = json.loads(open(sys.argv[1]).read().splitlines()[int(sys.argv[2])])
print(eval(sys.argv[3]))
PY
}

screenshot() {
    mkdir -p "$ZV_ARTIFACTS"
    import -window root "$ZV_ARTIFACTS/$1" 2>/dev/null || echo "screenshot $1 failed" >&2
}
