/*
 * Plants one awkward name in the server's answers and then visits the screens that display it,
 * expecting it to appear character for character. plantName rewrites the answers on their way to
 * the game, and the two expect helpers look at named fields or at a whole screen. The planting
 * comes before enter() in each test, so data fetched on the way in carries the name as well.
 */
#include <regex>

#include "game/control/PageControl.h"
#include "game/control/PopupControl.h"
#include "game/logic/GuildLogic.h"
#include "game/logic/RankingLogic.h"
#include "support/Game.h"

namespace gorvane {
namespace {

using testing::HasSubstr;

// Combines what different layers could swallow: an opening tag, a dollar group as used in
// replacement patterns, a bare ampersand and a character that takes four bytes in UTF-8.
const std::string NAME = "<b>$2&🔥";

/// Those elements of those pages' answers hold the name.
void plantName(Game& game, const std::vector<std::string>& pages, const std::string& elements) {
    // Matches an element's opening tag, its text and the "<" that follows. An element without text
    // is left alone, because at least one character is required.
    const std::regex element("<(" + elements + ")>[^<]+<");
    for (const std::string& page : pages) {
        // The pattern is captured by value because the handler runs when an answer is sent, long
        // after this function has returned.
        game.server().intercept(page, [element](standin::Reply& reply) {
            // $1 restores the element's name and $$ stands for a single dollar, so
            // <name>Solon</name> turns into <name>&lt;b&gt;$2&amp;🔥</name>. The name is written in
            // its escaped form to keep the answer valid XML.
            reply.body = std::regex_replace(reply.body, element, "<$1>&lt;b&gt;$$2&amp;🔥<");
        });
    }
}

void expectNameIn(Game& game, const std::vector<std::string>& fields) {
    for (const std::string& field : fields) EXPECT_THAT(game.textOf(field), HasSubstr(NAME)) << field;
}

// For screens where the exact field doesn't matter: joins the texts of everything whose path
// contains the given part and searches the whole. If nothing on screen matches, the text is empty
// and the check fails.
void expectNameOn(const std::string& screen) {
    std::string texts;
    for (const Sight& sight : Sight::all()) {
        if (sight.path.find(screen) != std::string::npos) texts += sight.text + '\n';
    }
    EXPECT_THAT(texts, HasSubstr(NAME)) << screen;
}

TEST(HostileName, IsShownLiterallyInTheGuild) {
    Game game;
    plantName(game,
              {"guild/GuildData", "guild/GuildList", "guild/doGuildUpgrade", "guild/doGuildExile", "guild/doInvite"},
              "name|shortcut|desc|notice|master_name|player_name|user_name");
    game.enter();
    game.run([] { PageControl::load("guild"); });
    expectNameIn(game, {"row2/text_name"});
    EXPECT_TRUE(game.sees(cat("\"[", NAME, "] ", NAME, '"')));

    game.press("row4/btn_info");
    EXPECT_THAT(game.textOf("GuildMemberInfoPopup/text_name"), testing::EndsWith(cat("[", NAME, "] ", NAME)));
    game.press("btn_auth");
    expectNameIn(game, {"text_desc3"});
    game.back();
    // Expelling comes last because it takes away the member whose card offers both buttons.
    for (const char* action : {"btn_upgrade", "btn_sec"}) {
        game.press(action);
        expectNameOn("OkCancelPopup");
        game.press("OkCancelPopup/btn_ok");
        expectNameOn("SimplePopup");
        game.back();
    }

    game.press("btn_menu");
    expectNameIn(game, {"text_master", "text_desc"});
    game.press("btn_break");
    expectNameIn(game, {"text_desc3"});
    game.back();
    game.press("btn_modify");
    expectNameIn(game, {"text_shortcut", "text_notice", "GuildModifyPopup/text_name", "GuildModifyPopup/text_desc"});
    // The name asked for is plain, so the awkward one in the message can only come from the
    // planted answer to guild/doInvite.
    game.run([] { GuildLogic::guildInvite("Solon"); });
    expectNameOn("SimplePopup");

    game.run([] {
        PopupControl::removePopup();
        PageControl::load("guild_list");
    });
    expectNameOn("GuildListPage");
    game.tap({360, 500});
    expectNameIn(game, {"GuildJoinPopup/text_name", "GuildJoinPopup/text_master", "GuildJoinPopup/text_desc"});
}

TEST(HostileName, IsShownLiterallyInChatAndMail) {
    Game game;
    plantName(game, {"chat"}, "name|msg|notice");
    plantName(game, {"mail/MailList", "mail/MailDetail"}, "sender|title|summary|detail");
    game.enter();
    expectNameIn(game, {"FramePage/text_chat"});
    game.run([] { PageControl::load("mail"); });
    // Sender and summary were both replaced, hence the name twice: once behind the "From" prefix
    // and once on the line of its own.
    EXPECT_EQ(game.textOf("row1/text_summary"), cat("From : ", NAME, "\n", NAME));
    game.press("MailPage/row1");
    EXPECT_EQ(game.textOf("text_detail"), cat("From : ", NAME, "\n\n", NAME));
    expectNameIn(game, {"row1/text_title", "MailPopup/text_title"});
    game.back();

    game.run([] { PageControl::load("chat"); });
    game.frames(24);
    expectNameIn(game, {"text_notice"});
    EXPECT_THAT(game.textOf("ChatPage/text_chat"), HasSubstr(cat(NAME, " : ", NAME, " (")));
}

TEST(HostileName, IsShownLiterallyOnTheWayThroughABattle) {
    Game game;
    // The first literal ends with the quote that opens the JSON string and the last begins with
    // the one that closes it. NAME goes in unescaped, which works because it has neither a quote
    // nor a backslash. The player's own name is set here, while those of rivals and members come
    // from the planted answers.
    game.server().patchState(cat(R"({"player":{"name":")", NAME, R"("}})"));
    plantName(game, {"battle/BattleList", "guild/GuildData"}, "name|guild_name|player_name");
    game.enter();
    expectNameOn("FramePage");
    game.run([] { PageControl::load("battle_map"); });
    game.frames(22);
    expectNameOn("item4");
    game.press("targets/item4");
    game.frames(19);
    expectNameIn(game, {"player_info/text_name", "text_oppo_name"});
    game.press("mc_btn_battle");
    game.expect("SupportPopup");
    expectNameIn(game, {"SupportPopup/row1/text_name"});
    game.press("SupportPopup/btn_ok");
    game.frames(72);
    expectNameIn(game, {"name1"});
    game.expect("ResultPage", 120);
    game.frames(6);
    expectNameIn(game, {"ResultPage/text_name"});
}

TEST(HostileName, IsShownLiterallyInTheRankings) {
    Game game;
    // Each tab of the popup has its own request, so both are planted and the popup is searched
    // again after switching to the guilds.
    plantName(game, {"player/RankList", "guild/RankingList"}, "name");
    game.enter();
    game.run(&RankingLogic::requestRankingPopup);
    expectNameOn("RankingPopup");
    game.press("RankingPopup/btn_guild");
    expectNameOn("RankingPopup");
}

}  // namespace
}  // namespace gorvane
