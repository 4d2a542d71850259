#pragma once

#include <memory>
#include <string_view>

#include <gumbo.h>

namespace gorvane {

using GumboTree = std::unique_ptr<GumboOutput, void (*)(GumboOutput*)>;

/// The tree that gumbo makes of a page, recording no errors: each would hold a copy of its open elements.
GumboTree parseQuietly(std::string_view html);

/// The element's name, as gumbo knows it or as the page wrote it.
std::string_view tagOf(const GumboElement& element);

}  // namespace gorvane
