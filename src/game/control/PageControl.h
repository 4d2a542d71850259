#pragma once

#include <string_view>
#include <utility>

#include "game/display/Page.h"

namespace gorvane {

/// The only way that pages come and go: one page a level, each made once and kept until it is destroyed.
class PageControl {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static constexpr int LEVEL_BG = 1;
    static constexpr int LEVEL_SUB = 2;
    static constexpr int LEVEL_TOP = 3;
    static constexpr int LEVEL_POP = 4;
    static constexpr int LEVEL_POP_ADD = 5;
    static constexpr int MAX_LEVEL = 5;

    static void init(Container& layer);

    /// A key without a row or a class loads nothing.
    static void load(std::string_view key);
    static void loadTownPage();
    static void unload(Page& page);
    static void unloadByKey(std::string_view key);
    static void unloadByLevel(int level);
    static void destroyPageByKey(std::string_view key);

    /// The page made for that key, shown or not; null when there is none.
    template <class T = Page>
    static T* getPage(std::string_view key) {
        return dynamic_cast<T*>(find(key));
    }
    /// Calls a method of that page, if it has been made.
    template <class T, class Method, class... Args>
    static void call(std::string_view key, Method T::*method, Args&&... args) {
        if (T* page = getPage<T>(key)) (page->*method)(std::forward<Args>(args)...);
    }
    static bool isShown(std::string_view key);
    static Page* pageAt(int level);

    /// Gives the back key to the highest page that takes it; false when none does.
    static bool onBackButton();

private:
    static Page* find(std::string_view key);
};

}  // namespace gorvane
