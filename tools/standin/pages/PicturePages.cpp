/*
 * Paints pictures on request from clip templates and returns them encoded. `picture` splits the
 * path into type and name, `recipe` finds the row with that image and turns it into template
 * attributes, and `paint` draws the clip built from them. `webPicture` paints clips that are
 * already in the library. Both work inside the shelf from `templates`, which must be entered
 * before a clip is looked up, loaded or painted.
 */
#include <array>
#include <stdexcept>
#include <vector>

#include "platform/base/Resources.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ClipLibrary.h"
#include "standin/pages/Page.h"

namespace standin {
namespace {

using gorvane::cat;
using gorvane::ImageFormat;

constexpr std::array GOD_TINTS = {"clay", "zeus", "poseidon", "hades"};
constexpr std::array GRADE_TINTS = {"dust", "dust", "sand", "#74b04c", "#549bd8", "#ab68d2", "#e0603c", "gold"};
/// By the offer's way of paying.
constexpr std::array OFFER_TINTS = {"clay", "zeus", "poseidon", "clay"};

// Entry 0 is the fallback for numbers out of range: of the four god tints, 3 gives `hades`, while
// 4 and -1 give `clay`.
template <std::size_t N>
const char* tintOf(const std::array<const char*, N>& tints, int number) {
    return tints[number > 0 && number < int{N} ? number : 0];
}

Row rowWithImage(const char* kind, const std::string& image) {
    for (const Row& row : World::rows(kind)) {
        if (row.text("image") == image) return row;
    }
    return {};
}

/// The attributes of the template in art/Pictures.xml that paints a picture; empty when there is no such picture.
std::string recipe(const std::string& type, const std::string& name) {
    if (type == "equip_icon" && name == "0") return "style='empty_cell'";
    // Types other than `equip_icon` and `gacha` search the heroes; an unknown type ends at the
    // last line with an empty string.
    const Row row = rowWithImage(type == "equip_icon" ? "equip" : type == "gacha" ? "offer" : "hero", name);
    if (!row) return "";
    const auto tinted = [&](const char* tint) {
        return cat("style='", type, "' glyph='", row.text("glyph"), "' tint='", tint, "'");
    };
    if (type == "equip_icon") return tinted(tintOf(GRADE_TINTS, row.integer("grade")));
    if (type == "gacha") {
        // Name and description are free text inside quoted attributes, so they are escaped.
        return cat(tinted(tintOf(OFFER_TINTS, row.integer("type"))), " title='", gorvane::escapeHtml(row.text("name")),
                   "' desc='", gorvane::escapeHtml(row.text("desc")), "'");
    }
    const std::string hero = tinted(tintOf(GOD_TINTS, row.integer("god")));
    if (type == "hero_bg") return cat(hero, " seed='", row.id(), "' god='", row.integer("god"), "'");
    return type == "hero_big" ? hero : "";
}

/// The pictures are painted from clips of their own, apart from those of a client in the same process.
gorvane::ClipLibrary::Shelf& templates() {
    // Loaded at the first use and kept. If the loading throws, the static stays unset and the next
    // call tries again.
    static gorvane::ClipLibrary::Shelf& shelf = []() -> gorvane::ClipLibrary::Shelf& {
        gorvane::ClipLibrary::Shelf& loaded = gorvane::ClipLibrary::newShelf();
        const gorvane::ClipLibrary::Within within(loaded);
        const auto load = [](const char* file) { return gorvane::ClipLibrary::load(gorvane::applicationPath(file)); };
        if (!load("resource/Main.lib") || !load("resource/Standin.lib")) {
            throw std::runtime_error("the picture templates cannot be read");
        }
        return loaded;
    }();
    return shelf;
}

std::string paint(const std::string& clip_name, ImageFormat format) {
    const gorvane::Clip painting(clip_name);
    gorvane::BitmapData picture(painting.width(), painting.height());
    picture.draw(painting);
    return picture.encode(format);
}

/// "resource/TYPE/NAME.EXTENSION".
Site::Document picture(Context& ctx) {
    const std::vector<std::string> path = split(ctx.request.page, '/');
    if (path.size() != 3) return {"text/plain", ""};
    const std::string& type = path[1];
    const std::string name = path[2].substr(0, path[2].find('.'));
    const bool jpeg = type == "hero_bg";
    const std::string attributes = recipe(type, name);
    // The file name must be exactly the name plus the extension for its type: `a.b.png` gives the
    // name `a`, and since `a.png` differs, the answer is empty. `hero_bg` takes `.jpg`, the rest
    // `.png`.
    if (attributes.empty() || path[2] != name + (jpeg ? ".jpg" : ".png")) return {"text/plain", ""};
    const gorvane::ClipLibrary::Within within(templates());
    // The type is part of the clip's name because `hero_bg` and `hero_big` both draw on the hero
    // images and can be asked for the same one.
    const std::string clip_name = cat(type, " ", name);
    if (!gorvane::ClipLibrary::has(clip_name)) {
        gorvane::ClipLibrary::loadText(
            cat("<library><clip name='", clip_name, "'><picture ", attributes, "/></clip></library>"));
    }
    return {jpeg ? "image/jpeg" : "image/png", paint(clip_name, jpeg ? ImageFormat::jpeg : ImageFormat::png)};
}

/// "web/art/NAME.png" is the clip "WebArtNAME" of art/WebPictures.xml.
Site::Document webPicture(Context& ctx) {
    const std::string file = split(ctx.request.page, '/').back();
    const std::string clip_name = "WebArt" + file.substr(0, file.find('.'));
    const gorvane::ClipLibrary::Within within(templates());
    return {"image/png", gorvane::ClipLibrary::has(clip_name) ? paint(clip_name, ImageFormat::png) : ""};
}

}  // namespace

void addPicturePages(Site& site) {
    site.documents["resource/"] = picture;
    site.documents["web/art/"] = webPicture;
}

}  // namespace standin
