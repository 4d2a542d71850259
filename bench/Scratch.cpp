/*
 * Creates a uniquely named temporary folder and deletes it when the object goes.
 */
#include "Scratch.h"

#include <cstdlib>
#include <stdexcept>

namespace gorvane {

Scratch::Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gorvane-bench-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in pattern, so path_ is taken from it
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("No folder for the game's data");
    path_ = pattern;
}

Scratch::~Scratch() {
    // Takes any error of the removal, so that the destructor does not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace gorvane
