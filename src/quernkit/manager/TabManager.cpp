/*
 * Switches between tabs by toggling the visibility of two objects per tab, and reports each
 * selection through one callback.
 */
#include "quernkit/manager/TabManager.h"

#include <algorithm>
#include <utility>

namespace gorvane {

void TabManager::addItem(const std::string& key, DisplayObject& on_display, DisplayObject& off_button) {
    tabs_.push_back({key, on_display.shared_from_this(), off_button.shared_from_this()});
    off_button.tapped.register_({this, [this, key] {
                                     // Checked at the tap, so `disable` blocks the buttons while
                                     // `select` still works from code.
                                     if (!disable) select(key);
                                 }});
    // Brings the new tab's two objects into line with the current key.
    highlight(current_);
}

void TabManager::ready(Callback<const std::string&> callback, bool skip_first) {
    callback_ = std::move(callback);
    if (!skip_first && !tabs_.empty()) select(tabs_.front().key);
}

void TabManager::select(const std::string& key) {
    const auto tab = std::ranges::find(tabs_, key, &Tab::key);
    if (tab == tabs_.end()) return;
    // Comes before the callback, which thus finds the new key in `currTab`.
    highlight(tab->key);
    callback_(tab->key);
}

void TabManager::highlight(const std::string& key) {
    current_ = key;
    for (const Tab& tab : tabs_) {
        tab.on_display->visible = tab.key == key;
        tab.off_button->visible = tab.key != key;
    }
}

}  // namespace gorvane
