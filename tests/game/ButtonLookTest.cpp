#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "platform/base/Resources.h"
#include "platform/base/Strings.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace gorvane {
namespace {

constexpr std::array STYLES{"gold", "wine", "sea", "clay", "dark"};
constexpr int PITCH = 100;

struct Tone {
    int lightness;
    int saturation;
};

/// The face of a button, left of its label and below its highlight.
Tone faceOf(const Renderer& renderer, int row) {
    const std::uint32_t pixel = renderer.pixels()[(row * PITCH + 40) * renderer.width() + 10];
    const std::array channels{static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
                              static_cast<int>(pixel & 0xFF)};
    const auto [least, most] = std::ranges::minmax(channels);
    return {(least + most) / 2, most - least};
}

// A covered button takes no taps; whatever its colour, it has to look it, or a player taps it and nothing happens.
TEST(Buttons, ADisabledOneLooksGreyAndDimWhateverItsColour) {
    ASSERT_TRUE(ClipLibrary::load(applicationPath("resource/Main.lib")));
    std::string rows;
    for (std::size_t row = 0; row < STYLES.size(); ++row) {
        rows += cat(R"(<button style=")", STYLES[row], R"(" y=")", row * PITCH, R"(" label="OK" enabled="false"/>)");
    }
    ASSERT_TRUE(ClipLibrary::loadText(cat("<library><clip name='Disabled'>", rows, "</clip></library>")));
    Stage::root().add<Clip>("Disabled");
    Renderer renderer(1);
    renderer.render(Stage::root());

    int lightest = 0, darkest = 255;
    for (std::size_t row = 0; row < STYLES.size(); ++row) {
        const Tone face = faceOf(renderer, static_cast<int>(row));
        EXPECT_LE(face.saturation, 24) << STYLES[row];
        lightest = std::max(lightest, face.lightness);
        darkest = std::min(darkest, face.lightness);
    }
    // Alike enough that none of them passes for a live button of a paler colour.
    EXPECT_LE(lightest, 110);
    EXPECT_LE(lightest - darkest, 40);
}

}  // namespace
}  // namespace gorvane
