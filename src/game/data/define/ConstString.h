#pragma once

#include <cstdint>
#include <string>

#include "game/data/define/WordPattern.h"

namespace gorvane {

/// The fixed texts, colours and word lists that several features share.
class ConstString {
public:
    /// The local store's key for the acceptance of the terms.
    static constexpr const char* agree_var_name = "agreed";
    static constexpr const char* pre_level_str = "<font size='16'>Lv.</font>";

    /// Improper words, from the operator's list: `restrict_word().matches(text)`.
    static const WordPattern& restrict_word();
    /// Words that no player or guild may have in its name.
    static const WordPattern& restrict_nick();

    /// The operator's privacy policy and terms of service, as plain text.
    static std::string agreement1();
    static std::string agreement2();

    /// The 24-bit colour of the name of a hero or an item.
    static std::uint32_t getGradeColor(int grade);
    /// In local time: "2015/01/09 (07:05)".
    static std::string getFormattedTime(double epoch_seconds);
};

}  // namespace gorvane
