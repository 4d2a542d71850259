/*
 * Declares a toast that is created empty and then filled by one of two setData overloads, one for
 * a reward entry and one for a catalogue item; listOf turns a whole list of entries into toasts.
 */
#pragma once

#include <vector>

#include "game/data/Records.h"
#include "game/data/RewardEntry.h"
#include "game/display/toast/Toast.h"

namespace gorvane {

/// Announces one reward.
class RewardToast : public Toast {
public:
    static constexpr int PLAIN = 1;
    static constexpr int PACKAGE = 3;
    static constexpr int TERRITORY = 4;
    static constexpr int MAILBOX = 5;
    static constexpr int REFERRAL = 7;
    static constexpr int RECEIVED = 8;
    static constexpr int BUNDLE = 10;
    static constexpr int EXTRACTED = 11;

    RewardToast();

    static std::vector<ToastPtr> listOf(int mode, const std::vector<RewardEntry>& entries);

    /// `count` is the territory gained, in the mode that takes no entry.
    void setData(int mode, const RewardEntry& entry, int count = 0);
    // The count comes apart from the item because the item's own amount is what the player already
    // holds.
    void setData(int mode, const CashItemBase& item, int count);

private:
    void showEntry(const RewardEntry& entry);
    void showPicture(std::string_view name, int frame);
    void showSecondLine(const std::string& text, double raised_by);
};

}  // namespace gorvane
