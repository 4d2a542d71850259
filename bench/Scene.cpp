/*
 * Measures the renderer on two clips built from the markup below, without the game. measureScene
 * loads the markup first, as both its own scene and the backdrop of measureFilteredArt come from
 * it. Drawing times are divided by the copy time of a frame at the same scale, which makes them
 * comparable between scales and machines.
 */
#include <string_view>

#include "Measure.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ClipLibrary.h"
#include "platform/render/Renderer.h"

namespace gorvane {
namespace {

constexpr std::string_view SCENE = R"xml(<library><clip name="BenchScene">
  <rect w="720" h="1280" fill="night ink"/>
  <repeat count="6" from="0"><panel style="card" x="16" y="{20+i*208}" h="196"/></repeat>
  <repeat count="60" from="0">
    <figure glyph="minotaur" x="{88+i%5*136}" y="{64+floor(i/5)*104}" size="{64+i%12}" tint="sand"/>
    <text name="text{i}" text="Hero {i*137}" x="{24+i%5*136}" y="{94+floor(i/5)*104}" w="128" size="22" align="center"/>
  </repeat>
</clip>
<clip name="BenchBackdrop"><art>
  <rect w="720" h="1280" fill="night ink@0.4 clay"/>
  <circle x="360" y="500" r="330" fill="radial gold/0.85 gold/0.3@0.5 gold/0"/>
  <repeat count="9"><path x="360" y="700" fill="sand/0.3" stroke="ink" line="3"
    d="M0 0L{700*cos(40*i)} {700*sin(40*i)}L{700*cos(40*i+15)} {700*sin(40*i+15)}Z"/></repeat>
</art></clip></library>)xml";

double medianMs(const std::function<void(int)>& frame) {
    std::vector<double> samples(200);
    // Hands the frame its number, 0 to 199, so that a caller can draw something different each
    // time.
    for (int i = 0; double& sample : samples) sample = millisecondsOf([&] { frame(i++); });
    return percentile(samples, 0.5);
}

/// A full-screen backdrop drawn through a colour matrix, as a greyed picture is, against the same without one: each
/// drawn once by a renderer that has rasterised nothing yet.
void measureFilteredArt() {
    // Rows give red, green, blue and alpha. Each colour becomes 0.3 of the sum of all three, so
    // 200, 100, 50 turns into 105 throughout; the last row keeps alpha as it is.
    constexpr ColorMatrix GRAY = {0.3, 0.3, 0.3, 0, 0, 0.3, 0.3, 0.3, 0, 0, 0.3, 0.3, 0.3, 0, 0, 0, 0, 0, 1, 0};
    const ClipPtr backdrop = ClipLibrary::make("BenchBackdrop");
    const auto plain = std::make_shared<BitmapData>(backdrop->width(), backdrop->height());
    plain->draw(*backdrop);
    // A copy, so that the filter leaves the plain picture alone and both have the same size.
    const auto filtered = std::make_shared<BitmapData>(*plain);
    filtered->applyFilter(GRAY);
    const auto ms = [](const BitmapPtr& data) {
        const Bitmap picture(data);
        std::vector<double> samples(20);
        // The renderer is made inside the timed work, so its construction counts in both figures
        // alike.
        for (double& sample : samples) sample = millisecondsOf([&] { Renderer(1).render(picture); });
        return percentile(samples, 0.5);
    };
    report("a full-screen art through a colour matrix, against it plain", ms(filtered) / ms(plain), "times", 2);
}

}  // namespace

void measureScene() {
    ClipLibrary::loadText(SCENE);
    const ClipPtr scene = ClipLibrary::make("BenchScene");
    for (const double scale : {0.75, 1.0, 1.5}) {
        Renderer renderer(scale);
        // This first drawing stays outside the samples.
        renderer.render(*scene);
        const double copy = frameCopyMs(renderer);
        const double whole = medianMs([&](int) {
            renderer.invalidate();
            renderer.render(*scene);
        });
        report(cat("7 panels, 60 figures and 60 texts wholly redrawn, at scale ", scale), whole / copy, "copies", 20);
        if (scale != 1) continue;

        const double clock = medianMs([&](int second) {
            // The number runs from 1000 to 1199, so every sample has a changed text to draw.
            scene->setText("text7", "00:", 1000 + second);
            renderer.render(*scene);
        });
        report("the same with one clock changed", clock / copy, "copies", 2);
        // Nothing changed since the last clock frame, so a single rectangle drawn here is already
        // above the limit.
        report("the same unchanged", static_cast<double>(renderer.render(*scene).size()), "rectangles drawn", 0);
    }
    measureFilteredArt();
}

}  // namespace gorvane
