#include "game/display/popup/MailPopup.h"

#include "game/common/display/ScrollText.h"
#include "game/data/define/ConstString.h"
#include "game/data/model/Mail.h"
#include "game/display/Screen.h"
#include "game/display/object/MailReward.h"
#include "game/logic/MailLogic.h"

namespace gorvane {

MailPopup::MailPopup(std::shared_ptr<Mail> mail) : Popup("MailPopup"), model(std::move(mail)) {
    fix_y = 175;
    setText("text_title", model->title);
    setText("text_time", ConstString::getFormattedTime(model->mail_at));
    ScrollText(child("detail_area"), text("text_detail")).setText(model->detail, TextKind::html);
    showReward();
    listen(MailLogic::mail_updater, &MailPopup::showReward);
    onTap("btn_get", [this] { MailLogic::rewardMail(*model); });
    onTap("btn_delete", &MailPopup::askToDelete);
    onTap("btn_close", &MailPopup::closePopup);
}

void MailPopup::showReward() {
    const MailReward reward(*model);
    const MailReward::Caption caption = reward.caption();
    setFrame("reward", reward.isPictured() ? 1 : reward.frame());
    setText("text_reward_name", caption.name);
    setText("text_reward_detail", caption.detail);
    reward.showPicture(*this);
    show("btn_get", model->hasUnclaimedReward());
    show("mc_get_disable", !model->hasUnclaimedReward());
}

void MailPopup::askToDelete() {
    const char* key = model->hasUnclaimedReward() ? "UI_TEXT.PAGE_MAIL.DEL_REWARD_DO" : "UI_TEXT.PAGE_MAIL.DEL_DO";
    ask(L::g(key), owned([this] {
            MailLogic::deleteMail(MailLogic::TYPE_MAIL, model->id);
            closePopup();
        }));
}

}  // namespace gorvane
