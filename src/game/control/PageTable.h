#pragma once

#include <span>
#include <string_view>

namespace gorvane {

/// How the page of one key is made and shown.
struct PageRow {
    /// A "sub" page stands below the status bar.
    enum class Type { base, sub };
    enum class Transition { none, fade };

    std::string_view key;
    int level;
    Type type;
    Transition transition;
    /// The page's class.
    std::string_view mc;
    bool back_button = false;
    /// The main frame's status bar is slid up while the page is shown.
    bool frameup = false;
};

std::span<const PageRow> pageTable();

}  // namespace gorvane
