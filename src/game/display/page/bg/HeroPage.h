#pragma once

#include "game/display/Page.h"
#include "game/display/object/HeroList.h"

namespace gorvane {

/// The roster of all owned heroes, from which several at a time can be extracted.
class HeroPage : public Page {
public:
    HeroPage();

    void pageIn() override;
    void pageOut() override;

private:
    enum class Mode { basic = 1, extraction };

    void redraw();
    void showHeroes();
    void setMode(Mode mode);
    void tapHero(const HeroPtr& hero);
    void extract();

    Mode bar_status = Mode::basic;
    /// In the order picked.
    std::vector<HeroPtr> sell_list;
    HeroList rows_{child("list"), {this, &HeroPage::tapHero}};
    const Color count_color_ = text("text_cnt").style().color;
};

}  // namespace gorvane
