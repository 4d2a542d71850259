/*
 * Shows the research rows and marks the player's own god. The backgrounds and the first header are
 * set in pageIn() alone, while the rows and badges are redrawn by update() whenever the player or
 * the remaining research time changes.
 */
#include "game/display/page/sub/ResearchPage.h"

#include "game/data/base/ResearchBase.h"
#include "game/data/define/God.h"
#include "game/display/Screen.h"
#include "game/display/listitem/ResearchListItem.h"
#include "game/display/object/BuildingHeader.h"
#include "game/display/page/bg/TownPage.h"

namespace gorvane {
namespace {

const ClipClass<ResearchPage> RESEARCH_PAGE("ResearchPage");

// Ids run from 1 to this number and name both the clip and the record: 12 is "research12".
constexpr int ROWS = 12;

struct Patron {
    int number;
    const char* badge;
};

constexpr Patron PATRONS[] = {
    {God::ZEUS, "mc_zgrade"},
    {God::POSEIDON, "mc_pgrade"},
    {God::HADES, "mc_hgrade"},
};

}  // namespace

ResearchPage::ResearchPage() : Page("ResearchPage") {
    onTap("btn_close", &ResearchPage::onBackButton);
    setHtml("text_header2", L::g("UI_TEXT.RESEARCH.HEADER2"));
    listenOnStage(GameData::player, &ResearchPage::update);
    listenOnStage(GameData::player.research_remain, &ResearchPage::update);
}

void ResearchPage::pageIn() {
    update();
    // For a player of Poseidon (2), "mc_bg2" goes to frame 2 and the others to frame 1. If no god
    // matches, all stay at frame 1 and the header is not written.
    for (const Patron& god : PATRONS) {
        const bool own = god.number == GameData::player.god;
        setFrame(cat("mc_bg", god.number), own ? 2 : 1);
        if (own) {
            setHtml("text_header1",
                    L::g("UI_TEXT.RESEARCH.HEADER1", L::g(God::nameKey(god.number)), ResearchBase::godBonus()));
        }
    }
}

void ResearchPage::onBackButton() {
    PageControl::unload(*this);
    PageControl::call("town", &TownPage::playResearchMovie);
    PageControl::load("town");
}

void ResearchPage::update() {
    BuildingHeader::show(*this, "연구소");
    GameData::player.chkDeployUnit();
    for (int id = 1; id <= ROWS; ++id) {
        auto& row = child<ResearchListItem>(cat("research", id));
        row.setData(GameData::getResearch(id));
        row.update();
    }
    for (const Patron& god : PATRONS) {
        show(god.badge, god.number == GameData::player.god);
        // Set on all three badges, though only that of the player's god is shown.
        setFrame(god.badge, ResearchBase::godBonus());
    }
}

}  // namespace gorvane
