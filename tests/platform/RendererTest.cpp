/*
 * Checks rendered pixels against two references: cairo's own fills, and a renderer that starts
 * from nothing. For the first, the stage is rendered without its plain rectangles, that picture is
 * copied to a cairo surface, and the rectangles are filled there from the collected scene before
 * the comparison with a full render. For the second, a renderer that has followed a move must
 * match one that never saw the old places.
 */
#include <cstring>
#include <string>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>

#include "platform/base/Strings.h"
#include "platform/clips/Clip.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace gorvane {
namespace {

// The name in the library text and the name passed to add must stay the same, or the content
// loaded here is not what is put on the stage.
Clip& stageClip(std::string_view content) {
    EXPECT_TRUE(ClipLibrary::loadText(cat("<library><clip name='Test'>", content, "</clip></library>")));
    return Stage::root().add<Clip>("Test");
}

/// The renderer's pixels in an image of cairo's own.
cairo_surface_t* surfaceOf(const Renderer& renderer) {
    // The caller owns the surface and must destroy it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, renderer.width(), renderer.height());
    const int stride = cairo_image_surface_get_stride(surface);
    // Cairo asks for a flush before its memory is touched directly and for mark_dirty afterwards;
    // without them it may work from stale contents.
    cairo_surface_flush(surface);
    for (int y = 0; y < renderer.height(); ++y) {
        // Copied row by row because cairo's stride counts bytes and may exceed width times 4,
        // while the renderer's rows follow one another without gaps.
        std::memcpy(cairo_image_surface_get_data(surface) + static_cast<std::ptrdiff_t>(y) * stride,
                    &renderer.pixels()[static_cast<std::size_t>(y * renderer.width())],
                    static_cast<std::size_t>(renderer.width()) * 4);
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

/// How many of the renderer's pixels differ from the surface's, and where the first does.
std::string differences(const Renderer& renderer, cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int count = 0;
    std::string first;
    for (int y = 0; y < renderer.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                 static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < renderer.width(); ++x) {
            const std::uint32_t drawn = renderer.pixels()[static_cast<std::size_t>(y * renderer.width() + x)];
            if (drawn == row[x]) continue;
            // Rows are scanned from the top and each from the left, so the position kept is the
            // topmost difference, then the leftmost.
            if (count++ == 0) first = cat(" first at ", x, ", ", y, ": ", drawn, " against ", row[x]);
        }
    }
    return count == 0 ? "" : cat(count, " pixels differ,", first);
}

TEST(Renderer, PlainRectanglesHaveThePixelsThatCairoFillsThemWith) {
    // Over pictures and over nothing, apart and over one another, across the frame's edges; alphas that round to
    // sixteen bits up or down, to opaque just above 0.996 and to nothing just below 0.004.
    Clip& clip = stageClip(R"(
        <rect w="720" h="640" fill="#203040 #c8622d"/>
        <circle x="500" y="300" r="120" fill="#f2c14e/0.6" stroke="#ffffff"/>
        <group name="fills">
          <group x="20" y="20"><rect w="300" h="200" fill="#10e0a0"/></group>
          <group x="60" y="560"><rect w="240" h="180" fill="#ff8800/0.5"/></group>
          <group x="400" y="200" alpha="0.998"><rect w="200" h="200" fill="#ffffff"/></group>
          <group x="380" y="380" alpha="0.99607"><rect w="120" h="120" fill="#ff0000"/></group>
          <group x="420" y="420" alpha="0.9961"><rect w="120" h="120" fill="#0000ff"/></group>
          <group x="100" y="100" alpha="0.37"><rect w="300" h="300" fill="#3366cc/0.7"/></group>
          <group x="150" y="150" alpha="0.002"><rect w="300" h="300" fill="#c0c0c0"/></group>
          <group x="200" y="800" alpha="0.333333"><rect w="400" h="200" fill="#804020"/></group>
          <group x="250" y="850"><rect w="100" h="100" fill="#08f0ff/0.01"/></group>
          <group x="-30" y="1200"><rect w="100" h="200" fill="#55aa11/0.8"/></group>
          <group x="650" y="-20"><rect w="200" h="100" fill="#e0e0e0"/></group>
        </group>)");
    DisplayObject& fills = clip.child("fills");
    // Hidden for one render only, to get the picture that the rectangles are blended onto; they
    // must be visible again before the full render and the collecting of the scene.
    fills.visible = false;
    Renderer beneath(1);
    beneath.render(Stage::root());
    fills.visible = true;
    Renderer renderer(1);
    renderer.render(Stage::root());

    cairo_surface_t* expected = surfaceOf(beneath);
    cairo_t* cr = cairo_create(expected);
    Scene scene;
    Stage::root().collect(scene, Renderer::onDevice(1));
    int filled = 0;
    for (const SceneItem& item : scene) {
        const Color* color = item.drawing->solidColor();
        // The gradient and the stroked circle have no solid colour and are in the copied picture
        // already; drawing the translucent circle again would blend it twice.
        if (color == nullptr) continue;
        const Rect area = item.matrix.apply(item.drawing->bounds());
        // The two alphas multiply: a fill at 0.7 in a group at 0.37 is drawn at 0.259. The fills
        // overlap, so they must follow the scene's order.
        cairo_set_source_rgba(cr, color->r, color->g, color->b, color->a * item.alpha);
        cairo_rectangle(cr, area.x, area.y, area.w, area.h);
        cairo_fill(cr);
        ++filled;
    }
    cairo_destroy(cr);
    // One for each group within "fills", even the one at alpha 0.002, which is too faint to change
    // a pixel.
    EXPECT_EQ(filled, 11);
    EXPECT_EQ(differences(renderer, expected), "");
    cairo_surface_destroy(expected);
}

TEST(Renderer, WhereSomethingMovedAwayFromOverNothingThePictureIsClearedToBlack) {
    Clip& clip = stageClip(R"(<circle x="500" y="500" r="60" fill="#3366cc"/>
        <group name="opaque" x="100" y="100"><rect w="50" h="50" fill="#ff8800"/></group>
        <group name="translucent" x="100" y="200"><rect w="50" h="50" fill="#ff8800/0.6"/></group>)");
    Renderer renderer(1);
    // Puts the squares at their old places in this renderer's pixels, so that the next render has
    // something to clear.
    renderer.render(Stage::root());
    clip.child("opaque").moveTo(300, 300);
    clip.child("translucent").moveTo(300, 400);
    EXPECT_FALSE(renderer.render(Stage::root()).empty());
    const auto at = [&](int x, int y) { return renderer.pixels()[static_cast<std::size_t>(y * renderer.width() + x)]; };
    // The corners of both old squares: 50 pixels from 100 end at 149, and from 200 at 249.
    for (const int y : {100, 149, 200, 249}) {
        EXPECT_EQ(at(100, y), 0xFF000000u) << y;
        EXPECT_EQ(at(149, y), 0xFF000000u) << y;
    }
    // Compares the whole picture, so the squares' new places and the untouched circle are checked
    // as well.
    Renderer fresh(1);
    fresh.render(Stage::root());
    EXPECT_TRUE(std::ranges::equal(renderer.pixels(), fresh.pixels()));
}

}  // namespace
}  // namespace gorvane
