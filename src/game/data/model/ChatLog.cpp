/*
 * Builds the HTML of a chat line from its parts. Lines from the server and lines made by the
 * client meet in `setDataNoXml`, which stores the fields and then has `setText` derive `text` from
 * them. A field changed directly afterwards leaves `text` as it was.
 */
#include "game/data/model/ChatLog.h"

#include <string_view>

#include "game/common/data/ClockText.h"
#include "game/data/GameData.h"
#include "platform/base/Strings.h"
#include "platform/text/WrittenText.h"
#include "quernkit/utils/DateTime.h"

namespace gorvane {
namespace {

constexpr int SYSTEM_SIZE = 20;
constexpr int TIME_SIZE = 21;
constexpr int LINE_SIZE = 24;

constexpr std::string_view SYSTEM_COLOR = "#ffc600";
constexpr std::string_view STAFF_COLOR = "#48ff00";
constexpr std::string_view OWN_COLOR = "#00deff";
constexpr std::string_view OTHER_COLOR = "#ffffff";

/// Plain text as a run of HTML; without a colour it takes the field's.
std::string run(std::string_view plain, int size, std::string_view color = {}) {
    // Only `plain` is escaped; the colour goes in as it is and comes from the constants above.
    const std::string color_attribute = color.empty() ? "" : cat(" color='", color, "'");
    return cat("<font size='", size, "'", color_attribute, ">", escapeHtml(plain), "</font>");
}

std::string timeRun(double epoch_ms) {
    const DateTime::Local time = DateTime::local(epoch_ms);
    // The clock text is made from seconds since local midnight: 07:05:09 gives 25509.
    return run(cat("(", clockText(time.hour * 3600 + time.minute * 60 + time.second), ")"), TIME_SIZE);
}

}  // namespace

void ChatLog::setData(const Xml& element) {
    // Name and message are bounded here only; `setDataNoXml` takes them at any length.
    setDataNoXml(element.integer("id"), element.text("type"), bounded(element.text("name"), Written::name),
                 bounded(element.text("msg"), Written::line), element.real("chat_at"), element.text("msg_type"));
}

void ChatLog::setDataNoXml(int line_id, const std::string& channel, const std::string& sender,
                           const std::string& message, double sent_at, const std::string& kind) {
    id = line_id;
    type = channel;
    name = sender;
    msg = message;
    chat_at = sent_at;
    msg_type = kind;
    // Has to come last, as it reads the fields set above.
    setText();
}

void ChatLog::setText() {
    const auto staff_line = [this](std::string_view colon) {
        return cat(run(cat(name, colon), LINE_SIZE, STAFF_COLOR), "  ", run(msg, LINE_SIZE, STAFF_COLOR), " ",
                   timeRun(chat_at));
    };
    // The first match wins: a line without a sender is a system line whatever its `msg_type`, and
    // "Admin" or "Notice" goes before the "[GM]" prefix.
    if (name.empty()) {
        text = run(msg, SYSTEM_SIZE, SYSTEM_COLOR);
    } else if (msg_type == "Admin") {
        text = staff_line(" :");
    } else if (msg_type == "Notice") {
        // A notice leaves out its sender.
        text = run(msg, LINE_SIZE, SYSTEM_COLOR) + timeRun(chat_at);
    } else if (name.starts_with("[GM]")) {
        text = staff_line(": ");
    } else {
        // The player's own lines are recognised by name, not by id.
        const std::string_view color = name == GameData::player.name ? OWN_COLOR : OTHER_COLOR;
        text = cat(run(name, LINE_SIZE, color), " : ", run(msg, LINE_SIZE), " ", timeRun(chat_at));
    }
}

}  // namespace gorvane
