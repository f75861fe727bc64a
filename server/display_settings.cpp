/*
 * Checks the four look parameters of a song page against fixed lists, and turns stored values into
 * CSS. check_display_settings asks pick for font, fsize, fcolor and bgcolor in that order and
 * stops at the first refusal, so refusal names one parameter; settings is set only when all four
 * pass.
 */
#include "display_settings.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "cp1252.h"

namespace zorvane {
namespace {

constexpr std::array<std::string_view, 3> kFonts = {"Arial", "Tahoma", "Verdana"};
// kFontSizes and kCssFontSizes are matched by index, so "3" becomes "medium"; both must keep the
// same length and order.
constexpr std::array<std::string_view, 4> kFontSizes = {"1", "2", "3", "4"};
constexpr std::array<std::string_view, 4> kCssFontSizes = {"x-small", "small", "medium", "large"};
constexpr std::array<std::string_view, 6> kColors = {"White", "Black", "Red",
                                                      "Green", "Blue",  "Yellow"};

template <std::size_t N>
std::string list_of(const std::array<std::string_view, N>& entries) {
  // Joins the entries with ", ", as in "1, 2, 3, 4", for refusal messages.
  std::string out;
  for (std::string_view entry : entries) {
    if (!out.empty()) out += ", ";
    out += entry;
  }
  return out;
}

// Looks up one parameter; on refusal fills `refusal` and returns nothing.
template <std::size_t N>
std::optional<std::string> pick(const std::map<std::string, std::string>& params,
                                const std::string& name,
                                const std::array<std::string_view, N>& allowed,
                                std::string& refusal) {
  const auto found = params.find(name);
  // A missing parameter is looked up as the empty string, which no list contains, so missing and
  // empty are both refused and only the message differs; matching is exact, so "arial" is refused.
  const std::string value = found == params.end() ? std::string{} : found->second;
  if (std::find(allowed.begin(), allowed.end(), value) != allowed.end()) return value;
  if (found == params.end()) {
    refusal = "refused " + name + ": missing, must be one of " + list_of(allowed);
  } else {
    // The refused value is still raw request bytes, so it is converted before going into the UTF-8
    // message.
    refusal = "refused " + name + ": \"" + cp1252_to_utf8(value) + "\" is not one of " + list_of(allowed);
  }
  return std::nullopt;
}

}  // namespace

DisplaySettingsCheck check_display_settings(const std::map<std::string, std::string>& params) {
  DisplaySettingsCheck check;
  auto font = pick(params, "font", kFonts, check.refusal);
  if (!font) return check;
  auto size = pick(params, "fsize", kFontSizes, check.refusal);
  if (!size) return check;
  auto font_color = pick(params, "fcolor", kColors, check.refusal);
  if (!font_color) return check;
  auto background = pick(params, "bgcolor", kColors, check.refusal);
  if (!background) return check;
  check.settings = DisplaySettings{*font, *size, *font_color, *background};
  return check;
}

std::string_view css_font_size(std::string_view font_size) {
  for (std::size_t i = 0; i < kFontSizes.size(); ++i) {
    if (kFontSizes[i] == font_size) return kCssFontSizes[i];
  }
  // An unknown size falls back to "small", the CSS for the default size "2".
  return kCssFontSizes[1];
}

std::string css_color(std::string_view color) {
  // CSS knows all six list entries as named colours; it only wants them lower-case.
  std::string css(color);
  // The cast to unsigned char keeps tolower defined for bytes above 0x7F; "Yellow" becomes
  // "yellow".
  for (char& c : css) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return css;
}

}  // namespace zorvane
