#include <string_view>

#include "Measure.h"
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
</clip></library>)xml";

double medianMs(const std::function<void(int)>& frame) {
    std::vector<double> samples(200);
    for (int i = 0; double& sample : samples) sample = millisecondsOf([&] { frame(i++); });
    return percentile(samples, 0.5);
}

}  // namespace

void measureScene() {
    ClipLibrary::loadText(SCENE);
    const ClipPtr scene = ClipLibrary::make("BenchScene");
    for (const double scale : {0.75, 1.0, 1.5}) {
        Renderer renderer(scale);
        renderer.render(*scene);
        const double copy = frameCopyMs(renderer);
        const double whole = medianMs([&](int) {
            renderer.invalidate();
            renderer.render(*scene);
        });
        report(cat("7 panels, 60 figures and 60 texts wholly redrawn, at scale ", scale), whole / copy, "copies", 20);
        if (scale != 1) continue;

        const double clock = medianMs([&](int second) {
            scene->setText("text7", "00:", 1000 + second);
            renderer.render(*scene);
        });
        report("the same with one clock changed", clock / copy, "copies", 2);
        report("the same unchanged", static_cast<double>(renderer.render(*scene).size()), "rectangles drawn", 0);
    }
}

}  // namespace gorvane
