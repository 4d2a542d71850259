#pragma once

#include "platform/text/InputField.h"
#include "quernkit/utils/StringUtil.h"

namespace gorvane {

/// What the player entered in a field, trimmed; a prompt counts as nothing.
inline std::string typedIn(const InputField& field) {
    return StringUtil::trim(field.entered());
}

}  // namespace gorvane
