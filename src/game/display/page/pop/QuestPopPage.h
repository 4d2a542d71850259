#pragma once

#include <deque>

#include "game/display/Page.h"

namespace gorvane {

class QuestLogPop;

/// Plays the queued dialogue, one bubble a tap, above a dimmed stack of the lines before it.
class QuestPopPage : public Page {
public:
    QuestPopPage();

    void pageIn() override;
    void pageOut() override;

private:
    void advanceOnTap();
    void playNext();
    void dropOldest();
    void restack();
    void addLog(std::shared_ptr<QuestLogPop> bubble);

    /// Oldest first; the last is the current one.
    std::deque<std::shared_ptr<QuestLogPop>> displayed_;
    bool lock = false;
    /// The unlocking or the closing that is to come.
    Scheduled next_step_;
};

}  // namespace gorvane
