// updatesong.php over real HTTP: storing, replacing, and every way a request is refused.

#include <string>
#include <vector>

#include "server_fixture.h"

namespace zorvane::test {
namespace {

using UpdateSong = ServerTest;

TEST_F(UpdateSong, StoresTheSongAndTheLatestOneWins) {
  const Answer first = update_song("alice", "Daft Punk - One More Time");
  EXPECT_EQ(first.status, 200);
  EXPECT_EQ(first.body, "OK\n");
  EXPECT_EQ(element_html(song_page("alice").body, "song"), "Daft Punk - One More Time");

  ASSERT_EQ(update_song("alice", "Air - La femme d'argent").status, 200);
  // The song page shows the title HTML-escaped, so the apostrophe in the second title comes back
  // as &#39;.
  EXPECT_EQ(element_html(song_page("alice").body, "song"), "Air - La femme d&#39;argent");
  // The second update replaces alice's song instead of adding a user, so the count stays at 1.
  EXPECT_EQ(stored_users(), 1);
}

TEST_F(UpdateSong, AcceptsNamesOfExactly255Bytes) {
  // 255 bytes is the longest value accepted for either name; the refusal test below turns away
  // 256.
  const std::string user(255, 'u');
  const std::string song(255, '\xE9');  // each é is one windows-1252 byte, three escaped chars
  ASSERT_EQ(update_song(user, song).status, 200);
  std::string song_utf8;
  // The page shows the stored windows-1252 bytes as UTF-8, so each é byte comes back as the two
  // bytes C3 A9: 255 input bytes show as 510.
  for (int i = 0; i < 255; ++i) song_utf8 += "\xC3\xA9";
  EXPECT_EQ(element_html(song_page(user).body, "song"), song_utf8);
}

struct Refusal {
  const char* what;
  std::string target;
  std::string body_says;
};

TEST_F(UpdateSong, RefusesBadRequestsAndStoresNothing) {
  const std::string too_long(256, 'x');
  // 256 escapes of %41 make a 768-character value that decodes to 256 bytes, so the length limit
  // must be checked after decoding, not on the raw text.
  const std::string too_long_escaped = [] {
    std::string s;
    for (int i = 0; i < 256; ++i) s += "%41";
    return s;
  }();
  const std::vector<Refusal> refusals = {
      {"no user", "/updatesong.php?song=x", "refused user: missing"},
      {"empty user", "/updatesong.php?user=&song=x", "refused user: empty"},
      {"no song", "/updatesong.php?user=bob", "refused song: missing"},
      {"long user", "/updatesong.php?user=" + too_long + "&song=x", "refused user: 256 bytes"},
      {"long song", "/updatesong.php?user=bob&song=" + too_long, "refused song: 256 bytes"},
      {"long once decoded", "/updatesong.php?user=bob&song=" + too_long_escaped,
       "refused song: 256 bytes"},
      {"lone %", "/updatesong.php?user=bob&song=a%", "malformed escape"},
      {"one hex digit", "/updatesong.php?user=bob&song=a%4", "malformed escape"},
      {"not hex", "/updatesong.php?user=bob&song=%G1", "malformed escape"},
      {"second not hex", "/updatesong.php?user=bob&song=%4G", "malformed escape"},
      {"escaped %", "/updatesong.php?user=bob&song=%%41", "malformed escape"},
      {"bad escape in user", "/updatesong.php?user=b%Zb&song=x", "malformed escape"},
      {"bad escape in a name", "/updatesong.php?us%er=bob&song=x", "malformed escape"},
      {"NUL byte", "/updatesong.php?user=bob&song=a%00b", "refused song: contains a NUL"},
  };
  // Each target is a request of its own; only a fragment of the body is matched, so the full
  // message may say more.
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    const Answer answer = get(refusal.target);
    EXPECT_EQ(answer.status, 400);
    EXPECT_NE(answer.body.find(refusal.body_says), std::string::npos) << answer.body;
  }
  // No refused request left anything behind: no user was stored, and bob has no page.
  EXPECT_EQ(stored_users(), 0);
  EXPECT_EQ(song_page("bob").status, 404);
}

TEST_F(UpdateSong, KeepsTheStoredSongWhenAnUpdateIsRefused) {
  ASSERT_EQ(update_song("carol", "First").status, 200);
  // "%on" is no hex escape, so the whole update is refused and carol's earlier song stays.
  ASSERT_EQ(get("/updatesong.php?user=carol&song=Sec%ond").status, 400);
  EXPECT_EQ(element_html(song_page("carol").body, "song"), "First");
}

}  // namespace
}  // namespace zorvane::test
