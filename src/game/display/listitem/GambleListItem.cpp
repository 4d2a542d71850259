/*
 * Works out how a summon offer would be paid for at this moment and shows the matching button,
 * price and picture. setData fixes the payment state from the player's bonus points and tickets,
 * and gacha later sends that stored state along with the offer's id. Points or tickets that change
 * in between show up here after another setData.
 */
#include "game/display/listitem/GambleListItem.h"

#include "game/common/data/ImageResource.h"
#include "game/data/base/CashItemBase.h"
#include "game/data/model/GambleModel.h"
#include "game/display/Screen.h"
#include "game/display/popup/item/CashItemPopup.h"
#include "game/logic/CashItemLogic.h"
#include "game/logic/GachaLogic.h"

namespace gorvane {

int GambleListItem::ticketCount() {
    const CashItemBasePtr ticket = CashItemLogic::getCashItem(CashItemLogic::GACHA1);
    return ticket ? ticket->amount : 0;
}

GambleListItem::GambleListItem() : Clip("GambleListItem"), picture_(child<Container>("picture").add<Bitmap>()) {
    for (const char* part : {"btn_medal", "btn_cash", "btn_bonus", "btn_key", "btn_img1"}) {
        onTap(part, &GambleListItem::gacha);
    }
}

GambleListItem::State GambleListItem::stateOf(const GambleModel& offer) {
    if (offer.type != GambleModel::TYPE_TICKET) return State::listed_price;
    // The bonus is tested before the tickets, so a player with 5 points and 2 tickets gets the
    // free summon first. Runes are the last resort of a ticket offer.
    if (GameData::player.gacha_point >= FULL_BONUS) return State::bonus;
    return ticketCount() > 0 ? State::ticket : State::runes;
}

void GambleListItem::setData(const std::shared_ptr<GambleModel>& model) {
    model_ = model;
    state_ = stateOf(*model);
    // Covers two cases: a ticket offer that fell back to runes, and an offer priced in runes,
    // whose state is listed_price.
    cash_use_ = state_ == State::runes || model->type == GambleModel::TYPE_RUNE;

    show("btn_cash", cash_use_);
    show("btn_medal", model->type == GambleModel::TYPE_MEDAL);
    show("btn_key", state_ == State::ticket);
    show("btn_bonus", state_ == State::bonus);
    setText("text_price", "x", state_ == State::ticket || state_ == State::bonus ? 1 : model->cost);
    setText("text_count", model->count);
    show("mc_count", model->count > 1);
    showPicture(model->image);
}

void GambleListItem::showPicture(const std::string& image) {
    // One offer's picture, stale or late, must never stand over another's price.
    if (image != image_) picture_.data = nullptr;
    // Set before the request, so that a picture delivered at once already matches.
    image_ = image;
    const auto arrived = [this, image](const BitmapPtr& picture) {
        // The captured name is the one requested, while image_ is the one wanted now. If the row
        // has moved from A to B, a late A is dropped.
        if (image == image_) picture_.data = picture;
    };
    ImageResource::request("gacha", image, {this, arrived}, "png");
}

void GambleListItem::gacha() {
    if (cash_use_ && CashItemPopup::offerRunesIfShortOf(model_->cost)) return;
    // Id and state are copied when the question is asked, so a refill of the row before the answer
    // does not change what is summoned.
    ask(L::g("UI_TEXT.PAGE_GACHA.GACHA_DO"),
        [id = model_->id, type = static_cast<int>(state_)] { GachaLogic::gacha(id, type); });
}

}  // namespace gorvane
