#pragma once

#include "game/display/popup/base/SimplePopup.h"

namespace gorvane {

/// A message whose consequence, such as the end of the run, follows however it is closed.
class NoticePopup : public SimplePopup {
public:
    NoticePopup(std::string message, Callback<> then, TextKind kind = TextKind::plain)
        : SimplePopup(std::move(message), {}, kind), then_(std::move(then)) {}

    void closePopup() override {
        const Callback<> then = std::exchange(then_, {});
        SimplePopup::closePopup();
        then();
    }

private:
    Callback<> then_;
};

}  // namespace gorvane
