/*
 * Plays the guild screens through the Game harness, pressing real buttons and then checking what
 * is displayed, which request went out and what GuildLogic and GameData hold. Two openers fix the
 * starting point, one on the guild page and one on the directory of a player without a guild. The
 * GuildLife tests are long walks in which a step relies on the popups and server state left by the
 * step before, so steps can't be reordered freely. The last two tests skip the walk: one writes
 * grades and login times straight into a member, the other asks GuildForm for its verdict.
 */
#include "game/control/PageControl.h"
#include "game/control/PopupControl.h"
#include "game/data/GameData.h"
#include "game/display/popup/guild/GuildMemberInfoPopup.h"
#include "game/logic/GuildForm.h"
#include "game/logic/GuildLogic.h"
#include "quernkit/localization/L.h"
#include "quernkit/utils/DateTime.h"
#include "support/Game.h"

namespace gorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Leaves the server state as the harness supplies it, so the tests that start here already have a
// guild with members and trades. Use openDirectory for a player without one.
void openGuild(Game& game) {
    game.enter();
    game.run([] { PageControl::load("guild"); });
}

void openDirectory(Game& game) {
    // Patched before enter(), so the player is already without a guild when the game starts; with
    // own_id at 0 the tests can go on to found or join one.
    game.server().patchState(R"({"guilds":{"own_id":0,"grade":0}})");
    game.enter();
    game.run([] { PageControl::load("guild_list"); });
}

/// Checks the message dialog's text and closes it.
void dismiss(Game& game, const std::string& text) {
    ASSERT_TRUE(game.sees("SimplePopup")) << text;
    // The expected text is wrapped in quotes because sees() is given a part's name without them
    // and a displayed text with them.
    EXPECT_TRUE(game.sees(cat('"', text, '"'))) << text;
    game.back();
}

// Confirms a dialog that displays a code and wants it typed back. The code is taken as four
// characters from the first digit between 1 and 9, so a line such as "Type 4821 to go on" yields
// 4821. The line must hold no earlier digit; with no digit at all substr throws.
void typeCodeBack(Game& game) {
    const std::string line = game.textOf("text_desc1");
    game.fill("text_input_chk", line.substr(line.find_first_of("123456789"), 4));
    game.press("PasswordPopup/btn_ok");
}

// Empties the field through the topmost popup first, so the result doesn't depend on what an
// earlier attempt left there. A popup has to be open, and the field has to belong to the last one
// in the list.
void retype(Game& game, const std::string& field, const std::string& text) {
    PopupControl::popups().back()->setText(field, "");
    game.fill(field, text);
}

TEST(GuildLife, FoundedEditedAndDisbanded) {
    Game game;
    openDirectory(game);
    game.look("guild_list");
    game.press("btn_create");
    game.look("guild_create");
    // Pressed with the fields still empty: the missing name is reported and the create popup stays
    // open under the message, so the fills below go into the same form.
    game.press("GuildCreatePopup/btn_ok");
    dismiss(game, L::g("UI_TEXT.POPUP_GUILD_CREATE.WARNING_NAME_NULL"));
    // The blanks around the name are there to be trimmed, as the page title checked below has
    // none.
    game.fill("GuildCreatePopup/text_name", " Myrmidon ");
    game.fill("GuildCreatePopup/text_shortcut", "MYR");
    game.press("GuildCreatePopup/btn_ok");
    EXPECT_EQ(game.sent("guild/doGuildCreate").param("password"), "");
    EXPECT_EQ(game.sent("guild/doGuildCreate").param("desc"), "");
    EXPECT_EQ(game.textOf("GuildPage/text_name"), "[MYR] Myrmidon");
    EXPECT_EQ(GameData::guild_rank, 8) << "behind the seven guilds of more territory, on the ranking's own line";

    game.press("btn_menu");
    EXPECT_EQ(game.textOf("text_desc"), L::g("UI_TEXT.POPUP_GUILD_MENU.NO_GUILD_DESC"));
    // A guild founded without a password is open, and invitations are for private guilds, so this
    // press only yields a message. The same button is pressed again once a password is set.
    game.press("btn_send_pass");
    dismiss(game, L::g("UI_TEXT.POPUP_GUILD_INVITE.PRIVATE_ONLY_INVITE"));
    game.press("btn_modify");
    // Three characters are refused and four are accepted; the refusal keeps the popup open with
    // the description already typed.
    game.fill("text_password", "abc");
    game.fill("GuildModifyPopup/text_desc", "Ants, once.");
    game.press("GuildModifyPopup/btn_ok");
    dismiss(game, L::g("UI_TEXT.POPUP_GUILD_MODIFY.INVALID_PASSWORD"));
    retype(game, "text_password", "abcd");
    game.look("guild_modify");
    game.press("GuildModifyPopup/btn_ok");
    EXPECT_EQ(game.sent("guild/doGuildMod").param("notice"), "");
    EXPECT_EQ(game.textOf("text_desc"), "Ants, once.");
    EXPECT_TRUE(game.sees("icon_private"));

    // The password has made the guild private, so the button now opens the dialog that asks whom
    // to invite.
    game.press("btn_send_pass");
    game.fill("text_input_chk", "Solon");
    game.look("guild_invite");
    game.press("PasswordPopup/btn_ok");
    dismiss(game, "Solon");

    game.press("btn_break");
    game.look("guild_disband");
    // Confirmed without typing the code, which must send nothing. One back() then returns to the
    // code dialog, where typeCodeBack completes the disbanding.
    game.press("PasswordPopup/btn_ok");
    EXPECT_EQ(game.countSent("guild/doGuildBreak"), 0);
    game.back();
    typeCodeBack(game);
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_TRUE(game.sees("GuildListPage"));
    // The directory is shown at the start and again after the disbanding, yet the count covers the
    // whole test and stays at one request.
    EXPECT_EQ(game.countSent("guild/GuildList"), 1);
}

TEST(GuildLife, SearchedJoinedLeftAndJoinedAgainAfterHalfAnHour) {
    Game game;
    openDirectory(game);
    // Searches and taps the place where the found guild is listed, which opens its join popup. The
    // coordinates are fixed, so the keyword has to bring the wanted guild to that spot.
    const auto search = [&](const char* keyword) {
        game.fill("text_input", keyword);
        game.press("btn_search");
        game.tap({360, 500});
    };
    game.press("btn_search");
    EXPECT_THAT(game.popups(), IsEmpty());
    search("delphi");
    game.look("guild_join_closed");
    // No password is typed, and the request still goes out: it is the server's answer that refuses
    // it. This attempt counts as the first of the joins tallied below.
    game.press("GuildJoinPopup/btn_ok");
    EXPECT_EQ(game.sent("guild/doGuildJoin").param("password"), "");
    dismiss(game, L::g("UI_TEXT.CONST_MESSAGE.invalid_password"));
    game.tap({360, 500});
    game.fill("text_password", "7777");
    game.press("GuildJoinPopup/btn_ok");
    EXPECT_EQ(game.textOf("GuildPage/text_name"), "[DEL] Delphi");

    game.press("btn_menu");
    game.look("guild_menu_newcomer");
    for (const char* part : {"btn_break", "btn_modify", "btn_send_pass"}) EXPECT_FALSE(game.sees(part)) << part;
    game.press("btn_sec");
    typeCodeBack(game);

    // Two joins were sent above, the refused one and the accepted one. With 1790 seconds since
    // leaving, the press sends nothing and the count stays at 2; at 1800, exactly half an hour, it
    // rises to 3. The ten seconds of distance keep the first case below the limit while the search
    // and the press run.
    for (const auto& [seconds_ago, joins] : {std::pair{1790, 2}, {1800, 3}}) {
        game.server().patchState(cat(R"({"guilds":{"left_at":)", DateTime::getTimeSec() - seconds_ago, "}}"));
        search("amazons");
        game.look("guild_join_open");
        game.press("GuildJoinPopup/btn_ok");
        EXPECT_EQ(game.countSent("guild/doGuildJoin"), joins);
        game.run([] { PopupControl::removePopup(); });
    }
    EXPECT_EQ(game.textOf("GuildPage/text_name"), "[AMZ] Amazons");
}

TEST(GuildLife, TradesPayAndTheirPointsComeBack) {
    Game game;
    openGuild(game);
    // With all five points in hand the clock stands at 00:00. Spending one below starts it, and
    // the test ends by waiting until the point has come back.
    EXPECT_EQ(game.textOf("text_trade"), "5/5 (00:00)");
    EXPECT_TRUE(game.sees("row1/mc_req") && game.sees("row1/mc_ack"));
    EXPECT_EQ(game.textOf("row1/text_rank"), cat(GameData::player_rank, " overall"));
    const int gold = GameData::player.gold;
    game.press("row2/btn_req");
    game.frames(4);
    game.look("guild_home");
    EXPECT_EQ(game.sent("guild/doGuildReqTrade").param("recv_player_id"), "119");
    EXPECT_TRUE(game.sees(cat('"', GameData::player.gold - gold, '"')));
    EXPECT_TRUE(game.sees("row2/mc_wait"));
    EXPECT_THAT(game.textOf("text_trade"), testing::StartsWith("4/5 (0"));

    // Filling the storage directly blocks the next request before it is sent, so the count of
    // doGuildReqTrade stays at 1. Acknowledging a member's trade is still possible with full
    // storage.
    GameData::player.gold = GameData::player.max_gold;
    game.press("row3/btn_req");
    dismiss(game, "Your storage is full!");
    game.press("row3/btn_ack");
    EXPECT_EQ(game.countSent("guild/doGuildReqTrade"), 1);
    EXPECT_EQ(game.sent("guild/doGuildAckTrade").param("send_player_id"), "122");
    EXPECT_TRUE(game.sees("row3/mc_ack"));
    game.expect("\"5/5 (00:00)\"", 130);
}

TEST(GuildLife, TheMasterPromotesDemotesExpelsAndHandsOver) {
    Game game;
    openGuild(game);
    game.press("btn_menu");
    game.look("guild_menu");
    game.back();
    game.press("row1/btn_info");
    game.look("guild_own_card");
    EXPECT_FALSE(game.sees("mc_auth") || game.sees("btn_auth"));
    game.back();

    game.press("row4/btn_info");
    game.look("guild_member_card");
    // Remembered now because the member is gone after the expulsion, when the name is needed to
    // show that row 4 belongs to somebody else.
    const std::string name = GuildLogic::findMember(120)->player_name;
    game.press("btn_upgrade");
    game.press("OkCancelPopup/btn_ok");
    dismiss(game, L::g("UI_TEXT.POPUP_GUILD_AUTH.UPGRADE_DONE", name));
    // The promotion has to come first: a master is offered the demotion for a member of grade 2,
    // but not for one of grade 3 or 4.
    game.press("btn_downgrade");
    game.press("OkCancelPopup/btn_ok");
    dismiss(game, L::g("UI_TEXT.POPUP_GUILD_AUTH.DEGRADE_DONE", name));
    game.press("btn_sec");
    game.press("OkCancelPopup/btn_ok");
    // Expelling closes the member's card along with the question and leaves the message alone on
    // screen, whereas handing over below keeps the card open beneath it.
    EXPECT_THAT(game.popups(), ElementsAre("SimplePopup"));
    game.back();
    EXPECT_NE(game.textOf("row4/text_name"), name);

    game.press("row2/btn_info");
    game.press("btn_auth");
    typeCodeBack(game);
    EXPECT_THAT(game.popups(), ElementsAre("GuildMemberInfoPopup", "SimplePopup"));
    game.back();
    // The player is no longer the master, so the card displays the mc_ pictures in place of the
    // buttons for handing over and expelling.
    EXPECT_TRUE(game.sees("mc_auth") && game.sees("mc_sec"));
}

TEST(GuildMemberCard, OffersWhatTheTwoGradesAllowAndWordsTheLastLogin) {
    Game game;
    openGuild(game);
    const auto member = GuildLogic::findMember(120);
    // Replaces the card with a new one inside a single loop event, so that the grades or login
    // time written just before are the ones it displays.
    const auto reopen = [&] {
        Loop::runEvent([&] {
            PopupControl::removePopup();
            PopupControl::open<GuildMemberInfoPopup>(member);
        });
    };
    // One pair of grades with the actions expected on the card. The names in offered must keep the
    // order of the loop below, since they are compared as one joined string.
    struct Rights {
        int viewer, member;
        std::string offered;
    };
    // Grade 1 may act on everyone listed below it, and is offered a demotion only for grade 2.
    // Grade 2 may promote and expel grades 3 and 4 but can't hand over, and the rows for viewers
    // 3, 4 and 0 offer nothing.
    for (const Rights& row : std::vector<Rights>{{1, 2, "auth downgrade sec"},
                                                 {1, 3, "auth upgrade sec"},
                                                 {1, 4, "auth upgrade sec"},
                                                 {2, 1, ""},
                                                 {2, 2, ""},
                                                 {2, 3, "upgrade sec"},
                                                 {2, 4, "upgrade sec"},
                                                 {3, 4, ""},
                                                 {4, 3, ""},
                                                 {0, 3, ""}}) {
        GuildLogic::playerGuild.grade = row.viewer;
        member->grade = row.member;
        reopen();
        std::vector<std::string> offered;
        for (const char* action : {"auth", "upgrade", "downgrade", "sec"}) {
            if (game.sees(cat("btn_", action))) offered.emplace_back(action);
            // Exactly one of the pair is visible for an action: the button when it is allowed,
            // otherwise its mc_ picture.
            EXPECT_NE(game.sees(cat("btn_", action)), game.sees(cat("mc_", action)));
        }
        EXPECT_EQ(join(offered, " "), row.offered) << row.viewer << " over " << row.member;
    }

    // Pairs on both sides of each change of unit, with fractions cut off: 86399 seconds are 23
    // full hours, 86400 are one day, 2591999 are 29 full days and 2592000, thirty days, read as a
    // month. The leading blank keeps " 1 h" from matching a longer number such as 11 h.
    for (const auto& [seconds, text] : {std::pair{3599, "within the hour"},
                                        {3600, " 1 h"},
                                        {86399, " 23 h"},
                                        {86400, " 1 d"},
                                        {2591999, " 29 d"},
                                        {2592000, "a month"}}) {
        member->setData(Xml::parse(cat("<m><login_before>", seconds, "</login_before></m>")));
        reopen();
        EXPECT_THAT(game.textOf("text_msg"), HasSubstr(text));
    }
}

TEST(GuildForm, TheFirstBrokenRuleRefuses) {
    const Game game;
    const auto letters = [](int count) { return std::string(count, 'a'); };
    // Several rows break more than one rule to pin the order of the checks: name, shortcut,
    // password, then the fourth and fifth field. A password of five characters therefore wins over
    // a fifth field of 201. The last row sits on the limits and passes: eight Korean syllables
    // show that characters and not bytes are counted, 40 and 200 are the longest texts, and GM is
    // allowed in the fifth field though not in a name or shortcut.
    const std::pair<GuildForm, std::string> cases[] = {
        {{"abc", ""}, "CREATE.WARNING_NAME"},
        {{letters(9), "ab"}, "CREATE.WARNING_NAME"},
        {{"The GM", "ab"}, "CREATE.INVALID_NAME"},
        {{"abcd", ""}, "CREATE.WARNING_SHORTCUT_NULL"},
        {{"abcd", "a"}, "CREATE.WARNING_SHORTCUT"},
        {{"abcd", "🔥🔥"}, "CREATE.WARNING_SHORTCUT"},
        {{"abcd", "GM"}, "CREATE.INVALID_SHORTCUT"},
        {{"abcd", "ab", "12345", "", letters(201)}, "MODIFY.INVALID_PASSWORD"},
        {{"abcd", "ab", "", letters(41), letters(201)}, "MODIFY.MESSAGE_OVER"},
        {{"abcd", "ab", "", "bastard"}, "MODIFY.INVALID_MESSAGE"},
        {{"abcd", "ab", "", "", letters(201)}, "MODIFY.NOTICE_OVER"},
        {{"abcd", "ab", "", "", "bastard"}, "MODIFY.INVALID_INTRODUCE"},
        {{"달빛원정대여덟자", "달빛팀", "ab12", letters(40), letters(198) + "GM"}, ""},
    };
    // An accepted form returns no key, so value_or supplies the bare prefix, which equals the
    // prefix plus the empty refusal of the last row.
    for (const auto& [form, refusal] : cases)
        EXPECT_EQ(form.creationRefusal().value_or("UI_TEXT.POPUP_GUILD_"), "UI_TEXT.POPUP_GUILD_" + refusal);
}

}  // namespace
}  // namespace gorvane
