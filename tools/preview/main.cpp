// Draws clips side by side into a PNG, for whoever is painting them.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/GameMain.h"
#include "game/main/StringTable.h"
#include "platform/base/Resources.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Shape.h"
#include "quernkit/localization/L.h"

namespace gorvane {
namespace {

constexpr double SHEET_WIDTH = 2200;
constexpr double GAP = 12;

/// "Name", "Name:7", or "Name:1-24/3" for every third frame.
std::vector<ClipPtr> clipsOf(const std::string& argument) {
    // The added ":1" is the default frame: "Name" becomes "Name:1", while "Name:7" becomes
    // "Name:7:1", whose third part is ignored. The "/1" below does the same for the step.
    const std::vector<std::string> name_and_frames = split(argument + ":1", ':');
    const std::vector<std::string> range_and_step = split(name_and_frames[1] + "/1", '/');
    const std::vector<std::string> range = split(range_and_step[0], '-');
    std::vector<ClipPtr> clips;
    // "1-24/3" gives the 8 frames 1, 4, 7 and so on to 22. A single frame is both ends of its
    // range, and a step of 0 counts as 1, or the loop would not end.
    for (int frame = toInt(range.front()); frame <= toInt(range.back());
         frame += std::max(1, toInt(range_and_step[1]))) {
        clips.push_back(std::make_shared<Clip>(name_and_frames[0]));
        clips.back()->gotoAndStop(frame);
    }
    return clips;
}

// The strings and libraries are loaded before the first clip is made from them.
void preview(const std::string& file, const std::vector<std::string>& arguments) {
    L::setL("en", STRING_TABLE);
    GameMain::loadArt();
    for (const char* library : {"Effect", "Port", "Standin"}) {
        ClipLibrary::load(applicationPath(cat("resource/", library, ".lib")));
    }

    const auto sheet = std::make_shared<Container>();
    Point pen{GAP, GAP};
    for (const std::string& argument : arguments) {
        for (const ClipPtr& clip : clipsOf(argument)) {
            // Cuts off what lies far from the clip's origin, so that one huge clip does not blow
            // up the sheet.
            const Rect bounds = clip->bounds().intersected({-720, -1280, 1440, 2560});
            // A new row starts below the lowest clip so far, not just below the last one.
            if (pen.x + bounds.w > SHEET_WIDTH) pen = {GAP, sheet->bounds().bottom() + GAP};
            // The origin need not be the top left corner: with bounds from x = -50 and the pen at
            // 12, the clip moves to 62.
            clip->moveTo(toInt(pen.x - bounds.x), toInt(pen.y - bounds.y));
            clip->clip_rect = bounds;
            sheet->addChild(clip);
            pen.x += bounds.w + GAP;
        }
    }

    BitmapData picture(sheet->bounds().right() + GAP, sheet->bounds().bottom() + GAP);
    // The background goes first, as it fills the whole picture.
    picture.draw(Box(picture.width(), picture.height(), {ClipLibrary::color("rust-15")}));
    picture.draw(*sheet);
    std::ofstream(file, std::ios::binary) << picture.encode(ImageFormat::png);
}

}  // namespace
}  // namespace gorvane

int main(int argc, char** argv) {
    try {
        if (argc < 3) throw std::runtime_error("usage: gorvane-preview FILE.png CLIP[:FRAME[-LAST[/STEP]]]...");
        gorvane::preview(argv[1], {argv + 2, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
