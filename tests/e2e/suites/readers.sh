#!/usr/bin/env bash
# The Winamp and iTunes readers of the real exe: the player chosen in the settings file, a
# stand-in Winamp window or a stand-in iTunes automation server with a window titled
# "iTunes", AIM's window, and a recording peer that shows the song as it went out.
source "$(dirname "$0")/../lib.sh"

port=$(free_port)
log="$work/requests.jsonl"
reg_add "$AIM_KEY\\Login" "Screen Name" "John Doe 7"
start_peer "$port" "$log"

ITUNES_CLSID='{DC0C2640-1415-4644-875C-6F4D769839BA}'
STATE_KEY='HKCU\Software\ZorvaneTest\iTunes'

# choose_player NAME: only that player marked in the settings file.
choose_player() {
    local lines=("[Player]")
    for player in Winamp foobar2000 iTunes WMP; do
        lines+=("$player=$([ "$player" = "$1" ] && echo 1 || echo 0)")
    done
    write_ini "${lines[@]}" "[Server]" "BaseAddress=http://127.0.0.1:$port/"
}

# The stand-in automation server under the player's class, where COM looks for it.
register_itunes_standin() {
    local key="HKLM\\Software\\Classes\\CLSID\\$ITUNES_CLSID\\InprocServer32"
    wine reg add "$key" /ve /d "$(winepath -w "$ZV_ITUNES_STANDIN")" /f >/dev/null 2>&1 || fail "register the stand-in"
    wine reg add "$key" /v ThreadingModel /d Apartment /f >/dev/null 2>&1 || fail "threading model"
}

# set_itunes_state STATE ARTIST NAME: what the stand-in answers. The values go in through a
# UTF-16 .reg file, so that text beyond the shell's locale arrives unchanged.
set_itunes_state() {
    local file="$work/itunes.reg"
    python3 - "$file" "$STATE_KEY" "$@" <<'PY'
import sys
path, key, state, artist, name = sys.argv[1:]
key = key.replace("HKCU", "HKEY_CURRENT_USER")
text = ("Windows Registry Editor Version 5.00\r\n\r\n[%s]\r\n\"PlayerState\"=dword:%08x\r\n"
        "\"Artist\"=\"%s\"\r\n\"Name\"=\"%s\"\r\n" % (key, int(state), artist, name))
open(path, "wb").write(b"\xff\xfe" + text.encode("utf-16-le"))
PY
    # Wine's server leaves a few seconds after the last wine command; a command that meets it
    # on its way out fails, so the import is tried again.
    local path
    path="$(winepath -w "$file")"
    for _ in 1 2 3; do
        wine reg import "$path" >"$work/reg-import.out" 2>&1 && return 0
        sleep 1
    done
    fail "reg import: $(cat "$work/reg-import.out")"
}

# itunes_value NAME: a value the stand-in wrote back (empty when it wrote none).
itunes_value() {
    wine reg query "$STATE_KEY" /v "$1" 2>/dev/null | tr -d '\r' | awk -v n="$1" '$1 == n { print $3 }'
}

# wait_for_song SONG: the first update that went out carries the song, encoded.
wait_for_song() {
    wait_for_lines "$log" 1 30 || fail "no song update within 30 seconds"
    local line
    line=$(request_field "$log" 0 'r["line"]')
    [ "$line" = "GET /updatesong.php?user=John+Doe+%37&song=$1 HTTP/1.0" ] || fail "request line: $line"
}

case "$1" in
winamp)
    # "12. Artist - Title - Winamp": the playlist number and the marker are cut off.
    choose_player Winamp
    stand_in_windows "_AIM_Idle_Alarm" "AIM" "Winamp v1.x" "12. Artist - Title - Winamp"
    start_zorvane
    wait_for_song "Artist+-+Title"
    ;;
itunes_playing)
    # Artist and name in the code page (windows-1252 here); a character it cannot show
    # becomes "?". Each reading asks in the order create, PlayerState, CurrentTrack, Artist,
    # CurrentTrack, Name, and releases every object it obtained.
    choose_player iTunes
    register_itunes_standin
    set_itunes_state 1 "Björk" "Jóga 中"
    stand_in_windows "_AIM_Idle_Alarm" "AIM" "iTunesStandIn" "iTunes"
    start_zorvane
    wait_for_song "Bj%F6rk+-+J%F3ga+%3F"
    calls=$(itunes_value Calls)
    reading="create;PlayerState;CurrentTrack;Artist;CurrentTrack;Name;"
    [ "${calls:0:${#reading}}" = "$reading" ] || fail "calls: $calls"
    for _ in $(seq 100); do [ "$(itunes_value Alive)" = 0x0 ] && break; sleep 0.2; done
    [ "$(itunes_value Alive)" = 0x0 ] || fail "objects left alive: $(itunes_value Alive)"
    ;;
itunes_stopped)
    # Not playing: "inactive", and no track is asked for.
    choose_player iTunes
    register_itunes_standin
    set_itunes_state 0 "Artist" "Name"
    stand_in_windows "_AIM_Idle_Alarm" "AIM" "iTunesStandIn" "iTunes"
    start_zorvane
    wait_for_song "inactive"
    calls=$(itunes_value Calls)
    [[ "$calls" == "create;PlayerState;"* ]] || fail "calls: $calls"
    [[ "$calls" != *CurrentTrack* ]] || fail "a track was asked for: $calls"
    ;;
itunes_no_window)
    # No window titled "iTunes": "inactive", and the server is never created. Once the
    # window comes, the next pass, 30 seconds on, reads the song.
    choose_player iTunes
    register_itunes_standin
    set_itunes_state 1 "Artist" "Name"
    stand_in_windows "_AIM_Idle_Alarm" "AIM" "iTunesStandIn" "iTunes - Library"
    start_zorvane
    wait_for_song "inactive"
    [ -z "$(itunes_value Created)" ] || fail "the server was created $(itunes_value Created) times"
    [ -z "$(itunes_value Calls)" ] || fail "calls: $(itunes_value Calls)"
    stand_in_windows "iTunesStandIn" "iTunes"
    wait_for_lines "$log" 2 75 || fail "no second pass within 75 seconds"
    line=$(request_field "$log" 1 'r["line"]')
    [ "$line" = "GET /updatesong.php?user=John+Doe+%37&song=Artist+-+Name HTTP/1.0" ] || fail "second pass: $line"
    ;;
*)
    fail "unknown case $1"
    ;;
esac
echo "PASS $1"
