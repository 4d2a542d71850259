/*
 * Copies a guild's directory entry into the row's text fields.
 */
#include "game/display/listitem/GuildListItem.h"

#include "game/data/model/Guild.h"

namespace gorvane {

void GuildListItem::setData(const Guild& guild) {
    setText("text_shortcut", "[", guild.shortcut, "]");
    setText("text_name", guild.name);
    setText("text_desc", guild.descText());
    setText("text_type", guild.accessText());
    show("mc_private", guild.is_public == 0);
    setText("text_master", guild.master_name);
    setText("text_rank", guild.rank);
    const bool full = guild.member >= guild.max_member;
    // The font tag is why this field goes through setHtml. A guild with 30 of 30 members shows its
    // count in red, one with 29 of 30 in the field's own colour.
    const std::string count = full ? cat("<font color='#a40000'>", guild.member, "</font>") : cat(guild.member);
    setHtml("text_member", count, "/", guild.max_member);
}

}  // namespace gorvane
