/*
 * Plays the movie and takes the player's name. onInput() trims and checks the entry, asks for
 * confirmation, then keeps the name in TempData::player_name for GodSelectSePage and sends it to
 * be checked.
 */
#include "game/display/page/pop/IntroPage.h"

#include "game/data/define/ConstString.h"
#include "game/display/Screen.h"
#include "game/logic/GameServer.h"

namespace gorvane {
namespace {

// The notice, the field and the check in onInput() share this limit, so they can't disagree.
int longestName() {
    return L::l == "en" ? 8 : 6;
}

}  // namespace

const ClipClass<IntroPage> INTRO_PAGE("IntroPage");

IntroPage::IntroPage() : Page("IntroPage") {
    setText("text_name_notice", L::g("UI_TEXT.POP_INTRO.ENTER_NAME_NOTICE", longestName()));
    // The field takes no more than the rule allows, so that a name is not refused only once it is sent.
    input("text_input").max_length = longestName();
    onTap("btn_input", &IntroPage::onInput);
}

void IntroPage::pageIn() {
    movie_.play();
}

void IntroPage::openGodSelect() {
    leaveFor("god_select");
}

void IntroPage::onInput() {
    const std::string typed = StringUtil::trim(input("text_input").entered());
    // Tested after trimming, so a name of spaces alone is refused too.
    if (typed.empty()) return tell("UI_TEXT.POP_INTRO.WRONG_NAME");
    if (ConstString::restrict_word().matches(typed) || ConstString::restrict_nick().matches(typed)) {
        return tell("UI_TEXT.POP_INTRO.INVALID_NAME");
    }
    // Counts UTF-16 units: a character outside the basic plane takes two.
    if (utf16Length(typed) > longestName()) return tell("UI_TEXT.POP_INTRO.NAME_UNTER_SIX", longestName());

    ask(cat("[", typed, "]", L::g("UI_TEXT.POP_INTRO.NAME_CONFIRM")), [typed] {
        TempData::player_name = typed;
        GameServer::chkUserName(typed);
    });
}

}  // namespace gorvane
