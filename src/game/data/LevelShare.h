#pragma once

#include "platform/base/Numbers.h"

namespace gorvane {

/// How far `exp` lies through the present level of a hero or the player, as a gauge's ratio.
template <class Record>
double levelShare(const Record& record, double exp) {
    return ratioOf(exp - record.prev_exp, static_cast<double>(record.next_exp) - record.prev_exp);
}

}  // namespace gorvane
