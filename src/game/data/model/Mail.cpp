/*
 * Prepares a letter's row and card texts as HTML, each headed by the sender.
 */
#include "game/data/model/Mail.h"

#include "platform/base/Strings.h"
#include "platform/text/WrittenText.h"
#include "quernkit/localization/L.h"

namespace gorvane {

void Mail::setData(const Xml& element) {
    Bean::setData(element);
    // The base class must have read the element by now, since sender is filled there.
    const std::string from = cat(L::g("UI_TEXT.PAGE_MAIL.TEXT_SENDER"), " : ", escapeHtml(sender));
    // Bounded before escaping, so that the limit applies to the written text and not to its
    // entities. An element without a summary leaves the earlier one standing.
    if (element.has("summary")) summary = cat(from, "\n", escapeHtml(bounded(element.text("summary"), Written::line)));
    if (element.has("detail")) {
        detail = cat("<font size='23' color='#382f22'>", from, "</font>\n\n",
                     escapeHtml(bounded(element.text("detail"), Written::body)));
    }
    is_read = element.text("is_read") == "1";
    is_reward = element.text("is_reward") == "1";
    get_reward = element.text("get_reward") == "1";
}

}  // namespace gorvane
