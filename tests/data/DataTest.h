/*
 * Builds small XML answers from short strings and hands them to the GameData loaders, so that a
 * test starts from known tables. The string helpers nest into one another, and xml parses the
 * result under a root element. DataTest loads the tables before a test, which then adds heroes,
 * equipment and player data on top.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/GameData.h"
#include "game/data/Value.h"
#include "game/main/StringTable.h"
#include "platform/loop/Loop.h"
#include "quernkit/localization/L.h"
#include "support/Column.h"

namespace gorvane {

/// Parses "a=1 b=x" as the markup of two elements, so that fixtures stay short. A value holds no blank.
inline std::string fields(std::string_view pairs) {
    std::string markup;
    for (const std::string& pair : split(pairs, ' ')) {
        const auto parts = split(pair, '=');
        // A pair with a second '=' splits in three and gives no element. Values go in unescaped.
        if (parts.size() == 2) markup += cat("<", parts[0], ">", parts[1], "</", parts[0], ">");
    }
    return markup;
}

// The fields come first and `more` follows as it is, so nested markup goes in there.
inline std::string tag(std::string_view name, std::string_view pairs, std::string_view more = {}) {
    return cat("<", name, ">", fields(pairs), more, "</", name, ">");
}

/// A `<row_list>` of `<row>` elements.
inline std::string listOf(std::string_view row, const std::vector<std::string>& rows) {
    std::string markup;
    for (const std::string& pairs : rows) markup += tag(row, pairs);
    return tag(cat(row, "_list"), "", markup);
}

/// A root element with these fields, followed by more markup.
inline Xml xml(std::string_view pairs, std::string_view more = {}) {
    return Xml::parse(tag("root", pairs, more));
}

inline Xml answerOf(std::string_view row, const std::vector<std::string>& rows) {
    return xml("", listOf(row, rows));
}

// A row names a tunable and its value: "key=ValueChocolateLogin value=10".
inline void setTunables(const std::vector<std::string>& rows) {
    Value::init(answerOf("v", rows));
}

/// The English texts and a few rows of each reference table.
class DataTest : public testing::Test {
protected:
    void SetUp() override {
        L::setL("en", STRING_TABLE);
        loadBuildings();
        GameData::researchBaseLoaded(
            answerOf("research_model", {"id=1 god_type=1", "id=2 god_type=2", "id=12 god_type=1 class_type=5"}));
        std::vector<std::string> levels;
        // Plain multiples keep expected sums easy to trace: level 3 has amount 300, time 180 and
        // mana 21.
        for (int n = 1; n <= 20; ++n)
            levels.push_back(cat("level=", n, " amount=", n * 100, " time=", n * 60, " mana=", n * 7));
        GameData::researchNumLoaded(answerOf("research_num_model", levels));
        GameData::heroModelLoaded(
            answerOf("hero_model", {"id=4 name=Ajax image=41 god=2 grade=4 unit=2 base_atk=100 diff_atk=10",
                                    "id=5 name=Achilles image=51 god=1 grade=5 unit=1"}));
        GameData::equipModelLoaded(answerOf("equip_model", {"id=1 name=Aegis type=Armor grade=3 god_type=1 image=17"}));
        GameData::cashItemBaseLoaded(answerOf("cash_item_model", {"id=4 name=Nectar image=9"}));
    }

    // A fault recorded by the loop fails a test even when its own checks passed.
    void TearDown() override { EXPECT_THAT(Loop::faults(), testing::IsEmpty()); }

    // Apart from SetUp so that a test can empty the table and load it again later.
    static void loadBuildings() {
        GameData::buildBaseLoaded(
            answerOf("build_model", {"idx=1", "idx=2", "idx=3", "idx=4", "idx=5", "idx=6", "idx=7"}));
    }

    // Loop counts in milliseconds, so wait(2.5) moves it on by 2500.
    static void wait(double seconds) { Loop::advanceTo(Loop::now() + seconds * 1000); }

    Player& player = GameData::player;
};

}  // namespace gorvane
