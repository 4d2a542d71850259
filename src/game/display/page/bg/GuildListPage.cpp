/*
 * Shows the guild list as a scrolled column of drawn rows. Entry, search and refresh ask
 * GuildLogic for a list, and list_updater brings the result to redraw; a list already held is
 * drawn on entry without a request. The flag `focused` tells a typed keyword from the prompt text.
 */
#include "game/display/page/bg/GuildListPage.h"

#include "game/display/Screen.h"
#include "game/display/Typed.h"
#include "game/display/popup/guild/GuildCreatePopup.h"
#include "game/display/popup/guild/GuildJoinPopup.h"
#include "game/logic/GuildLogic.h"

namespace gorvane {
namespace {

const ClipClass<GuildListPage> GUILD_LIST_PAGE("GuildListPage");

/// The list's view ends this far beneath the tab bar.
constexpr double COVERED_HEIGHT = 30;

void openGuild(int index) {
    PopupControl::open<GuildJoinPopup>(*GuildLogic::guild_list->at(index));
}

}  // namespace

GuildListPage::GuildListPage() : Page("GuildListPage") {
    list_.setScrollData(ScrollObject::over(child("list")));
    list_.setListItemData(0, 0, row_->width(), row_->height(), 1);
    list_.setCallbackData(&openGuild, {}, std::bind_front(&GuildListPage::drawRow, this));
    listen(GuildLogic::list_updater, &GuildListPage::redraw);
    // Touching the field wipes its text, prompt or old keyword alike, and lets search work.
    listen(input("text_input").focus_in, [this] {
        focused = true;
        setText("text_input", "");
    });
    onTap("btn_create", [] { PopupControl::open<GuildCreatePopup>(); });
    onTap("btn_search", &GuildListPage::search);
    onTap("btn_refresh", &GuildListPage::refresh);
}

void GuildListPage::pageIn() {
    GuildLogic::guild_list ? redraw() : GuildLogic::requestGuildList();
}

// guild_list must be filled by now. The scroll goes back to the top because a new result may be
// shorter than the last.
void GuildListPage::redraw() {
    list_.drawList(static_cast<int>(GuildLogic::guild_list->size()));
    list_.scroll->resize(COVERED_HEIGHT);
    list_.scroll->gotoTop();
}

// One row object serves the whole list: it is filled with a guild, drawn into the bitmap, then
// reused, so it can hold no state for a single row.
void GuildListPage::drawRow(int index, BitmapData& bitmap, const Matrix& matrix) {
    row_->setData(*GuildLogic::guild_list->at(index));
    bitmap.draw(*row_, matrix);
}

void GuildListPage::search() {
    // Until the field has been touched it may hold the prompt, which must not be sent as a
    // keyword.
    if (!focused) return;
    const std::string keyword = typedIn(input("text_input"));
    if (keyword.empty()) return tell("UI_TEXT.PAGE_GUILD_LIST.INPUT_KEYWORD");
    GuildLogic::requestGuildSearchList(keyword);
}

void GuildListPage::refresh() {
    GuildLogic::requestGuildList();
    input("text_input").setPrompt(L::g("UI_TEXT.PAGE_GUILD_LIST.SEARCH_BY_NAME"));
    // The prompt is back in the field, so search must wait for a new touch.
    focused = false;
}

}  // namespace gorvane
