#pragma once

#include <string>

#include "platform/base/Callback.h"

namespace gorvane {

/// The text keys of a grave step that is confirmed by typing back a four-digit code.
struct CodeConfirmation {
    /// Draws a code and opens the dialog. `subject` is the plain name that the question is about.
    void open(const std::string& subject, Callback<> confirmed) const;

    const char* code_line;
    const char* warning;
    const char* question;
    const char* button;
};

}  // namespace gorvane
