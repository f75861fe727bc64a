#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// How a user's song page looks. The values are the entries of the program's "Customize
// Zorvane" lists, and the defaults are the program's own.
struct DisplaySettings {
  std::string font = "Tahoma";
  std::string font_size = "2";
  std::string font_color = "Black";
  std::string background_color = "White";

  bool operator==(const DisplaySettings&) const = default;
};

struct DisplaySettingsCheck {
  std::optional<DisplaySettings> settings;
  // Set when a value was refused: names the parameter and the value.
  std::string refusal;
};

// Reads "font", "fsize", "fcolor" and "bgcolor" from decoded query parameters. Every one must
// be an entry of its list; a missing or empty one is refused like any other stranger.
DisplaySettingsCheck check_display_settings(const std::map<std::string, std::string>& params);

// CSS for the stored values. Sizes 1 to 4 follow the HTML font sizes of the same number.
std::string_view css_font_size(std::string_view font_size);
std::string css_color(std::string_view color);

}  // namespace zorvane
