#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gorvane {

/// What players write, which the server passes on to every other client, and the server's own notices. Each kind is cut
/// where it comes in, to a length far past what the game lets a player write, so that an honest text is never cut and
/// a hostile one costs no more to lay out than a screenful.
enum class Written {
    /// A player's or a guild's name, or a guild's tag.
    name,
    /// A chat line, a guild's notice, a letter's title or an event's.
    line,
    /// A letter's body, a guild's introduction or an event's notice.
    body,
};

/// Characters, marks included, that each kind keeps.
std::size_t mostCharactersOf(Written kind);

/// The text's start of at most that many characters, its marks thinned as `withFewMarks` does.
std::string bounded(std::string_view text, Written kind);

/// The text with at most 16 marks stacked on any one letter, and its direction overrides, embeddings and isolates
/// nested at most 16 deep; the rest are left out. Shaping a cluster and resolving the levels cost the more the more of
/// these there are, while no script stacks more than five marks and no honest text nests its directions deeply.
std::string withFewMarks(std::string_view text);

}  // namespace gorvane
