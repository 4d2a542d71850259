#include "game/display/page/sub/ResearchPage.h"

#include "game/data/base/ResearchBase.h"
#include "game/display/Screen.h"
#include "game/display/listitem/ResearchListItem.h"
#include "game/display/object/BuildingHeader.h"
#include "game/display/page/bg/TownPage.h"

namespace gorvane {
namespace {

const ClipClass<ResearchPage> RESEARCH_PAGE("ResearchPage");

constexpr int ROWS = 12;

struct God {
    int number;
    const char* badge;
    const char* name_key;
};

constexpr God GODS[] = {
    {1, "mc_zgrade", "UI_TEXT.COMMON.GOD_ZEUS"},
    {2, "mc_pgrade", "UI_TEXT.COMMON.GOD_POSSEIDON"},
    {3, "mc_hgrade", "UI_TEXT.COMMON.GOD_HADES"},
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
    for (const God& god : GODS) {
        const bool own = god.number == GameData::player.god;
        setFrame(cat("mc_bg", god.number), own ? 2 : 1);
        if (own)
            setHtml("text_header1", L::g("UI_TEXT.RESEARCH.HEADER1", L::g(god.name_key), ResearchBase::godBonus()));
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
    for (const God& god : GODS) {
        show(god.badge, god.number == GameData::player.god);
        setFrame(god.badge, ResearchBase::godBonus());
    }
}

}  // namespace gorvane
