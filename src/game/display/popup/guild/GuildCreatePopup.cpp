/*
 * Collects the four typed fields into a form and sends the request to create a guild only when the
 * form's check passes.
 */
#include "game/display/popup/guild/GuildCreatePopup.h"

#include "game/display/Screen.h"
#include "game/display/Typed.h"
#include "game/logic/GuildForm.h"
#include "game/logic/GuildLogic.h"

namespace gorvane {

GuildCreatePopup::GuildCreatePopup() : Popup("GuildCreatePopup") {
    fix_x = 19;
    fix_y = 5;
    onTap("btn_ok", &GuildCreatePopup::confirm);
    onTap("btn_cancel", &GuildCreatePopup::closePopup);
}

void GuildCreatePopup::confirm() {
    const GuildForm form{.name = typedIn(input("text_name")),
                         .shortcut = typedIn(input("text_shortcut")),
                         .password = typedIn(input("text_password")),
                         .desc = typedIn(input("text_desc"))};
    // A refusal carries the message to show. Returning here keeps the popup open, so the player
    // can correct the fields.
    if (const auto refusal = form.creationRefusal()) return tell(*refusal);
    GuildLogic::create(form.name, form.shortcut, form.password, form.desc);
    closePopup();
}

}  // namespace gorvane
