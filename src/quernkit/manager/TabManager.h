#pragma once

#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace gorvane {

/// Tabs of which one at a time is selected. Each shows its on-display while selected and its off-button otherwise.
class TabManager : public Lifetime {
public:
    bool disable = false;

    void addItem(const std::string& key, DisplayObject& on_display, DisplayObject& off_button);

    /// Sets the callback and, unless `skip_first`, selects the first tab.
    void ready(Callback<const std::string&> callback, bool skip_first = false);

    /// Calls back with the key, also when that tab is selected already. An unknown key changes nothing.
    void select(const std::string& key);
    void unselect() { highlight(""); }
    const std::string& currTab() const { return current_; }

private:
    struct Tab {
        std::string key;
        DisplayPtr on_display;
        DisplayPtr off_button;
    };

    void highlight(const std::string& key);

    std::vector<Tab> tabs_;
    std::string current_;
    Callback<const std::string&> callback_;
};

}  // namespace gorvane
