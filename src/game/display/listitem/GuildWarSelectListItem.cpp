/*
 * Lists a guild as a possible war target and declares war on it from the row's button. The id
 * stored by setData is what onSend passes on, so the row has to be filled before the button is
 * used.
 */
#include "game/display/listitem/GuildWarSelectListItem.h"

#include "game/data/model/Guild.h"
#include "game/display/Screen.h"
#include "game/logic/WarLogic.h"

namespace gorvane {

GuildWarSelectListItem::GuildWarSelectListItem(Callback<> sent)
    : Clip("GuildWarSelectListItem"), sent_(std::move(sent)) {
    onTap("btn_send", &GuildWarSelectListItem::onSend);
}

void GuildWarSelectListItem::setData(const std::shared_ptr<Guild>& guild) {
    guild_id_ = guild->id;
    setText("text_short", "[", guild->shortcut, "]");
    setText("text_name", guild->name);
    setText("text_point", guild->rank, "(", Numeric::commaInt(guild->territory), "p)");
    setText("text_master", guild->master_name);
    setText("text_member", guild->member);
    // The player's own guild is the one row that shows mc_send.
    show("mc_send", guild->id == GameData::player.guild_id);
}

void GuildWarSelectListItem::onSend() const {
    WarLogic::doDeclare(guild_id_);
    // Runs as soon as doDeclare returns, and is called unconditionally, so the owner must supply a
    // callable.
    sent_();
}

}  // namespace gorvane
