#!/usr/bin/env bash
# The file services of AIM's profile files on the real system: a Win32 check program run in
# a fresh prefix, against real folders (hidden and system entries, bytes above 7F, a file
# replaced by moving a new one over it, one held open by another program, AIM's data folder
# under the logon name).
source "$(dirname "$0")/../lib.sh"

checks="$(dirname "$ZV_DRIVER")/../win32/file_services_test.exe"
[ -f "$checks" ] || fail "no $checks: build the mingw preset"

case "$1" in
file_services)
    # Wine reports the Unix user ($USER) as the Windows logon name; a name of the test's own
    # shows that the program asks the system rather than knowing it.
    logon="zv-logon-$RANDOM"
    out=$(USER="$logon" wine "$checks" "$logon" 'C:\zv-scratch' 2>&1 | tr -d '\r') || fail "$out"
    echo "$out"
    grep -q "all checks passed" <<<"$out" || fail "the check program did not finish: $out"
    # What the program wrote is there for the Unix side to see too.
    aim="$WINEPREFIX/drive_c/Documents and Settings/$logon/Application Data/Aim"
    cmp -s <(printf '<p>\r\nnew</p>\r\n') "$aim/Hidden/john/info.htm" ||
        fail "profile on disk: $(od -c "$aim/Hidden/john/info.htm")"
    ;;
*)
    fail "unknown case $1"
    ;;
esac
echo "PASS $1"
