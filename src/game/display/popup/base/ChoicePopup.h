#pragma once

#include "game/display/popup/base/OkCancelPopup.h"

namespace gorvane {

/// A question that the game waits on, so the back key cannot leave it unanswered.
class ChoicePopup : public OkCancelPopup {
public:
    enum class BackKey { cancels, ignored };

    ChoicePopup(std::string question, Callback<> ok, Callback<> cancel, BackKey back_key)
        : OkCancelPopup(std::move(question), std::move(ok), TextKind::plain, cancel),
          cancel_(cancel),
          back_key_(back_key) {}

    void onBackButton() override {
        if (back_key_ == BackKey::cancels) closeThen(cancel_);
    }

private:
    Callback<> cancel_;
    BackKey back_key_;
};

}  // namespace gorvane
