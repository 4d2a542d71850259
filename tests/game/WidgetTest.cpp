/*
 * Draws portraits, equipment icons, reward strips and reward toasts on a plain sheet and checks
 * them by their pixels, sizes, frames and texts. Each test hangs its widgets on the sheet that
 * SetUp puts on the stage, and TearDown removes them with it. Work that needs pictures or
 * animation goes through game.run before the result is read, and game.look records named views
 * along the way.
 */
#include "game/common/data/ImageResource.h"
#include "game/common/manager/RewardHeroControl.h"
#include "game/data/GameData.h"
#include "game/data/base/CashItemBase.h"
#include "game/data/model/HeroModel.h"
#include "game/display/object/EquipIcon.h"
#include "game/display/object/HeroPort.h"
#include "game/display/object/QuestReward.h"
#include "game/display/toast/RewardToast.h"
#include "game/logic/DungeonLogic.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Stage.h"
#include "quernkit/display/FilteredObject.h"
#include "support/Game.h"

namespace gorvane {
namespace {

// The stage owns the sheet; the raw pointer here only borrows it and is valid between SetUp and
// TearDown.
class Widgets : public testing::Test {
protected:
    void SetUp() override {
        game.enter();
        // The clips must be in the library before add can make one by name.
        ClipLibrary::loadText(R"(<library>
            <clip name="TestSheet"><rect w="720" h="1280" fill="night"/></clip>
            <clip name="TestStrip"><repeat count="4"><use clip="QuestReward" name="r{i}" x="{i*130}" y="90"/></repeat></clip>
            </library>)");
        sheet = &Stage::root().add<Clip>("TestSheet");
    }
    // Runs while game still exists, since the fixture's members are destroyed only after TearDown.
    void TearDown() override {
        game.run([&] { sheet->removeFromParent(); });
    }

    // Searches direct children only, in their order, and throws instead of returning null, so a
    // missing child ends the test at once.
    template <class T>
    static T& first(Container& container) {
        for (const DisplayPtr& child : container.children()) {
            if (auto* found = dynamic_cast<T*>(child.get())) return *found;
        }
        throw std::runtime_error("no such child");
    }
    // Encodes the object as a PNG so that two looks can be compared as strings. What lies beyond
    // 300 pixels is cut off. Icons at different places on the sheet compare equal, so the position
    // of an object does not enter its picture.
    static std::string pixels(const DisplayObject& object) {
        BitmapData picture(300, 300);
        picture.draw(object);
        return picture.encode(ImageFormat::png);
    }

    Game game;
    Clip* sheet = nullptr;
};

TEST_F(Widgets, EveryHeroHasAPortrait) {
    int place = 0;
    std::set<std::string> looks;
    for (const auto& [id, model] : GameData::hero_model_map) {
        HeroPort& port = sheet->add<HeroPort>();
        port.setData(toInt(model->image), 0, 0, model->grade);
        // Six to a row: place 7 lands at x = 66 + 1 * 118 = 184 and y = 66 + 1 * 120 = 186.
        port.moveTo(66 + place % 6 * 118, 66 + place / 6 * 120);
        // Only the picture itself is compared, so a differing grade badge cannot hide two heroes
        // who look the same. Heroes without a picture would collapse into one entry and make the
        // set smaller than the map.
        looks.insert(pixels(port.child("port")));
        ++place;
    }
    EXPECT_EQ(looks.size(), GameData::hero_model_map.size());
    for (int n = 0; n < 4; ++n) {
        HeroPort& port = sheet->add<HeroPort>();
        port.setData(n == 3 ? 5 : 24, 0, 3, 7);
        port.moveTo(92 + n * 178, 1100);
        if (n == 1) port.transVertical();
        if (n == 1) port.setGrayscale();
        if (n == 2) port.setWhite();
    }
    game.look("portraits");
}

TEST_F(Widgets, APortraitKeepsItsPresetAndCopiesItselfOncePerState) {
    HeroPort& port = sheet->add<HeroPort>();
    port.setData(5, 0, 2, 3);
    EXPECT_DOUBLE_EQ(port.child("port").width(), 162);
    EXPECT_FALSE(port.child("mc_grade").visible);
    // With the preset left out, the width of 162 from the earlier call stays, while the visibility
    // of the grade badge is decided anew.
    port.setData(12);
    EXPECT_DOUBLE_EQ(port.child("port").width(), 162);
    EXPECT_TRUE(port.child("mc_grade").visible);
    port.setData(12, 0, 6);
    EXPECT_FALSE(port.child("mc_grade").visible);

    const auto& copy = first<FilteredObject>(port);
    port.setGrayscale();
    // Pointers are compared, not contents: a second setGrayscale has to keep the very same bitmap,
    // while setWhite has to make another. The original picture is hidden as long as the copy
    // stands in for it.
    const BitmapPtr gray = copy.data;
    port.setGrayscale();
    EXPECT_EQ(copy.data, gray);
    EXPECT_FALSE(port.child("port").visible);
    port.setWhite();
    EXPECT_NE(copy.data, gray);

    port.setData(0);
    // With image 0 there is nothing to bring back, so dropping the filter clears the copy and
    // leaves the picture hidden.
    port.resetFilter();
    EXPECT_EQ(copy.data, nullptr);
    EXPECT_FALSE(port.child("port").visible);
}

TEST_F(Widgets, AnEquipmentIconShowsOnlyItsOwnPictureAndBadges) {
    const auto icon = [&](int place) -> EquipIcon& {
        EquipIcon& made = sheet->add<EquipIcon>();
        made.moveTo(20 + place % 2 * 320, 20 + place / 2 * 320);
        return made;
    };
    EquipIcon &clean = icon(0), &badged = icon(1), &changed = icon(2), &late = icon(3);
    game.run([&] {
        badged.setData(24, 0, 0, 1, 1, 1, 7);
        clean.setData(24, 0, 0, 1);
        // Asks for a second picture before the first can have settled; whatever order they arrive
        // in, only 24 may remain.
        changed.setData(30, 0, 0, 1);
        changed.setData(24, 0, 0, 1);
    });
    const std::string before = pixels(clean);
    // Set outside game.run and compared without waiting: picture 24 is loaded by now and has to
    // appear at once.
    late.setData(24, 0, 0, 1);
    EXPECT_NE(pixels(badged), before);
    EXPECT_EQ(pixels(changed), before);
    EXPECT_EQ(pixels(late), before);
    game.look("equip_icons");

    EquipIcon& waiting = icon(4);
    game.run([&] {
        // late showed picture 24 before and waiting never had one, so equal pixels mean the old
        // picture is cleared when its successor fails.
        late.setData(9999, 0, 0, 1);
        waiting.setData(9998, 0, 0, 1);
    });
    EXPECT_EQ(pixels(late), pixels(waiting)) << "a picture that fails leaves the empty tile, not the last picture";
    EXPECT_NE(pixels(late), before);
    EXPECT_EQ(late.width(), 288);

    game.server().intercept("resource/equip_icon/7.png", [](standin::Reply& reply) {
        reply = {200, BitmapData(100, 100).encode(ImageFormat::png)};
    });
    // The served picture is 100 pixels wide, and 0.26 of that would be 26; a width of 65 shows
    // that the icon is not measured by its picture.
    game.run([&] { late.setData(7, 0, 0, 0.26); });
    EXPECT_DOUBLE_EQ(late.width(), 65);
}

TEST_F(Widgets, TheRewardStripDrawsACode) {
    Clip& strip = sheet->add<Clip>("TestStrip");
    // Writes each slot as "hero" if its portrait shows, then the frame if the slot shows, then the
    // amount. All calls share one strip and the "test" portraits, so each also proves that the
    // previous rewards are cleared away.
    const auto draw = [&](std::string_view code) {
        DungeonLogic::view_reward(strip, "r", "test", code, 4);
        std::string shown;
        for (int n = 1; n <= 4; ++n) {
            Clip& slot = strip.clip(cat("r", n));
            // The lookup answers null for a slot that has not had a portrait yet.
            const HeroPort* port = RewardHeroControl::getHeroIconExist(cat("test", n));
            if (port != nullptr && port->visible) shown += "hero";
            if (slot.visible) shown += toText(slot.currentFrame());
            if (slot.text("text_amount").shown()) shown += slot.text("text_amount").text();
            shown += "|";
        }
        return shown;
    };
    EXPECT_EQ(draw("g0*5000 m0*300"), "2+5,000|7+300|1|1|");
    // An amount of 0 shows the frame without a number, and the fifth reward is dropped because
    // there are four slots.
    EXPECT_EQ(draw("g0*0 C3*2 c125*1 c123*1 a0*9"), "2|13+2|58+1|59+1|");
    EXPECT_EQ(draw(""), "1|1|1|1|");
    EXPECT_EQ(draw("h1_12-3*1 h1_12-3*1 $0*5"), "hero|hero|5+5|1|");
    // The second reward shows neither slot nor portrait, though that slot held a hero one call
    // earlier.
    EXPECT_EQ(draw("g0*1 h1_12-0*1 h1_24-4*1 H0*1000000"), "2+1||hero|10+1,000,000|");

    Clip& gray = sheet->add<Clip>("TestStrip");
    gray.y = 200;
    // A prefix of its own keeps these portraits apart from those of the first strip.
    DungeonLogic::view_reward(gray, "r", "gray", "g0*5000 h1_24-4*1 c101*2", 4, true);
    EXPECT_NE(first<FilteredObject>(gray).data, nullptr);
    game.look("reward_strip");
}

TEST_F(Widgets, TheRewardToastWordsEachKind) {
    struct Case {
        int mode;
        RewardEntry entry;
        const char *title, *line, *second_line = "";
    };
    // The mode and the kind of entry together choose the wording. Markup in a name stays plain
    // text, as with "<b>Pegasus", and the 12 given to every toast appears only in the "+ 12" of
    // mode 4.
    const Case cases[] = {
        {5, {3, 24, 4, "<b>Pegasus"}, "Reward", " Acquired Rank 4 <b>Pegasus", "Rewards will be sent to the Mailbox."},
        {10, {20, 24, 7, "Keraunos", 3, 1, 1}, "Reward", "Received Lv 3 Keraunos"},
        {7, {5, 30}, "Reward", "Rune 30", "Referral rewards will be sent to the Mailbox."},
        {11, {12, 2}, "Extract Complete", "Acquired 2x Rank 4 Pandora's Cube(s)"},
        {4, {}, "토벌 성공", "+ 12", "토벌에 성공하였습니다. 영토를 획득합니다."},
        {8, {7, 50000}, "Received!", "+50,000"},
        {5, {22, 2, 0, "War Horn", 4}, "Reward", "War Horn x2 "},
        {1, {4, 9}, "Reward", ""},
    };
    int place = 0;
    for (const Case& given : cases) {
        auto& toast = sheet->add<RewardToast>();
        toast.moveTo(360, 220 + place % 3 * 410);
        game.run([&] { toast.setData(given.mode, given.entry, 12); });
        EXPECT_EQ(toast.text("text_title").text(), given.title);
        EXPECT_EQ(toast.text("text_desc2").text(), given.line);
        EXPECT_EQ(toast.text("text_desc3").text(), given.second_line);
        // The places repeat after three toasts, so each group is recorded before the next covers
        // it; eight cases leave two for the last look.
        if (++place % 3 == 0) game.look(cat("reward_toasts", place / 3));
    }
    game.look("reward_toasts_last");
}

}  // namespace
}  // namespace gorvane
