/*
 * Fills a form with the guild's current texts and, once the form's check passes, sends back the
 * password, notice and description.
 */
#include "game/display/popup/guild/GuildModifyPopup.h"

#include "game/display/Screen.h"
#include "game/display/Typed.h"
#include "game/logic/GuildForm.h"
#include "game/logic/GuildLogic.h"

namespace gorvane {

GuildModifyPopup::GuildModifyPopup(const Guild& guild) : Popup("GuildModifyPopup") {
    setText("text_name", guild.name);
    setText("text_shortcut", guild.shortcut);
    // An empty notice or description leaves the field as the clip has it instead of overwriting
    // it.
    if (!guild.notice.empty()) setText("text_notice", guild.notice);
    if (!guild.desc.empty()) setText("text_desc", guild.desc);
    onTap("btn_ok", &GuildModifyPopup::confirm);
    onTap("btn_cancel", &GuildModifyPopup::closePopup);
}

void GuildModifyPopup::confirm() {
    // Name and shortcut stay out of the form because the edit request does not carry them.
    const GuildForm form{.password = typedIn(input("text_password")),
                         .notice = typedIn(input("text_notice")),
                         .desc = typedIn(input("text_desc"))};
    if (const auto refusal = form.editRefusal()) return tell(*refusal);
    GuildLogic::modify(form.password, form.notice, form.desc);
    closePopup();
}

}  // namespace gorvane
