#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShapeDrawing.h"

namespace gorvane {
namespace {

constexpr double SLOT = 40;
constexpr double SIDE = 20;
constexpr double ROW_Y = 100;

std::uint32_t hexOf(char name) {
    switch (name) {
        case 'R': return 0xFF0000;
        case 'G': return 0x00FF00;
        case 'B': return 0x0000FF;
        case 'Y': return 0xFFFF00;
        case 'C': return 0x00FFFF;
        case 'M': return 0xFF00FF;
        case 'W': return 0xFFFFFF;
        default: return 0;
    }
}

/// A square of one colour, named by a letter, that counts its walks and can be told to fail in them.
class Tile : public Shape {
public:
    Tile(char colour, int slot)
        : Shape(std::make_shared<ShapeDrawing>(Path::rectangle({0, 0, SIDE, SIDE}),
                                               ShapeStyle{Color::rgb(hexOf(colour))})) {
        x = slot * SLOT;
    }

    void collectContent(Scene& scene, const Placement& placement) const override {
        // The tests' check of each picture walks the whole tree afresh too.
        if (!Container::walkingAfresh()) ++walks;
        if (fails) throw std::runtime_error("A tile that fails");
        Shape::collectContent(scene, placement);
    }

    mutable int walks = 0;
    bool fails = false;
};

/// What the slots of the row show, from the left, as the letters of their colours, '.' for none.
std::string slotsOf(const Renderer& renderer, int count = 8) {
    std::string seen;
    for (int slot = 0; slot < count; ++slot) {
        const int x = static_cast<int>(slot * SLOT + SIDE / 2);
        const int y = static_cast<int>(ROW_Y + SIDE / 2);
        const std::uint32_t pixel = renderer.pixels()[y * renderer.width() + x] & 0xFFFFFF;
        const std::string names = "RGBYCMW";
        const auto named = std::ranges::find(names, pixel, hexOf);
        seen += named != names.end() ? *named : pixel == 0 ? '.' : '?';
    }
    return seen;
}

bool drawnAsAfresh(const Renderer& renderer) {
    Renderer fresh(1);
    fresh.render(Stage::root());
    return std::ranges::equal(renderer.pixels(), fresh.pixels());
}

/// A row of tiles in slots, one of them in a group of its own and one cut by a mask that lies over its slot:
/// red, green (in the group), blue, yellow (masked), cyan.
struct Row {
    Row()
        : row(Stage::root().add<Container>()),
          red(row.add<Tile>('R', 0)),
          group(row.add<Container>()),
          green(group.add<Tile>('G', 1)),
          blue(row.add<Tile>('B', 2)),
          yellow(row.add<Tile>('Y', 3)),
          cyan(row.add<Tile>('C', 4)),
          mask(row.add<Box>(SLOT, SLOT)) {
        row.y = ROW_Y;
        mask.moveTo(3 * SLOT - 10, -10);
        yellow.setMask(mask);
    }

    Container& row;
    Tile& red;
    Container& group;
    Tile& green;
    Tile& blue;
    Tile& yellow;
    Tile& cyan;
    Box& mask;
};

TEST(Walk, AContainerWalksOnlyTheChildrenThatChangedAndShowsWhatAFreshWalkWould) {
    struct Case {
        const char* what;
        std::function<void(Row&, Renderer&)> change;
        const char* shown;
        /// Tiles that the picture after the change leaves unwalked: unchanged, their items still come where they came.
        std::string unwalked;
    };
    const std::vector<Case> cases{
        {"a tile moves", [](Row& r, Renderer&) { r.blue.x = 6 * SLOT; }, "RG.YC.B.", "RGC"},
        {"a tile is hidden", [](Row& r, Renderer&) { r.blue.visible = false; }, "RG.YC...", "RG"},
        {"a tile is hidden and shown again",
         [](Row& r, Renderer&) {
             r.blue.visible = false;
             r.blue.visible = true;
         },
         "RGBYC...", "RGC"},
        {"a tile fades out", [](Row& r, Renderer&) { r.blue.alpha = 0; }, "RG.YC...", "RG"},
        {"a tile moves twice",
         [](Row& r, Renderer&) {
             r.blue.x = 6 * SLOT;
             r.blue.x = 7 * SLOT;
         },
         "RG.YC..B", "RGC"},
        {"a tile moves and comes back",
         [](Row& r, Renderer&) {
             r.blue.x = 6 * SLOT;
             r.blue.x = 2 * SLOT;
         },
         "RGBYC...", "RGC"},
        {"a tile gives its place to another",
         [](Row& r, Renderer&) {
             r.row.removeChild(r.blue);
             r.row.addChildAt(std::make_shared<Tile>('M', 2), 2);
         },
         "RGMYC...", ""},
        {"a tile comes to the front over another",
         [](Row& r, Renderer&) {
             r.blue.bringToFront();
             r.blue.x = 1 * SLOT;
         },
         "RB.YC...", ""},
        {"a group gains a tile", [](Row& r, Renderer&) { r.group.add<Tile>('W', 5); }, "RGBYCW..", "R"},
        {"a group loses its tile and a tile after it is hidden",
         [](Row& r, Renderer&) {
             r.group.removeChild(r.green);
             r.cyan.visible = false;
         },
         "R.BY....", "R"},
        {"a group gains a tile and a tile after it is hidden",
         [](Row& r, Renderer&) {
             r.group.add<Tile>('W', 5);
             r.cyan.visible = false;
         },
         "RGBY.W..", "R"},
        {"a tile in a group moves", [](Row& r, Renderer&) { r.green.x = 7 * SLOT; }, "R.BYC..G", "RBC"},
        {"the mask moves off its tile", [](Row& r, Renderer&) { r.mask.x = 10 * SLOT; }, "RGB.C...", "RGB"},
        {"the mask shrinks", [](Row& r, Renderer&) { r.mask.resize(5, 5); }, "RGB.C...", "RGB"},
        {"a tile is clipped away",
         [](Row& r, Renderer&) {
             r.blue.clip_rect = Rect{SIDE + 5, 0, SIDE, SIDE};
         },
         "RG.YC...", "RG"},
        {"the row moves", [](Row& r, Renderer&) { r.row.x = SLOT; }, ".RGBYC..", ""},
        {"the row is clipped",
         [](Row& r, Renderer&) {
             r.row.clip_rect = Rect{0, 0, 3 * SLOT - 20, SIDE};
         },
         "RGB.....", ""},
        {"a walk fails halfway, after a tile that moved",
         [](Row& r, Renderer& renderer) {
             r.red.x = 6 * SLOT;
             r.blue.fails = true;
             lookChanged(r.blue);
             EXPECT_THROW(renderer.render(Stage::root()), std::runtime_error);
             r.blue.fails = false;
         },
         ".GBYC.R.", ""},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        Stage::root().removeChildren();
        Row row;
        Renderer renderer(1);
        renderer.render(Stage::root());
        ASSERT_EQ(slotsOf(renderer), "RGBYC...");
        // The second walk finds nothing changed: from then on, each child's items stay where they went.
        renderer.render(Stage::root());
        const auto walksOf = [&](char tile) {
            return (tile == 'R' ? row.red : tile == 'G' ? row.green : tile == 'B' ? row.blue : row.cyan).walks;
        };
        std::vector<int> before;
        for (const char tile : one.unwalked) before.push_back(walksOf(tile));
        one.change(row, renderer);
        renderer.render(Stage::root());
        EXPECT_EQ(slotsOf(renderer), one.shown);
        for (std::size_t i = 0; i < one.unwalked.size(); ++i) {
            EXPECT_EQ(walksOf(one.unwalked[i]), before[i]) << one.unwalked[i] << " was walked again";
        }
        // And so for the next change, after a picture in which nothing changed: the red tile steps out of the row.
        renderer.render(Stage::root());
        row.red.y = SIDE;
        renderer.render(Stage::root());
        std::string without_red = one.shown;
        std::ranges::replace(without_red, 'R', '.');
        EXPECT_EQ(slotsOf(renderer), without_red);
        EXPECT_TRUE(drawnAsAfresh(renderer));
    }
}

TEST(Walk, AGroupThatItsMaskHidForAWhileShowsAllThatItHolds) {
    // Red, then a white and a magenta tile in a masked group, then cyan: while the mask has no size, the group is not
    // walked at all, and cyan's item comes where the group's came.
    Container& row = Stage::root().add<Container>();
    row.y = ROW_Y;
    row.add<Tile>('R', 0);
    Container& group = row.add<Container>();
    group.add<Tile>('W', 2);
    Tile& magenta = group.add<Tile>('M', 3);
    Box& mask = row.add<Box>(6 * SLOT, SLOT);
    mask.y = -10;
    row.add<Tile>('C', 5);
    group.setMask(mask);
    Renderer renderer(1);
    renderer.render(Stage::root());
    renderer.render(Stage::root());
    EXPECT_EQ(slotsOf(renderer), "R.WM.C..");
    mask.resize(0, 0);
    renderer.render(Stage::root());
    EXPECT_EQ(slotsOf(renderer), "R....C..");
    mask.resize(6 * SLOT, SLOT);
    magenta.x = 4 * SLOT;
    renderer.render(Stage::root());
    EXPECT_EQ(slotsOf(renderer), "R.W.MC..");
    EXPECT_TRUE(drawnAsAfresh(renderer));
}

TEST(Walk, PicturesOfAShufflingRowShowWhatAFreshWalkWould) {
    // Twelve tiles, two groups of two and a mask; each picture, a few random changes, as many at once now and then
    // as no container notes one by one. Each picture is compared with a fresh walk of the tree as it is drawn.
    Container& row = Stage::root().add<Container>();
    row.y = ROW_Y;
    std::vector<Tile*> tiles;
    std::vector<Container*> groups;
    const std::string colours = "RGBYCMW";
    for (int i = 0; i < 12; ++i) tiles.push_back(&row.add<Tile>(colours[i % colours.size()], i));
    for (int i = 0; i < 2; ++i) {
        groups.push_back(&row.add<Container>());
        for (int j = 0; j < 2; ++j) tiles.push_back(&groups.back()->add<Tile>(colours[j], 12 + 2 * i + j));
    }
    Box& mask = row.add<Box>(16 * SLOT, SLOT);
    tiles[4]->setMask(mask);
    Renderer renderer(1);
    renderer.render(Stage::root());
    renderer.render(Stage::root());
    EXPECT_EQ(slotsOf(renderer, 16), "RGBYCMWRGBYCRGRG");
    // The twelve tiles of the row step to the right at once, more than are noted one by one; the last comes beneath
    // the first group's red.
    for (int i = 0; i < 12; ++i) tiles[i]->x += SLOT;
    renderer.render(Stage::root());
    EXPECT_EQ(slotsOf(renderer, 16), ".RGBYCMWRGBYRGRG");
    Random::seed(11);
    const auto pick = [](std::size_t count) { return static_cast<std::size_t>(Random::next() * count); };
    for (int picture = 0; picture < 300; ++picture) {
        const int changes = picture % 37 == 0 ? 14 : 1 + static_cast<int>(pick(3));
        for (int change = 0; change < changes; ++change) {
            Tile& tile = *tiles[pick(tiles.size())];
            Container& group = *groups[pick(groups.size())];
            switch (pick(9)) {
                case 0: tile.x = static_cast<double>(pick(16)) * SLOT; break;
                case 1: tile.visible = !tile.visible; break;
                case 2: tile.alpha = tile.alpha > 0 ? 0.0 : 1.0; break;
                case 3:
                    if (&tile != tiles[4]) tile.bringToFront();
                    break;
                case 4:
                    // The masked tile stays beside its mask.
                    if (&tile != tiles[4]) group.addChild(tile.shared_from_this());
                    break;
                case 5: group.x = static_cast<double>(pick(3)) * SLOT; break;
                case 6: mask.x = static_cast<double>(pick(12)) * SLOT; break;
                case 7:
                    tile.clip_rect = tile.clip_rect ? std::nullopt : std::optional{Rect{0, 0, SIDE / 2, SIDE}};
                    break;
                default:
                    if (&tile != tiles[4]) row.addChildAt(tile.shared_from_this(), pick(row.children().size()));
            }
        }
        renderer.render(Stage::root());
        if (picture % 50 == 49) {
            ASSERT_TRUE(drawnAsAfresh(renderer)) << "picture " << picture;
        }
    }
}

}  // namespace
}  // namespace gorvane
