#pragma once

#include "game/display/Page.h"
#include "game/display/object/ChapterMovie.h"

namespace gorvane {

class QuestLogPop;

/// The movie and the narration that lead a new player into the opening battle, which the client carries itself.
class GameStartPage : public Page {
public:
    GameStartPage();

    void pageIn() override;

    /// Plays the locale's battle document as if the server had sent it.
    static void startBattle();

private:
    void playMsg();
    void playMsg2();
    /// Slides a bubble in, lets it be read, and moves it to its place above `floor`.
    void playBubble(QuestLogPop& bubble, const std::string& message, double floor, Callback<> placed);
    void onBattle();

    ChapterMovie movie_{clip("movie"), {68, 135, 202}, {this, &GameStartPage::playMsg}};
    std::shared_ptr<QuestLogPop> pop_;
    std::shared_ptr<QuestLogPop> pop2_;
    /// Taps start no battle.
    bool lock_ = true;
};

}  // namespace gorvane
