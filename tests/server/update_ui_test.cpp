// updateui.php over real HTTP: every list entry is taken and shown, anything else refused.

#include <string>
#include <vector>

#include "server_fixture.h"

namespace zorvane::test {
namespace {

using UpdateUi = ServerTest;

// One accepted set of the four list values and the body style the page must then show; sizes 1 to
// 4 become x-small, small, medium and large, and colour names appear lowercased in the CSS.
struct Look {
  std::string font, size, font_color, background;
  std::string css;  // what the page's body style must say
};

TEST_F(UpdateUi, EveryListEntryIsStoredAndStylesThePage) {
  // Across the rows every font, size and colour named here is used, and each of the six colours
  // appears once as text and once as background.
  const std::vector<Look> looks = {
      {"Arial", "1", "White", "Black",
       "font-family: Arial, sans-serif; font-size: x-small; color: white; background-color: black;"},
      {"Tahoma", "2", "Red", "Green",
       "font-family: Tahoma, sans-serif; font-size: small; color: red; background-color: green;"},
      {"Verdana", "3", "Green", "Blue",
       "font-family: Verdana, sans-serif; font-size: medium; color: green; background-color: blue;"},
      {"Arial", "4", "Blue", "Yellow",
       "font-family: Arial, sans-serif; font-size: large; color: blue; background-color: yellow;"},
      {"Tahoma", "1", "Yellow", "Red",
       "font-family: Tahoma, sans-serif; font-size: x-small; color: yellow; background-color: red;"},
      {"Verdana", "2", "Black", "White",
       "font-family: Verdana, sans-serif; font-size: small; color: black; background-color: white;"},
  };
  // dave is stored first; each update_ui below then restyles that same user, so every row
  // overwrites the look the row before it left.
  ASSERT_EQ(update_song("dave", "Some song").status, 200);
  for (const Look& look : looks) {
    SCOPED_TRACE(look.css);
    const Answer answer = update_ui("dave", look.font, look.size, look.font_color, look.background);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "OK\n");
    // The look is checked as the page renders it, through the body's style, not as it was sent.
    EXPECT_EQ(body_style(song_page("dave").body), look.css);
  }
}

TEST_F(UpdateUi, SettingsAloneMakeAKnownUserWithoutASong) {
  // update_ui alone creates the user: the page answers 200 and says no song was sent yet.
  ASSERT_EQ(update_ui("erin", "Arial", "4", "Red", "Yellow").status, 200);
  const Answer page = song_page("erin");
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("has not sent a song yet"), std::string::npos);
  // With no song there is no song element at all, not an empty one.
  EXPECT_EQ(element_html(page.body, "song"), std::nullopt);
}

struct Refused {
  std::string query;  // after "user=frank&"
  std::string body_says;
};

TEST_F(UpdateUi, RefusesValuesOffTheListsAndKeepsTheStoredLook) {
  const std::string good = "font=Verdana&fsize=3&fcolor=Blue&bgcolor=Yellow";
  ASSERT_EQ(get("/updateui.php?user=frank&" + good).status, 200);
  // The look the good request stored, as rendered, kept to compare once every refusal has been
  // sent.
  const std::string stored_css = body_style(song_page("frank").body);

  // Matching is exact and case-sensitive: arial and red are refused, "+" decodes to a trailing
  // space that is refused, and %31%30 decodes to "10", off the list. A missing parameter and an
  // empty one give different messages, and the quoted value is the decoded one, so %FC shows as ü.
  const std::vector<Refused> refusals = {
      {"font=&fsize=1&fcolor=Red&bgcolor=Red", "refused font: \"\""},
      {"fsize=1&fcolor=Red&bgcolor=Red", "refused font: missing"},
      {"font=arial&fsize=1&fcolor=Red&bgcolor=Red", "refused font: \"arial\""},
      {"font=Courier&fsize=1&fcolor=Red&bgcolor=Red", "refused font: \"Courier\""},
      {"font=Arial+&fsize=1&fcolor=Red&bgcolor=Red", "refused font: \"Arial \""},
      {"font=Arial&fsize=&fcolor=Red&bgcolor=Red", "refused fsize: \"\""},
      {"font=Arial&fsize=0&fcolor=Red&bgcolor=Red", "refused fsize: \"0\""},
      {"font=Arial&fsize=5&fcolor=Red&bgcolor=Red", "refused fsize: \"5\""},
      {"font=Arial&fsize=%31%30&fcolor=Red&bgcolor=Red", "refused fsize: \"10\""},
      {"font=Arial&fcolor=Red&bgcolor=Red", "refused fsize: missing"},
      {"font=Arial&fsize=1&fcolor=&bgcolor=Red", "refused fcolor: \"\""},
      {"font=Arial&fsize=1&fcolor=Purple&bgcolor=Red", "refused fcolor: \"Purple\""},
      {"font=Arial&fsize=1&fcolor=red&bgcolor=Red", "refused fcolor: \"red\""},
      {"font=Arial&fsize=1&fcolor=%23FF0000&bgcolor=Red", "refused fcolor: \"#FF0000\""},
      {"font=Arial&fsize=1&fcolor=Red&bgcolor=", "refused bgcolor: \"\""},
      {"font=Arial&fsize=1&fcolor=Red", "refused bgcolor: missing"},
      {"font=Arial&fsize=1&fcolor=Red&bgcolor=Gr%FCn", "refused bgcolor: \"Grün\""},
      {"font=Arial&fsize=1&fcolor=Red&bgcolor=Re%d", "malformed escape"},
  };
  for (const Refused& refusal : refusals) {
    SCOPED_TRACE(refusal.query);
    const Answer answer = get("/updateui.php?user=frank&" + refusal.query);
    EXPECT_EQ(answer.status, 400);
    EXPECT_NE(answer.body.find(refusal.body_says), std::string::npos) << answer.body;
  }
  // None of the refusals touched the stored look.
  EXPECT_EQ(body_style(song_page("frank").body), stored_css);
}

TEST_F(UpdateUi, RefusesAMissingOrOverlongUserAndStoresNothing) {
  const std::string look = "&font=Arial&fsize=1&fcolor=Red&bgcolor=Red";
  // An empty user, no user parameter and a 256-byte user are each refused, even with a valid look.
  EXPECT_EQ(get("/updateui.php?user=" + look).status, 400);
  // substr(1) drops the leading "&" so the query begins with font=.
  EXPECT_EQ(get("/updateui.php?" + look.substr(1)).status, 400);
  EXPECT_EQ(get("/updateui.php?user=" + std::string(256, 'g') + look).status, 400);
  EXPECT_EQ(stored_users(), 0);
}

}  // namespace
}  // namespace zorvane::test
