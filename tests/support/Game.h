#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "platform/base/Strings.h"

namespace gorvane {

struct GameOptions {
    std::string account = "veteran";
    std::string lang = "en";
    std::string services = "local";
    /// Where the client and the stand-in keep their state; empty keeps nothing.
    std::string data_dir;
    /// "/server_list.xml" is the stand-in's.
    std::string pre_login;
    /// Empty is the edition's own; "afreeca" has the portal login.
    std::string provider;
    /// Is given the stand-in before the client sends its first request.
    std::function<void(standin::Server&)> prepare;
};

/// The whole client against a stand-in of its own, started at the title. When it ends, any fault of the client and any
/// request that the stand-in did not understand fail the test.
class Game : public Driver {
public:
    explicit Game(const GameOptions& options = {});
    ~Game();

    /// Logs in and clears away whatever greets the player, up to the bare town.
    void enter();
    /// Agrees to the terms, signs in to the portal where that is offered, and taps the start sign.
    void passKoreanTitle();

    /// Taps, then lets the requests that this sends be answered.
    void press(std::string_view target);
    /// Gives the text of the message or question on top, and closes it unanswered.
    std::string dismiss();
    /// Taps a field and types into it.
    void fill(std::string_view target, std::string_view text);
    /// Calls into the client as an event of its own, as a handler would be called, then settles.
    void run(const std::function<void()>& event);

    /// The last request of that page; throws when there is none.
    standin::Received sent(std::string_view page);
    int countSent(std::string_view page);
    /// Replaces that page's answers by this document.
    void answer(const std::string& page, std::string body);

    /// Draws the stage and fails on clipped texts. With GORVANE_SHOTS set to a folder, also saves NAME.png there.
    void look(const std::string& name);

    /// Every line logged so far.
    static const std::vector<std::string>& log();
};

}  // namespace gorvane
