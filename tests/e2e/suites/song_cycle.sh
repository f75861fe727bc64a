#!/usr/bin/env bash
# The song cycle of the real exe: a stand-in foobar2000 window, AIM's window and Login key,
# and a recording peer on 127.0.0.1 in place of the profile server.
source "$(dirname "$0")/../lib.sh"

port=$(free_port)
log="$work/requests.jsonl"
# foobar2000 chosen in an earlier run: the settings file, not the stored menu, picks the player.
write_ini "[Server]" "BaseAddress=http://127.0.0.1:$port/" "[Player]" "Winamp=0" "foobar2000=1"
reg_add "$AIM_KEY\\Login" "Screen Name" "John Doe 7"
song_title='Bj\xF6rk - J\xF3ga [foobar2000 v1.0]'

case "$1" in
first_update)
    # The first pass runs at start, without waiting 30 seconds, and sends the song encoded
    # byte for byte: digits escaped, a byte above 7F as its code-page value.
    start_peer "$port" "$log"
    stand_in_windows "_AIM_Idle_Alarm" "AIM" "{97E27FAA-C0B3-4b8e-A693-ED7881E99FC1}" "$song_title"
    start_zorvane
    wait_for_lines "$log" 1 20 || fail "no song update within 20 seconds"
    line=$(request_field "$log" 0 'r["line"]')
    [ "$line" = "GET /updatesong.php?user=John+Doe+%37&song=Bj%F6rk+-+J%F3ga+ HTTP/1.0" ] || fail "request line: $line"
    headers=$(request_field "$log" 0 'sorted(n for n, v in r["headers"])')
    [ "$headers" = "['Accept', 'Host', 'User-Agent']" ] || fail "headers: $headers"
    [ "$(request_field "$log" 0 'dict(r["headers"])["Accept"]')" = "*/*" ] || fail "Accept"
    [ "$(request_field "$log" 0 'dict(r["headers"])["User-Agent"]')" = "Zorvane v1.0" ] || fail "User-Agent"
    driver no-box Zorvane 500 || fail "an error box showed after a good answer"
    screenshot tray-icon.png
    ;;
no_aim)
    # Without any of AIM's windows the tip changes but nothing goes out.
    start_peer "$port" "$log"
    stand_in_windows "FooWnd" "$song_title"
    start_zorvane
    for _ in $(seq 50); do driver tip && break; sleep 0.2; done
    driver tip || fail "the tray icon's window never came"
    sleep 6
    [ ! -s "$log" ] || fail "a request went out without AIM: $(cat "$log")"
    ;;
refused)
    # Nobody listens: one "HTTP Connection Error" box. Once it is dismissed the cycle goes
    # on, and the next pass reaches the peer that has come up meanwhile.
    stand_in_windows "AIM_CSignOnWnd" "Sign On" "FooWnd" "$song_title"
    start_zorvane
    text=$(driver box Zorvane 20000) || fail "no error box"
    [ "$text" = "HTTP Connection Error" ] || fail "box text: $text"
    start_peer "$port" "$log"
    wait_for_lines "$log" 1 45 || fail "the cycle did not go on after the error"
    ;;
reference_server)
    # The whole road: the update reaches the reference profile server, whose song page then
    # shows the song to the profile's visitors.
    "$ZV_SERVER" --listen "127.0.0.1:$port" --db "$work/zorvane.db" 2>"$work/server.log" &
    background_pids+=($!)
    stand_in_windows "_Oscar_StatusNotify" "" "FooWnd" "$song_title"
    start_zorvane
    page="http://127.0.0.1:$port/getsong.php?user=John+Doe+%37"
    for _ in $(seq 200); do
        curl -s "$page" | grep -q "Björk - Jóga" && break
        sleep 0.1
    done
    curl -s "$page" | grep -q "Björk - Jóga" || fail "the song page never showed the song: $(curl -s "$page")"
    grep -q "GET /updatesong.php 200" "$work/server.log" || fail "the server logged no update"
    ;;
*)
    fail "unknown case $1"
    ;;
esac
echo "PASS $1"
