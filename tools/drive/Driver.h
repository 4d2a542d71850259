#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/LaunchOptions.h"
#include "drive/Sight.h"
#include "platform/base/ScopedSwitch.h"
#include "standin/Server.h"

namespace gorvane {

class GlobalLive;

struct DriverOptions {
    /// Without a server, a stand-in is started that shares the virtual clock.
    LaunchOptions launch;
    std::string account = "new";
    /// Is given that stand-in before the client sends its first request.
    std::function<void(standin::Server&)> prepare;
};

/// Plays the real client without a window, on virtual time, over real HTTP. What cannot be done throws.
///
/// A target is a name or class, a path of them such as "row2/btn_buy" (levels may be left out), or a text in double
/// quotes, whole or in part.
class Driver {
public:
    explicit Driver(DriverOptions options);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    ~Driver();

    /// Through the real hit test. None of these lets time pass.
    void tap(Point point);
    void tap(std::string_view target);
    void drag(Point from, Point to);
    void type(std::string_view text);
    void back();

    /// Advances time, delivering the answers to the requests in flight.
    void frames(int count);
    /// The same to a moment of the loop's clock, as a window that sleeps until then.
    void advanceTo(double ms);
    /// Runs until no request is in flight.
    void settle();
    /// Runs until the target is visible, or the condition holds, for at most that many virtual seconds.
    void expect(std::string_view target, double patience = 60);
    void runUntil(const std::function<bool()>& done, std::string_view what, double patience = 60);

    /// While true, answers are kept back, as on a slow network.
    bool hold_answers = false;

    std::vector<Sight> find(std::string_view target) const;
    bool sees(std::string_view target) const { return !find(target).empty(); }
    /// Of the topmost screen that shows such a text field.
    std::string textOf(std::string_view target) const;
    /// Classes, bottom to top.
    std::vector<std::string> pages() const;
    std::vector<std::string> popups() const;

    std::string dump() const;
    void shot(const std::string& file, double scale = 1) const;

    /// Random taps on tappable things, drags, texts and back keys, short of ending the run.
    void monkey(unsigned seed, int actions);

    standin::Server& server();

private:
    void step(double ms, double server_ahead_ms);

    std::atomic<double> epoch_seconds_;
    /// Virtual time and repeatable play, while the driver lives.
    ScopedSwitch http_by_hand_;
    ScopedSwitch http_in_turn_;
    ScopedSwitch pictures_by_hand_;
    std::unique_ptr<standin::Server> server_;
    std::unique_ptr<GlobalLive> document_;
};

}  // namespace gorvane
