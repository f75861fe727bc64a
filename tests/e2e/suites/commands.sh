#!/usr/bin/env bash
# The link and customization commands of the real exe, chosen in the tray menu by keyboard,
# their boxes and dialog worked through their controls. AIM's Login key gives the screen
# name; no AIM window runs, so the song cycle sends nothing and the peer sees only what the
# commands send.
source "$(dirname "$0")/../lib.sh"

port=$(free_port)
log="$work/requests.jsonl"
reg_add "$AIM_KEY\\Login" "Screen Name" "John Doe 7"
write_ini "[Player]" "Winamp=1" "foobar2000=0" "iTunes=0" "WMP=0" \
    "[Settings]" "Font=1" "FontSize=1" "FontColor=1" "BGColor=0" \
    "[Server]" "BaseAddress=http://127.0.0.1:$port/"
link_box="Inject Zorvane Link"
link_prefix="<A HREF=\"http://127.0.0.1:$port/getsong.php?user=John+Doe+%37\" TARGET=\"_self\">"
copied="Your Zorvane code has been copied to the clipboard. Use Ctrl+V to paste it into your profile."

# The tray menu's items by Down presses from the top (the separator is skipped).
to_link=(down down down)
to_customize=(down down down down)

# start_until_tray: the program started, its About window come and gone, so the tray menu
# has the keyboard to itself.
start_until_tray() {
    driver showing TForm1 "About Zorvane" Zorvane 60000 >"$work/about.out" 2>&1 &
    background_pids+=($!)
    start_zorvane
    for _ in $(seq 300); do grep -q "hidden after" "$work/about.out" 2>/dev/null && return 0; sleep 0.1; done
    fail "the About window did not come and go: $(cat "$work/about.out")"
}

# choose KEY...: a right click on the tray icon, then the keys in the open menu.
choose() {
    driver tray 0x205 || fail "no tray icon window"
    driver wait-window "#32768" - shown 20000 >/dev/null || fail "the tray menu did not open"
    driver keys "$@" || fail "keys $*"
}

exit_zorvane() {
    choose up enter  # from the foot: "Exit Zorvane"
    for _ in $(seq 300); do kill -0 "$zorvane_pid" 2>/dev/null || return 0; sleep 0.1; done
    fail "the program did not end"
}

# screenshot_of CAPTION FILE: the dialog alone, cut out of the screen.
screenshot_of() {
    local geometry
    geometry=$(driver dialog-rect "$1") || fail "no dialog $1 to photograph"
    mkdir -p "$ZV_ARTIFACTS"
    import -window root -crop "$geometry" +repage "$ZV_ARTIFACTS/$2" 2>/dev/null || echo "screenshot $2 failed" >&2
}

# The clipboard's text, and fail when anything but text (and the forms Windows derives from
# it) is left there.
clipboard_text() {
    local out
    out=$(driver clipboard) || fail "no text on the clipboard"
    # 1 CF_TEXT, 7 CF_OEMTEXT, 13 CF_UNICODETEXT, 16 CF_LOCALE: the text and its derived forms.
    if grep '^format ' <<<"$out" | grep -vqE '^format (1|7|13|16)$'; then fail "other formats left: $out"; fi
    sed -n 's/^text //p' <<<"$out"
}

case "$1" in
link)
    # A title with markup characters goes into the link as typed; the old content is gone
    # and the confirmation shows.
    driver clipboard-put-other "a picture" || fail "could not fill the clipboard"
    start_until_tray
    choose "${to_link[@]}" enter
    shown=$(driver dialog-read "$link_box" 20000) || fail "no input box"
    grep -qxF 'Static|Enter a title for your link (default: "What Am I Listening To?")' <<<"$shown" || fail "prompt: $shown"
    grep -qxF 'Edit|What Am I Listening To?' <<<"$shown" || fail "pre-filled title: $shown"
    screenshot_of "$link_box" input-box.png
    title='<b>R&B "hits"</b>'
    driver dialog-type "$link_box" "$title" || fail "typing"
    driver dialog-press "$link_box" OK || fail "OK"
    text=$(driver read-box Zorvane 20000) || fail "no confirmation"
    [ "$text" = "$copied" ] || fail "confirmation: $text"
    link=$(clipboard_text)
    [ "$link" = "$link_prefix$title</A>" ] || fail "clipboard: $link"
    ;;
link_empty)
    # An emptied title asks once more; Cancel there gives the pre-filled title, and no
    # confirmation follows.
    start_until_tray
    choose "${to_link[@]}" enter
    driver dialog-type "$link_box" "" || fail "emptying the title"
    driver dialog-press "$link_box" OK || fail "OK"
    text=$(driver read-box Zorvane 20000) || fail "no message after the empty title"
    [ "$text" = "Please enter a title for your link!" ] || fail "message: $text"
    shown=$(driver dialog-read "$link_box" 20000) || fail "no second input box"
    grep -qxF 'Static|Enter a title for your link (e.g. "What Am I Listening To?")' <<<"$shown" || fail "prompt: $shown"
    driver dialog-key "$link_box" escape || fail "Escape"
    driver dialog-gone "$link_box" 20000 || fail "the box stayed open"
    for _ in $(seq 100); do link=$(clipboard_text 2>/dev/null) && [ -n "$link" ] && break; sleep 0.2; done
    [ "$link" = "${link_prefix}What Am I Listening To?</A>" ] || fail "clipboard: $link"
    driver no-box Zorvane 2000 || fail "a confirmation showed after the second box"
    ;;
customize)
    # The stored positions show; other picks and OK send exactly one display update with
    # the shown texts, and the new positions are in the settings file after the exit.
    start_peer "$port" "$log"
    start_until_tray
    choose "${to_customize[@]}" enter
    shown=$(driver dialog-read "Customize Zorvane" 20000) || fail "no dialog"
    lists=$(grep '^ComboBox|' <<<"$shown" | cut -d'|' -f2 | paste -sd,)
    [ "$lists" = "Tahoma,2,Black,White" ] || fail "shown positions: $lists"
    grep -qxF 'Static|Background Color:' <<<"$shown" || fail "labels: $shown"
    screenshot_of "Customize Zorvane" customize-dialog.png
    driver dialog-select "Customize Zorvane" 0 Verdana || fail "font"
    driver dialog-select "Customize Zorvane" 1 4 || fail "size"
    driver dialog-select "Customize Zorvane" 2 Yellow || fail "colour"
    driver dialog-select "Customize Zorvane" 3 Blue || fail "background"
    driver dialog-press "Customize Zorvane" OK || fail "OK"
    wait_for_lines "$log" 1 20 || fail "no display update"
    line=$(request_field "$log" 0 'r["line"]')
    [ "$line" = "GET /updateui.php?user=John+Doe+%37&font=Verdana&fsize=4&fcolor=Yellow&bgcolor=Blue HTTP/1.0" ] ||
        fail "request line: $line"
    driver no-box Zorvane 1000 || fail "a box showed after a good answer"
    exit_zorvane
    [ "$(wc -l <"$log")" -eq 1 ] || fail "more than the display update went out: $(cat "$log")"
    settings=$(tr -d '\r' <"$windows_dir/Zorvane.ini" | sed -n '/^\[Settings\]/,/^\[/p' | grep = | paste -sd,)
    [ "$settings" = "Font=2,FontSize=3,FontColor=5,BGColor=4" ] || fail "settings: $settings"
    ;;
customize_cancel)
    # Escape after changing every list: nothing is sent and the file keeps the positions.
    start_peer "$port" "$log"
    start_until_tray
    choose "${to_customize[@]}" enter
    driver dialog-select "Customize Zorvane" 0 Arial || fail "font"
    driver dialog-select "Customize Zorvane" 3 Red || fail "background"
    driver dialog-key "Customize Zorvane" escape || fail "Escape"
    driver dialog-gone "Customize Zorvane" 20000 || fail "the dialog stayed open"
    exit_zorvane
    [ ! -s "$log" ] || fail "a request went out: $(cat "$log")"
    settings=$(tr -d '\r' <"$windows_dir/Zorvane.ini" | sed -n '/^\[Settings\]/,/^\[/p' | grep = | paste -sd,)
    [ "$settings" = "Font=1,FontSize=1,FontColor=1,BGColor=0" ] || fail "settings: $settings"
    ;;
*)
    fail "unknown case $1"
    ;;
esac
echo "PASS $1"
