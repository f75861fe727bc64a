#!/usr/bin/env python3
"""The song page as headless Chromium renders it.

Starts the real server on a free loopback port with a fresh database, stores songs and looks
through the program's own URL encoding, then asks Chromium for:
  * the DOM of a small harness page that loads each song page in a same-origin frame and
    writes the song text and the body's computed font and colours into its own DOM;
  * a screenshot of one song page, kept in the artifacts folder.

Usage: song_page_in_chromium.py SERVER_BINARY ARTIFACTS_DIR
A missing Chromium is a failure, not a skip: the check would otherwise vanish silently.
"""

import html
import http.client
import http.server
import json
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import zlib

CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
]

# (user, song, look or None for the defaults, expected computed style)
PAGES = [
    ("Zoë", "Björk - Jóga & <i>Homogenic</i>", ("Verdana", "4", "Red", "Yellow"),
     {"fontFamily": "Verdana, sans-serif", "fontSize": "18px",
      "color": "rgb(255, 0, 0)", "backgroundColor": "rgb(255, 255, 0)"}),
    ("plain", "50 Cent - In Da Club", None,
     {"fontFamily": "Tahoma, sans-serif", "fontSize": "13px",
      "color": "rgb(0, 0, 0)", "backgroundColor": "rgb(255, 255, 255)"}),
    ("<script>alert(1)</script>", "\"Quotes\" & 'apostrophes'", ("Arial", "1", "Green", "Blue"),
     {"fontFamily": "Arial, sans-serif", "fontSize": "10px",
      "color": "rgb(0, 128, 0)", "backgroundColor": "rgb(0, 0, 255)"}),
]


def program_encode(text):
    """The tray program's encoding: windows-1252 bytes, letters and @*-._ kept, blank as +."""
    out = []
    for byte in text.encode("cp1252"):
        char = chr(byte)
        if char.isascii() and char.isalpha() or char in "@*-._":
            out.append(char)
        elif char == " ":
            out.append("+")
        else:
            out.append("%%%02X" % byte)
    return "".join(out)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_until_listening(port, process):
    deadline = time.time() + 10
    while time.time() < deadline:
        if process.poll() is not None:
            raise RuntimeError("server ended at start")
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return
        except OSError:
            time.sleep(0.05)
    raise RuntimeError("server did not start listening")


def get(port, target):
    with urllib.request.urlopen("http://127.0.0.1:%d%s" % (port, target), timeout=10) as answer:
        return answer.status


HARNESS = """<!DOCTYPE html>
<html><head><meta charset="utf-8"></head><body>
<pre id="result">pending</pre>
<script>
const targets = %s;
const results = [];
targets.forEach((target, index) => {
  const frame = document.createElement('iframe');
  frame.addEventListener('load', () => {
    const doc = frame.contentDocument;
    const style = getComputedStyle(doc.body);
    const song = doc.getElementById('song');
    const refresh = doc.querySelector('meta[http-equiv="refresh"]');
    results[index] = {
      target: target,
      song: song ? song.textContent : null,
      user: doc.getElementById('user').textContent,
      title: doc.title,
      injected: doc.querySelectorAll('script, i, b, img').length,
      refresh: refresh ? refresh.content : null,
      fontFamily: style.fontFamily, fontSize: style.fontSize,
      color: style.color, backgroundColor: style.backgroundColor,
    };
    if (results.filter(Boolean).length === targets.length) {
      document.getElementById('result').textContent = JSON.stringify(results);
    }
  });
  frame.src = target;
  document.body.appendChild(frame);
});
</script>
</body></html>
"""


def start_harness(server_port, targets):
    """Serves the harness page and passes /getsong.php through to the server, so the frames
    share the harness's origin and their computed style can be read."""
    page = (HARNESS % json.dumps(targets)).encode("utf-8")

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            if self.path.startswith("/getsong.php"):
                upstream = http.client.HTTPConnection("127.0.0.1", server_port, timeout=10)
                upstream.request("GET", self.path)
                answer = upstream.getresponse()
                body = answer.read()
                self.send_response(answer.status)
                self.send_header("Content-Type", answer.getheader("Content-Type"))
            else:
                body = page
                self.send_response(200)
                self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    harness = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=harness.serve_forever, daemon=True).start()
    return harness


def run_chromium(chromium, profile, extra):
    command = [chromium] + CHROMIUM_FLAGS + ["--user-data-dir=" + profile] + extra
    done = subprocess.run(command, capture_output=True, timeout=120)
    return done.stdout.decode("utf-8", "replace")


def png_pixel(path, x, y):
    """The RGB(A) of one pixel of an 8-bit RGB or RGBA PNG, decoded with the standard library."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, _, depth, color_type = struct.unpack(">IIBB", chunk[:10])
            if depth != 8 or color_type not in (2, 6):
                raise ValueError("unexpected PNG format")
            channels = 3 if color_type == 2 else 4
        elif kind == b"IDAT":
            idat += chunk
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    previous = bytearray(stride)
    for row in range(y + 1):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
                line[i] = (line[i] + pred) & 0xFF
        previous = line
    return tuple(previous[x * channels:x * channels + 3])


def main():
    server_binary, artifacts = sys.argv[1], sys.argv[2]
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        print("FAIL: chromium is not installed (apt-get install chromium)")
        return 1

    failures = []

    def check(what, got, expected):
        if got == expected:
            print("ok   %s" % what)
        else:
            print("FAIL %s: got %r, expected %r" % (what, got, expected))
            failures.append(what)

    work = tempfile.mkdtemp(prefix="zvsrv-chromium-")
    server = harness = None
    try:
        port = free_port()
        with open(os.path.join(work, "server.log"), "wb") as log:
            server = subprocess.Popen(
                [server_binary, "--listen", "127.0.0.1:%d" % port,
                 "--db", os.path.join(work, "zorvane.db")], stdout=log, stderr=log)
        wait_until_listening(port, server)

        targets = []
        for user, song, look, _ in PAGES:
            user_q = program_encode(user)
            check("store song of %r" % user,
                  get(port, "/updatesong.php?user=%s&song=%s" % (user_q, program_encode(song))),
                  200)
            if look:
                font, size, fcolor, bgcolor = look
                check("store look of %r" % user,
                      get(port, "/updateui.php?user=%s&font=%s&fsize=%s&fcolor=%s&bgcolor=%s"
                          % (user_q, font, program_encode(size), fcolor, bgcolor)), 200)
            targets.append("/getsong.php?user=" + user_q)

        harness = start_harness(port, targets)
        dom = run_chromium(chromium, os.path.join(work, "profile-dom"), [
            "--virtual-time-budget=10000", "--dump-dom",
            "http://127.0.0.1:%d/" % harness.server_address[1]])
        found = re.search(r'<pre id="result">(.*?)</pre>', dom, re.S)
        results = json.loads(html.unescape(found.group(1))) if found else []
        if len(results) != len(PAGES):
            print("FAIL harness gave no results; DOM was:\n" + dom[:2000])
            failures.append("harness")
        for (user, song, _, style), result in zip(PAGES, results):
            check("song text for %r" % user, result["song"], song)
            check("user text for %r" % user, result["user"], user)
            check("title for %r" % user, result["title"], user + " - Zorvane")
            check("no markup from sent text for %r" % user, result["injected"], 0)
            check("reloads every 30 s for %r" % user, result["refresh"], "30")
            for key, value in style.items():
                check("%s for %r" % (key, user), result[key], value)

        os.makedirs(artifacts, exist_ok=True)
        screenshot = os.path.join(artifacts, "song-page.png")
        if os.path.exists(screenshot):
            os.remove(screenshot)
        run_chromium(chromium, os.path.join(work, "profile-shot"), [
            "--hide-scrollbars", "--window-size=640,200", "--screenshot=" + screenshot,
            "http://127.0.0.1:%d%s" % (port, targets[0])])
        if os.path.exists(screenshot):
            # The first page's background is yellow; a corner pixel shows it was rendered.
            check("screenshot background is yellow", png_pixel(screenshot, 2, 2), (255, 255, 0))
            print("screenshot: " + screenshot)
        else:
            check("screenshot written", False, True)
    finally:
        if harness:
            harness.shutdown()
        if server:
            server.terminate()
            server.wait(timeout=10)
        shutil.rmtree(work, ignore_errors=True)

    print("%d check(s) failed" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
