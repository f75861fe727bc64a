/*
 * Builds the self-refreshing HTML song page for one user. render_song_page takes the user's
 * display settings, or the defaults when there is no record, and turns them into an inline body
 * style. It then appends status paragraphs chosen by what the record holds. Every piece of user or
 * stored text passes through html_escape before it reaches the page, and describe_age turns the
 * seconds since the last send into words.
 */
#include "song_page.h"

#include "html_escape.h"

namespace zorvane {
namespace {

// Adds "s" unless n is exactly 1: count_of(1, "minute") gives "1 minute ago", and count_of(2,
// "hour") gives "2 hours ago".
std::string count_of(std::int64_t n, const char* unit) {
  return std::to_string(n) + " " + unit + (n == 1 ? "" : "s") + " ago";
}

std::string body_style(const DisplaySettings& display) {
  // The values passed the lists in display_settings, but they still go through the escaper:
  // the page must stay safe even if a database was filled by other means.
  return "font-family: " + html_escape(display.font) + ", sans-serif; font-size: " +
         html_escape(css_font_size(display.font_size)) + "; color: " +
         html_escape(css_color(display.font_color)) +
         "; background-color: " + html_escape(css_color(display.background_color)) + ";";
}

std::string status_paragraphs(const SongPageContent& content) {
  const std::string user = "<span id=\"user\">" + html_escape(content.user) + "</span>";
  if (!content.record) {
    return "<p id=\"status\">Unknown user: " + user + "</p>\n";
  }
  const UserRecord& record = *content.record;
  if (!record.song) {
    return "<p id=\"status\">" + user + " has not sent a song yet.</p>\n";
  }
  const std::string age =
      "<p id=\"age\">Sent " + describe_age(content.now - record.sent_at) + ".</p>\n";
  // An empty song and the inactive marker both read as not listening, and the age line still tells
  // when that was sent.
  if (record.song->empty() || *record.song == kInactiveSong) {
    return "<p id=\"status\">" + user + " is not listening to anything.</p>\n" + age;
  }
  return "<p id=\"status\">" + user + " is listening to</p>\n<p id=\"song\">" +
         html_escape(*record.song) + "</p>\n" + age;
}

}  // namespace

std::string describe_age(std::int64_t seconds) {
  // A clock step backwards must not produce "-3 seconds ago".
  if (seconds < 5) return "just now";
  if (seconds < 60) return count_of(seconds, "second");
  // Integer division rounds down: 119 seconds gives "1 minute ago", and 7199 gives "1 hour ago".
  if (seconds < 3600) return count_of(seconds / 60, "minute");
  if (seconds < 86400) return count_of(seconds / 3600, "hour");
  return count_of(seconds / 86400, "day");
}

std::string render_song_page(const SongPageContent& content) {
  const DisplaySettings display = content.record ? content.record->display : DisplaySettings{};
  std::string page;
  page.reserve(1024);
  page += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  page += "<meta http-equiv=\"refresh\" content=\"30\">\n";
  page += "<title>" + html_escape(content.user) + " - Zorvane</title>\n</head>\n";
  page += "<body style=\"" + body_style(display) + "\">\n";
  page += status_paragraphs(content);
  page += "</body>\n</html>\n";
  return page;
}

}  // namespace zorvane
