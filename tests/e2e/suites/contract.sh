#!/usr/bin/env bash
# The seam contract tests as a Win32 program against the real API, in a fresh Wine prefix.
source "$(dirname "$0")/../lib.sh"

case "$1" in
seam)
    wine "$ZV_MINGW_BUILD/tests/contract/zv_contract_tests.exe" 2>&1 | tr -d '\r' | tee "$work/contract.out"
    grep -q "PASSED" "$work/contract.out" && ! grep -q "FAILED" "$work/contract.out" || fail "contract tests failed"
    ;;
*)
    fail "unknown case $1"
    ;;
esac
echo "PASS $1"
