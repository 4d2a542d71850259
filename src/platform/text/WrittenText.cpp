#include "platform/text/WrittenText.h"

#include <algorithm>

#include <glib.h>

#include "platform/base/Strings.h"

namespace gorvane {
namespace {

/// Vietnamese stacks two marks on a letter, Thai three, the pointed and cantillated Hebrew of scripture five.
constexpr int MOST_MARKS = 16;
/// Text nests its directions one or two deep: a name of one direction in a sentence of the other.
constexpr int MOST_NESTED = 16;

bool opensDirection(gunichar c) {
    return (c >= 0x202A && c <= 0x202E && c != 0x202C) || (c >= 0x2066 && c <= 0x2068);
}

bool closesDirection(gunichar c) {
    return c == 0x202C || c == 0x2069;
}

}  // namespace

std::size_t mostCharactersOf(Written kind) {
    // The game lets a player write a name of 16 characters, a chat line of 100, a letter of 200 and a guild's
    // introduction of 200; the server's own names, lines and letters are no longer.
    switch (kind) {
        case Written::name: return 100;
        case Written::line: return 1000;
        case Written::body: return 2000;
    }
    return 0;
}

std::string bounded(std::string_view text, Written kind) {
    const std::size_t most = mostCharactersOf(kind);
    // No character takes more than four bytes, and what is not UTF-8 takes one each.
    std::string thinned = withFewMarks(validUtf8(text.substr(0, 4 * most)));
    std::size_t characters = 0;
    for (std::size_t at = 0; at < thinned.size(); ++at) {
        if ((static_cast<unsigned char>(thinned[at]) & 0xC0) == 0x80) continue;
        if (characters++ == most) {
            thinned.resize(at);
            break;
        }
    }
    return thinned;
}

std::string withFewMarks(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    int marks = 0, nested = 0, too_deep = 0;
    for (const char* at = text.data(); at < text.data() + text.size();) {
        const gunichar c = g_utf8_get_char_validated(at, static_cast<gssize>(text.data() + text.size() - at));
        const char* const next = c >= 0xFFFFFFFE ? at + 1 : g_utf8_next_char(at);
        bool keep = true;
        if (c >= 0xFFFFFFFE) {
            marks = 0;
        } else if (g_unichar_ismark(c)) {
            keep = ++marks <= MOST_MARKS;
        } else {
            marks = 0;
            if (c == '\n') {
                nested = too_deep = 0;
            } else if (opensDirection(c)) {
                keep = nested < MOST_NESTED;
                ++(keep ? nested : too_deep);
            } else if (closesDirection(c)) {
                keep = too_deep == 0;
                --(keep ? nested : too_deep);
                nested = std::max(nested, 0);
            }
        }
        if (keep) kept.append(at, next);
        at = next;
    }
    return kept;
}

}  // namespace gorvane
