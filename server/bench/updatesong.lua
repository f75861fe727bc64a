-- wrk load for zorvane-server and its nginx baseline: every request is an updatesong.php
-- for a user never seen before, sent the way the tray program sends it, one request per
-- connection. Distinct users make every answered update a row of its own, so the rows
-- counted afterwards can be held against the answers counted here.

local threads = {}
local next_thread = 1

function setup(thread)
  thread:set("thread_no", next_thread)
  next_thread = next_thread + 1
  table.insert(threads, thread)
end

local sent = 0
answered = 0

function request()
  sent = sent + 1
  local user = "bench" .. thread_no .. "n" .. sent
  local path = "/updatesong.php?user=" .. user .. "&song=Track+%23" .. sent .. "+-+Bj%F6rk"
  return wrk.format("GET", path, {
    ["Accept"] = "*/*",
    ["User-Agent"] = "Zorvane v1.0",
    ["Connection"] = "close",
  })
end

function response(status, headers, body)
  if status == 200 then
    answered = answered + 1
  end
end

function done(summary, latency, requests)
  local total = 0
  for _, thread in ipairs(threads) do
    total = total + thread:get("answered")
  end
  local seconds = summary.duration / 1e6
  local errors = summary.errors
  io.write(string.format("answered_200 %d\n", total))
  io.write(string.format("ok_per_sec %.1f\n", total / seconds))
  io.write(string.format("p99_ms %.3f\n", latency:percentile(99) / 1000))
  io.write(string.format("socket_errors %d\n",
    errors.connect + errors.read + errors.write + errors.timeout))
end
