#include "handlers.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "cp1252.h"
#include "display_settings.h"
#include "query_decode.h"
#include "song_page.h"
#include "store.h"

namespace zorvane {
namespace {

// The program keeps user and song names in 255-byte buffers; longer ones did not come from
// it, and cutting them would store something nobody sent.
constexpr std::size_t kMaxNameBytes = 255;

using Params = std::map<std::string, std::string>;

void answer_text(httplib::Response& res, int status, const std::string& text) {
  res.status = status;
  res.set_header("X-Content-Type-Options", "nosniff");
  res.set_content(text + "\n", "text/plain; charset=utf-8");
}

std::int64_t unix_now() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Decodes the raw query; on failure answers 400 and returns nothing.
std::optional<Params> read_query(const httplib::Request& req, httplib::Response& res) {
  DecodedQuery query = decode_query(query_of_target(req.target));
  if (!query.ok()) {
    answer_text(res, 400, "refused: " + query.error);
    return std::nullopt;
  }
  return std::move(query.params);
}

// Reads a user or song name and converts it to UTF-8; on refusal answers 400.
std::optional<std::string> read_name(const Params& params, const std::string& name,
                                     bool may_be_empty, httplib::Response& res) {
  const auto found = params.find(name);
  if (found == params.end()) {
    answer_text(res, 400, "refused " + name + ": missing");
    return std::nullopt;
  }
  const std::string& bytes = found->second;
  if (bytes.empty() && !may_be_empty) {
    answer_text(res, 400, "refused " + name + ": empty");
    return std::nullopt;
  }
  if (bytes.size() > kMaxNameBytes) {
    answer_text(res, 400, "refused " + name + ": " + std::to_string(bytes.size()) +
                              " bytes, at most " + std::to_string(kMaxNameBytes) + " allowed");
    return std::nullopt;
  }
  if (bytes.find('\0') != std::string::npos) {
    answer_text(res, 400, "refused " + name + ": contains a NUL byte");
    return std::nullopt;
  }
  return cp1252_to_utf8(bytes);
}

void update_song(Store& store, const httplib::Request& req, httplib::Response& res) {
  const std::optional<Params> params = read_query(req, res);
  if (!params) return;
  const std::optional<std::string> user = read_name(*params, "user", false, res);
  if (!user) return;
  // An empty song is what a player without a title gives; it is shown as not listening.
  const std::optional<std::string> song = read_name(*params, "song", true, res);
  if (!song) return;
  store.set_song(*user, *song, unix_now());
  answer_text(res, 200, "OK");
}

void update_display(Store& store, const httplib::Request& req, httplib::Response& res) {
  const std::optional<Params> params = read_query(req, res);
  if (!params) return;
  const std::optional<std::string> user = read_name(*params, "user", false, res);
  if (!user) return;
  const DisplaySettingsCheck check = check_display_settings(*params);
  if (!check.settings) {
    answer_text(res, 400, check.refusal);
    return;
  }
  store.set_display(*user, *check.settings);
  answer_text(res, 200, "OK");
}

void song_page(Store& store, const httplib::Request& req, httplib::Response& res) {
  const std::optional<Params> params = read_query(req, res);
  if (!params) return;
  const std::optional<std::string> user = read_name(*params, "user", false, res);
  if (!user) return;
  SongPageContent content{*user, store.find(*user), unix_now()};
  res.status = content.record ? 200 : 404;
  // The page changes with every update; a cached copy would show an old song.
  res.set_header("Cache-Control", "no-store");
  res.set_content(render_song_page(content), "text/html; charset=utf-8");
}

// A failing store must not take the server down or leave the client hanging.
httplib::Server::Handler guarded(Store& store,
                                 void (*handler)(Store&, const httplib::Request&,
                                                 httplib::Response&)) {
  return [&store, handler](const httplib::Request& req, httplib::Response& res) {
    try {
      handler(store, req, res);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "error on %s: %s\n", req.path.c_str(), error.what());
      answer_text(res, 500, "internal error, nothing was stored");
    }
  };
}

}  // namespace

void install_handlers(httplib::Server& server, Store& store) {
  server.Get("/updatesong.php", guarded(store, update_song));
  server.Get("/updateui.php", guarded(store, update_display));
  server.Get("/getsong.php", guarded(store, song_page));
  // Gives the library's bare error answers (404 for other paths, 400 for requests it cannot
  // parse) a body; answers that already have one are left as they are.
  server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (res.body.empty()) {
      answer_text(res, res.status, res.status == 404 ? "no such page" : "request refused");
    }
  });
}

}  // namespace zorvane
