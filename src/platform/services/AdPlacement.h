#pragma once

#include <memory>
#include <string>
#include <utility>

namespace gorvane {

/// A named place in the game where the offer wall may show something.
class AdPlacement : public std::enable_shared_from_this<AdPlacement> {
public:
    /// Hears that a request has succeeded or failed, always; and after a success, perhaps, that content is ready.
    class Listener {
    public:
        virtual void onRequestSuccess(AdPlacement& placement) = 0;
        virtual void onRequestFailure(AdPlacement& placement, const std::string& error) = 0;
        virtual void onContentReady(AdPlacement& placement) = 0;

    protected:
        ~Listener() = default;
    };

    /// To be shared-owned, so that a request can outlast its asker's interest. The listener lives for the run.
    AdPlacement(std::string name, Listener& listener) : name_(std::move(name)), listener_(listener) {}

    void requestContent();
    void showContent();

private:
    void answerRequest();

    std::string name_;
    Listener& listener_;
};

}  // namespace gorvane
