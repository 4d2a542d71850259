#pragma once

#include <string>
#include <string_view>

#include "platform/base/Callback.h"
#include "platform/text/TextStyle.h"
#include "quernkit/localization/L.h"

namespace gorvane {

/// Opens a message dialog.
void showMessage(std::string message, Callback<> ok = {}, TextKind kind = TextKind::plain);

/// Opens a message dialog with a text of the string table: `return tell("UI_TEXT.TOWN.NO_GOLD");`
template <class... Args>
void tell(std::string_view key, const Args&... args) {
    showMessage(L::g(key, args...));
}

/// Opens a question with confirm and cancel.
void ask(std::string question, Callback<> ok, TextKind kind = TextKind::plain, Callback<> cancel = {});

}  // namespace gorvane
