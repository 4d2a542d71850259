#pragma once

#include "game/display/Popup.h"

namespace gorvane {

/// The privacy policy and the terms of service. The only way on is to agree to both.
class AgreePopup : public Popup {
public:
    explicit AgreePopup(Callback<> ok_callback = {});

    void onBackButton() override {}

private:
    void showDocument(int number, const std::string& document, bool& agreed);
    void closeIfAgreed();

    bool agreed1_ = false;
    bool agreed2_ = false;
    Callback<> ok_callback_;
};

}  // namespace gorvane
