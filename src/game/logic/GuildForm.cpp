/*
 * Tests the typed fields in a fixed order and stops at the first that fails, so one refusal comes
 * back at a time. Founding checks name and shortcut, then goes on to the rules for editing, which
 * holds password, notice and desc to the same limits in both cases. Lengths count UTF-16 units,
 * not the bytes of the string.
 */
#include "game/logic/GuildForm.h"

#include "game/data/define/ConstString.h"
#include "platform/base/Strings.h"

namespace gorvane {
namespace {

constexpr int PASSWORD_LENGTH = 4;
constexpr int MAX_NOTICE = 40;
constexpr int MAX_DESC = 200;

bool lengthWithin(const std::string& text, int least, int most) {
    const int length = utf16Length(text);
    return length >= least && length <= most;
}

bool improper(const std::string& text) {
    return ConstString::restrict_word().matches(text);
}

// A name or shortcut must pass both word lists; notice and desc are held against the first alone.
bool unfitAsName(const std::string& text) {
    return improper(text) || ConstString::restrict_nick().matches(text);
}

}  // namespace

std::optional<std::string_view> GuildForm::creationRefusal() const {
    // Comes before the length test, which would refuse an empty name too, but with the other text.
    if (name.empty()) return "UI_TEXT.POPUP_GUILD_CREATE.WARNING_NAME_NULL";
    if (!lengthWithin(name, 4, 8)) return "UI_TEXT.POPUP_GUILD_CREATE.WARNING_NAME";
    if (unfitAsName(name)) return "UI_TEXT.POPUP_GUILD_CREATE.INVALID_NAME";
    if (shortcut.empty()) return "UI_TEXT.POPUP_GUILD_CREATE.WARNING_SHORTCUT_NULL";
    if (!lengthWithin(shortcut, 2, 3)) return "UI_TEXT.POPUP_GUILD_CREATE.WARNING_SHORTCUT";
    if (unfitAsName(shortcut)) return "UI_TEXT.POPUP_GUILD_CREATE.INVALID_SHORTCUT";
    return editRefusal();
}

std::optional<std::string_view> GuildForm::editRefusal() const {
    // An empty password passes, while "123" and "12345" are refused.
    if (!password.empty() && utf16Length(password) != PASSWORD_LENGTH) {
        return "UI_TEXT.POPUP_GUILD_MODIFY.INVALID_PASSWORD";
    }
    if (utf16Length(notice) > MAX_NOTICE) return "UI_TEXT.POPUP_GUILD_MODIFY.MESSAGE_OVER";
    if (improper(notice)) return "UI_TEXT.POPUP_GUILD_MODIFY.INVALID_MESSAGE";
    if (utf16Length(desc) > MAX_DESC) return "UI_TEXT.POPUP_GUILD_MODIFY.NOTICE_OVER";
    if (improper(desc)) return "UI_TEXT.POPUP_GUILD_MODIFY.INVALID_INTRODUCE";
    return std::nullopt;
}

}  // namespace gorvane
