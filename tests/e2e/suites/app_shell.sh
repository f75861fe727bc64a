#!/usr/bin/env bash
# The application shell of the real exe: the first start's greeting and About window, the
# tray menu worked with the keyboard, the settings file at exit and at the end of the
# Windows session, and the About window shown again and clicked away.
source "$(dirname "$0")/../lib.sh"

welcome="Congratulations!  Zorvane has been successfully installed.  Please select your favorite audio player in Zorvane's menu."
ini="$windows_dir/Zorvane.ini"

# watch_about OUT [CLICK_MS]: times the next showing of the About window, in the background.
watch_about() {
    driver showing TForm1 "About Zorvane" Zorvane 60000 "${@:2}" >"$1" 2>&1 &
    background_pids+=($!)
}
# wait_line FILE PATTERN SECONDS
wait_line() {
    for _ in $(seq $(($3 * 10))); do grep -q "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
    return 1
}
# The right click on the tray icon, then keys in the menu once it is open.
menu_keys() {
    driver tray 0x205 || fail "no tray icon window"
    driver wait-window "#32768" - shown 20000 >"$work/menu.rect" || fail "the tray menu did not open"
    [ -z "${shot:-}" ] || { screenshot "$shot"; crop_to "$shot" "$(cut -d' ' -f2- "$work/menu.rect")" 40; }
    driver keys "$@"
}
# crop_to FILE "L T R B" MARGIN: a copy of a screenshot around one window, for the README.
crop_to() {
    local l t r b
    read -r l t r b <<<"$2"
    convert "$ZV_ARTIFACTS/$1" -crop "$((r - l + 2 * $3))x$((b - t + 2 * $3))+$((l - $3 < 0 ? 0 : l - $3))+$((t - $3 < 0 ? 0 : t - $3))" +repage \
        "$ZV_ARTIFACTS/${1%.png}-crop.png" 2>/dev/null || true
}
wait_exit() {
    for _ in $(seq 300); do kill -0 "$zorvane_pid" 2>/dev/null || return 0; sleep 0.1; done
    fail "zorvane.exe did not end"
}
# The file as Wine's private-profile functions lay it out: the eight keys, nothing else.
expect_settings() {  # expect_settings WINAMP FOOBAR ITUNES WMP
    local want
    want=$(printf '[Player]\r\nWinamp=%s\r\nfoobar2000=%s\r\niTunes=%s\r\nWMP=%s\r\n[Settings]\r\nFont=1\r\nFontSize=1\r\nFontColor=1\r\nBGColor=0\r\n' "$@" | od -c)
    [ -f "$ini" ] || fail "no Zorvane.ini"
    [ "$(od -c <"$ini")" = "$want" ] || fail "Zorvane.ini: $(cat -A "$ini")"
}
first_start_until_tray() {
    watch_about "$work/about1.out"
    start_zorvane
    text=$(driver read-box Zorvane 30000) || fail "no welcome box"
    [ "$text" = "$welcome" ] || fail "welcome text: $text"
    wait_line "$work/about1.out" "hidden after" 30 || fail "the About window did not come and go: $(cat "$work/about1.out")"
}
choose_wmp() { menu_keys down down down down down right down down down enter; }

case "$1" in
first_start)
    # The greeting comes before the About window: while it is open the window is hidden.
    [ ! -f "$ini" ] || fail "the prefix has a settings file"
    watch_about "$work/about.out"
    start_zorvane
    driver wait-window "#32770" Zorvane shown 30000 >/dev/null || fail "no welcome box"
    driver wait-window TForm1 "About Zorvane" hidden 0 >/dev/null || fail "About shown while the greeting is open"
    ! grep -q shown "$work/about.out" || fail "About shown before the greeting"
    text=$(driver read-box Zorvane 10000) || fail "the welcome box had no text"
    [ "$text" = "$welcome" ] || fail "welcome text: $text"
    wait_line "$work/about.out" "^shown" 30 || fail "the About window never showed: $(cat "$work/about.out")"
    screenshot about-window.png
    wait_line "$work/about.out" "hidden after" 30 || fail "the About window never hid: $(cat "$work/about.out")"
    read -r _ l t r b <<<"$(grep '^shown' "$work/about.out")"
    crop_to about-window.png "$l $t $r $b" 20
    read -r sw sh <<<"$(driver screen)"
    [ "$((r - l))x$((b - t))" = "258x100" ] || fail "About size: $((r - l))x$((b - t))"
    [ "$l $t" = "$(((sw - 258) / 2)) $(((sh - 100) / 2))" ] || fail "About at $l $t on a ${sw}x$sh screen"
    grep -q "box-open no" "$work/about.out" || fail "the greeting was still open"
    ms=$(sed -n 's/^hidden after //p' "$work/about.out")
    ((ms >= 1000 && ms <= 10000)) || fail "the About window showed $ms ms, not about 2000"
    [ ! -f "$ini" ] || fail "the first-run check made the file"
    ;;
menu_exit_restart)
    first_start_until_tray
    shot=tray-menu.png choose_wmp
    sleep 1
    menu_keys up enter  # from the foot: "Exit Zorvane"
    wait_exit
    expect_settings 0 0 0 1

    # The next start greets nobody and plays Windows Media Player's song.
    port=$(free_port)
    log="$work/requests.jsonl"
    printf '[Server]\r\nBaseAddress=http://127.0.0.1:%s/\r\n' "$port" >>"$ini"
    reg_add "$AIM_KEY\\Login" "Screen Name" "ann"
    reg_add 'HKCU\Software\Microsoft\MediaPlayer\CurrentMetadata' Title Song
    reg_add 'HKCU\Software\Microsoft\MediaPlayer\CurrentMetadata' Album Disc
    reg_add 'HKCU\Software\Microsoft\MediaPlayer\CurrentMetadata' Author Band
    start_peer "$port" "$log"
    stand_in_windows "WMPlayerApp" "Windows Media Player" "_AIM_Idle_Alarm" "AIM"
    watch_about "$work/about2.out"
    start_zorvane
    wait_line "$work/about2.out" "hidden after" 30 || fail "About at the second start: $(cat "$work/about2.out")"
    grep -q "box-open no" "$work/about2.out" || fail "a box was open at the second start"
    wait_for_lines "$log" 1 30 || fail "no song update"
    song=$(request_field "$log" 0 '__import__("urllib.parse").parse.parse_qs(r["line"].split()[1].split("?",1)[1])["song"][0]')
    [ "$song" = "Song [Disc] - Band" ] || fail "song: $song"

    # "About Zorvane..." shows it again at the place of the first showing; a click hides it
    # at once, well before its two seconds.
    watch_about "$work/about3.out" 300
    menu_keys down enter
    wait_line "$work/about3.out" "hidden after" 30 || fail "About again: $(cat "$work/about3.out")"
    [ "$(grep '^shown' "$work/about3.out")" = "$(grep '^shown' "$work/about2.out")" ] ||
        fail "About moved: $(grep '^shown' "$work/about2.out") then $(grep '^shown' "$work/about3.out")"
    ms=$(sed -n 's/^hidden after //p' "$work/about3.out")
    ((ms < 1800)) || fail "the click did not hide the window at once ($ms ms)"
    driver no-box Zorvane 500 || fail "an error box showed"
    ;;
end_session)
    # Log-off: Windows asks, then ends the session; the settings are written all the same.
    first_start_until_tray
    choose_wmp
    sleep 1
    wineboot --end-session >/dev/null 2>&1 || true
    wait_exit
    expect_settings 0 0 0 1
    ;;
*)
    fail "unknown case $1"
    ;;
esac
echo "PASS $1"
