#!/usr/bin/env bash
# Throughput of zorvane-server's updatesong.php against nginx serving a static file, under
# the same wrk load (distinct users and songs, one request per connection, as the tray
# program sends them). Prints both rates and p99 latencies and, last, the ratio of ours to
# nginx's. Afterwards the server is killed with SIGKILL and its database is counted: every
# update answered 200 must be there.
#
# Usage: server/bench/run.sh [SERVER_BINARY] [DURATION_SECONDS] [CONNECTIONS]
# Needs wrk, nginx (nginx-light) and sqlite3. Only loopback addresses are used.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
server_binary="${1:-$repo/build/native/server/zorvane-server}"
duration="${2:-10}"
connections="${3:-50}"
threads=2

for tool in wrk nginx sqlite3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install wrk nginx-light sqlite3)" >&2; exit 1; }
done
[ -x "$server_binary" ] || { echo "no server binary at $server_binary (build first)" >&2; exit 1; }

work="$(mktemp -d /tmp/zvbench-XXXXXX)"
server_pid=""
nginx_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill -9 "$server_pid" 2>/dev/null || true
  [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}

wait_for_port() {
  for _ in $(seq 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.05
  done
  echo "nothing listens on 127.0.0.1:$1" >&2
  return 1
}

# Runs wrk against a loopback port and leaves its Lua summary in $work/$2.txt.
load() {
  local port="$1" name="$2"
  wrk -t "$threads" -c "$connections" -d "${duration}s" --latency \
      -s "$here/updatesong.lua" "http://127.0.0.1:$port" >"$work/$name.txt"
}
field() { awk -v key="$2" '$1 == key { print $2 }' "$work/$1.txt"; }

# --- nginx: the same requests, answered with a static file of the same body ------------
nginx_port="$(free_port)"
mkdir -p "$work/www" "$work/nginx-temp"
printf 'OK\n' >"$work/www/ok.txt"
chmod 755 "$work" "$work/www"
chmod 644 "$work/www/ok.txt"
cat >"$work/nginx.conf" <<CONF
worker_processes auto;
pid $work/nginx.pid;
error_log $work/nginx-error.log;
events { worker_connections 4096; }
http {
  access_log $work/nginx-access.log;
  client_body_temp_path $work/nginx-temp/body;
  proxy_temp_path $work/nginx-temp/proxy;
  fastcgi_temp_path $work/nginx-temp/fastcgi;
  uwsgi_temp_path $work/nginx-temp/uwsgi;
  scgi_temp_path $work/nginx-temp/scgi;
  default_type text/plain;
  server {
    listen 127.0.0.1:$nginx_port;
    root $work/www;
    location / { try_files /ok.txt =404; }
  }
}
CONF
nginx -c "$work/nginx.conf" -g 'daemon off;' &
nginx_pid=$!
wait_for_port "$nginx_port"
load "$nginx_port" nginx
kill "$nginx_pid"
wait "$nginx_pid" 2>/dev/null || true
nginx_pid=""

# --- zorvane-server ---------------------------------------------------------------------
server_port="$(free_port)"
"$server_binary" --listen "127.0.0.1:$server_port" --db "$work/bench.db" 2>"$work/server.log" &
server_pid=$!
wait_for_port "$server_port"
load "$server_port" server
# SIGKILL, not SIGTERM: the count below then also shows that answered updates outlive a crash.
{ kill -9 "$server_pid"; wait "$server_pid"; } 2>/dev/null || true
server_pid=""

stored="$(sqlite3 "$work/bench.db" "SELECT count(*) FROM users WHERE name LIKE 'bench%'")"
answered="$(field server answered_200)"

echo "load: wrk, $threads threads, $connections connections, ${duration}s, one request per connection"
printf 'nginx static file:  %10s req/s   p99 %8s ms   socket errors %s\n' \
  "$(field nginx ok_per_sec)" "$(field nginx p99_ms)" "$(field nginx socket_errors)"
printf 'zorvane-server:     %10s upd/s   p99 %8s ms   socket errors %s\n' \
  "$(field server ok_per_sec)" "$(field server p99_ms)" "$(field server socket_errors)"
if [ "$stored" -ge "$answered" ]; then
  echo "stored after kill -9: $stored rows for $answered updates answered 200 (none lost)"
else
  echo "LOST UPDATES: only $stored rows for $answered updates answered 200" >&2
  status=1
fi
awk -v ours="$(field server ok_per_sec)" -v theirs="$(field nginx ok_per_sec)" \
  'BEGIN { printf "ratio (zorvane-server / nginx): %.2f\n", ours / theirs }'
exit "${status:-0}"
