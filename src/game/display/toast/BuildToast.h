/*
 * Declares a single toast for three kinds of news, where the record's type picks the overload and
 * the mode settles the form within it.
 */
#pragma once

#include "game/data/Records.h"
#include "game/display/toast/Toast.h"

namespace gorvane {

/// Announces an upgrade, a research or a deployment.
class BuildToast : public Toast {
public:
    // Modes 1 and 2 go with a building, 3 and 4 with a research, 5 and 6 with a hero.
    static constexpr int NEW_UPGRADE = 1;
    static constexpr int BUILD_LEVEL_UP = 2;
    static constexpr int RESEARCH_LEVEL_UP = 3;
    static constexpr int NEW_RESEARCH = 4;
    static constexpr int HERO_DEPLOYED = 5;
    static constexpr int SUPPORT_CHOSEN = 6;

    BuildToast();

    void setData(int mode, const BuildBase& building);
    void setData(int mode, const ResearchBase& research);
    void setData(int mode, const Hero& hero);

private:
    void showPicture(std::string_view picture, int frame);
    void announceLevelUp(const std::string& subject, int level);
};

}  // namespace gorvane
