#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

class Bitmap;
class GambleModel;

/// One offer of the hero summon, with the way in which it would be paid now.
class GambleListItem : public Clip {
public:
    /// The bonus points that make one summon free.
    static constexpr int FULL_BONUS = 5;

    static int ticketCount();

    GambleListItem();

    void setData(const std::shared_ptr<GambleModel>& model);
    void gacha();

private:
    /// As the server numbers them.
    enum class State { listed_price = 0, runes = 1, ticket = 2, bonus = 3 };

    static State stateOf(const GambleModel& offer);
    void showPicture(const std::string& image);

    std::shared_ptr<GambleModel> model_;
    State state_ = State::listed_price;
    bool cash_use_ = false;
    Bitmap& picture_;
    std::string image_;
};

}  // namespace gorvane
