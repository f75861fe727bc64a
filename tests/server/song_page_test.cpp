// getsong.php over real HTTP: what the page says, in which look, and that no sent text can
// become markup.

#include <chrono>
#include <string>
#include <vector>

#include "server_fixture.h"

namespace zorvane::test {
namespace {

using SongPage = ServerTest;

// The look a page has before any updateui.php settings arrive for the user; the 404 page uses it
// too.
const std::string kDefaultLook =
    "font-family: Tahoma, sans-serif; font-size: small; color: black; background-color: white;";

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// An unknown user still gets a full page: status 404, the name in the user span, the default look
// and the 30-second refresh.
TEST_F(SongPage, UnknownUserIs404WithAPageInTheDefaultLook) {
  const Answer page = song_page("nobody");
  EXPECT_EQ(page.status, 404);
  EXPECT_TRUE(contains(page.body, "Unknown user: <span id=\"user\">nobody</span>"));
  EXPECT_EQ(body_style(page.body), kDefaultLook);
  EXPECT_TRUE(contains(page.body, "<meta http-equiv=\"refresh\" content=\"30\">"));
}

// A song alone keeps the default look. The later updateui.php call changes only the style, not the
// song: size "4" comes out as large, and the colour names in lower case.
TEST_F(SongPage, ShowsTheSongInTheDefaultLookUntilSettingsArrive) {
  ASSERT_EQ(update_song("gina", "Moby - Porcelain").status, 200);
  Answer page = song_page("gina");
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(element_html(page.body, "song"), "Moby - Porcelain");
  EXPECT_EQ(element_html(page.body, "age"), "Sent just now.");
  EXPECT_EQ(body_style(page.body), kDefaultLook);
  EXPECT_TRUE(contains(page.body, "<meta http-equiv=\"refresh\" content=\"30\">"));
  EXPECT_TRUE(contains(page.body, "<meta charset=\"utf-8\">"));

  ASSERT_EQ(update_ui("gina", "Verdana", "4", "Yellow", "Blue").status, 200);
  page = song_page("gina");
  EXPECT_EQ(element_html(page.body, "song"), "Moby - Porcelain");
  EXPECT_EQ(body_style(page.body),
            "font-family: Verdana, sans-serif; font-size: large; color: yellow; "
            "background-color: blue;");
}

// The song text "inactive" is shown as the not-listening sentence, and no song element appears at
// all.
TEST_F(SongPage, InactiveIsShownAsNotListening) {
  ASSERT_EQ(update_song("hank", "inactive").status, 200);
  const Answer page = song_page("hank");
  EXPECT_EQ(page.status, 200);
  EXPECT_TRUE(contains(page.body, "is not listening to anything"));
  EXPECT_EQ(element_html(page.body, "song"), std::nullopt);
}

TEST_F(SongPage, SaysHowLongAgoTheSongWasSent) {
  ASSERT_EQ(update_song("ivy", "Old song").status, 200);
  // Wall-clock seconds since the epoch, the unit the test writes into sent_at.
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  struct Age {
    long long seconds_ago;
    std::string says;
  };
  // Only whole units are shown, so 150 s reads as 2 minutes and 3 h 5 s as 3 hours. Exactly 60 s
  // takes the singular "minute".
  const std::vector<Age> ages = {{30, "Sent 30 seconds ago."},  {60, "Sent 1 minute ago."},
                                 {150, "Sent 2 minutes ago."},  {3 * 3600 + 5, "Sent 3 hours ago."},
                                 {2 * 86400, "Sent 2 days ago."}};
  for (const Age& age : ages) {
    SCOPED_TRACE(age.says);
    // Backdate the song from outside, as another connection to the same WAL database.
    execute_sql("UPDATE users SET sent_at = " + std::to_string(now - age.seconds_ago) +
                " WHERE name = 'ivy'");
    EXPECT_EQ(element_html(song_page("ivy").body, "age"), age.says);
  }
}

// A text the page must not render as markup, paired with the exact escaped form expected.
struct Hostile {
  std::string text;
  std::string escaped;
};

TEST_F(SongPage, SongAndUserNamesAreShownAsTextNeverAsMarkup) {
  // The characters < > " & and ' must be escaped, the last as &#39;. An entity already in the
  // text, such as &amp;, is escaped again, so it shows literally.
  const std::vector<Hostile> cases = {
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"Say \"hi\" & 'bye'", "Say &quot;hi&quot; &amp; &#39;bye&#39;"},
      {"Tom & Jerry &amp; co", "Tom &amp; Jerry &amp;amp; co"},
      {"</p><img src=x onerror=alert(1)>", "&lt;/p&gt;&lt;img src=x onerror=alert(1)&gt;"},
  };
  for (const Hostile& hostile : cases) {
    SCOPED_TRACE(hostile.text);
    // The hostile text as the song of a plain user...
    ASSERT_EQ(update_song("jack", hostile.text).status, 200);
    Answer page = song_page("jack");
    EXPECT_EQ(element_html(page.body, "song"), hostile.escaped);
    // The raw text must appear nowhere on the page, not only outside the song element.
    EXPECT_FALSE(contains(page.body, hostile.text));

    // ...and as a user name, which shows in the title and the status line.
    ASSERT_EQ(update_song(hostile.text, "Plain song").status, 200);
    page = song_page(hostile.text);
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(element_html(page.body, "user"), hostile.escaped);
    // The title is the escaped user name followed by " - Zorvane".
    EXPECT_TRUE(contains(page.body, "<title>" + hostile.escaped + " - Zorvane</title>"));
    EXPECT_FALSE(contains(page.body, hostile.text));
  }
  // An unknown hostile user name is escaped on the 404 page too.
  const Answer unknown = song_page("<b>ghost</b>");
  EXPECT_EQ(unknown.status, 404);
  EXPECT_EQ(element_html(unknown.body, "user"), "&lt;b&gt;ghost&lt;/b&gt;");
}

// A percent-encoded query value and the UTF-8 text the page must show for it.
struct Western {
  std::string sent;  // the query value on the wire
  std::string shown;  // UTF-8 on the page
};

TEST_F(SongPage, DecodesWindows1252BytesIntoUtf8) {
  // These values go straight through get rather than program_encode, so lower-case hex, '+' for
  // blanks and %2B for a literal plus are each tried as written.
  const std::vector<Western> cases = {
      {"Bj%F6rk", "Björk"},
      {"%35%30+Cent", "50 Cent"},
      {"Sigur+R%F3s+-+Hopp%EDpolla", "Sigur Rós - Hoppípolla"},
      {"bj%f6rk", "björk"},  // lower-case hex is read too
      {"%80+%85+%96+%97+%99", "€ … – — ™"},
      {"%93Quoted%94+%91single%92", "“Quoted” ‘single’"},
      {"%8A%8C%8E%9A%9C%9E%9F", "ŠŒŽšœžŸ"},
      {"%A0%A9%BF%C0%DF%FF", "\xC2\xA0©¿Àßÿ"},
      {"Motorhead+%2B+Mot%F6rhead", "Motorhead + Motörhead"},
  };
  for (const Western& c : cases) {
    SCOPED_TRACE(c.sent);
    // Each case overwrites kim's song, so each check reads only its own value.
    ASSERT_EQ(get("/updatesong.php?user=kim&song=" + c.sent).status, 200);
    EXPECT_EQ(element_html(song_page("kim").body, "song"), c.shown);
  }
  // User names are decoded the same way, so the page is found under the same bytes.
  ASSERT_EQ(get("/updatesong.php?user=J%FCrgen&song=x").status, 200);
  // The lookup sends the same escape, so both requests must decode to one stored name.
  const Answer page = get("/getsong.php?user=J%FCrgen");
  EXPECT_EQ(page.status, 200);
  EXPECT_EQ(element_html(page.body, "user"), "Jürgen");
}

TEST_F(SongPage, RefusesAMissingUserOrABadEscape) {
  // Four requests refused with 400: no user parameter, an empty one, an escape with non-hex
  // digits, and a name of 256 'a' characters.
  EXPECT_EQ(get("/getsong.php").status, 400);
  EXPECT_EQ(get("/getsong.php?user=").status, 400);
  EXPECT_EQ(get("/getsong.php?user=a%ZZ").status, 400);
  EXPECT_EQ(get("/getsong.php?user=" + std::string(256, 'a')).status, 400);
}

}  // namespace
}  // namespace zorvane::test
