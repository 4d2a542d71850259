/*
 * Wraps gumbo's parser so that the tree frees itself, and names elements whether or not gumbo
 * knows their tag.
 */
#include "platform/webview/GumboTree.h"

namespace gorvane {

GumboTree parseQuietly(std::string_view html) {
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    return {gumbo_parse_with_options(&options, html.data(), html.size()),
            [](GumboOutput* parsed) { gumbo_destroy_output(&kGumboDefaultOptions, parsed); }};
}

std::string_view tagOf(const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
    GumboStringPiece original = element.original_tag;
    // Narrows the piece in place from the whole tag to its name, "<foo a=1>" to "foo". The result
    // points into the page's text, which must outlive it.
    gumbo_tag_from_original_text(&original);
    return {original.data ? original.data : "", original.data ? original.length : 0};
}

}  // namespace gorvane
