/*
 * Fills one ranking row from a player or from a guild. Both setters send the shared columns
 * through showLine and then write the level and guild fields themselves. A guild row blanks the
 * level and shows its shortcut as the tag.
 */
#include "game/display/listitem/RankingListItem.h"

#include "game/data/BattlePlayer.h"
#include "game/data/model/Guild.h"
#include "quernkit/localization/L.h"
#include "quernkit/utils/Numeric.h"

namespace gorvane {

void RankingListItem::setData(const BattlePlayer& player) {
    showLine(PLAYERS, player.rank, player.name, player.territory);
    setText("text_level", player.level);
    showGuildTag(text("text_guild"), player.guild_name);
}

void RankingListItem::setDataGuild(const Guild& guild) {
    showLine(GUILDS, guild.rank, guild.name, guild.territory);
    setText("text_level", "");
    setText("text_guild", "[", guild.shortcut, "]");
}

void RankingListItem::showGuildTag(TextField& field, const std::string& tag) {
    if (!tag.empty()) return field.setText(cat("[", tag, "]"));
    field.setHtml(cat("<font color='#746e59'>[", L::g("UI_TEXT.PAGE_RANKING.TEXT_NO_GUILD"), "]</font>"));
}

void RankingListItem::showLine(Form form, int rank, const std::string& entry_name, int score) {
    // Rank 3 still hides the ground and the number; rank 4 is the first to show both.
    const bool on_podium = rank <= 3;
    show("bg", !on_podium);
    setFrame("bg", form);
    // Both columns sit 40 further left on a guild row, whose level field is empty.
    child("text_guild").x = form == PLAYERS ? 242 : 202;
    child("text_name").x = form == PLAYERS ? 328 : 288;
    setText("text_rank", on_podium ? "" : toText(rank));
    setText("text_name", entry_name);
    setText("text_data2", Numeric::commaInt(score));
}

}  // namespace gorvane
