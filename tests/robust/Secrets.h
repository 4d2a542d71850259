#pragma once

#include <optional>

#include "support/Game.h"

namespace gorvane {

/// The first secret that has crossed the wire and that the log holds, in any form in which a line might hold it.
/// `typed_words_are_unique` where no password typed is also typed as a name, so that even a short one is told apart
/// by what stands around it.
std::optional<std::string> secretInTheLog(Game& game, bool typed_words_are_unique);

}  // namespace gorvane
