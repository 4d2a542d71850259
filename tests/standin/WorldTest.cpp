#include <set>

#include <gtest/gtest.h>

#include "standin/battle/Rivals.h"
#include "standin/core/Text.h"
#include "standin/core/World.h"

namespace standin {
namespace {

TEST(StandinWorld, EveryFigureIsUsedOnce) {
    std::set<std::string> glyphs;
    for (const char* kind : {"hero", "troop", "skill", "equip", "item"}) {
        ASSERT_FALSE(World::rows(kind).empty()) << kind;
        for (const Row& row : World::rows(kind)) {
            EXPECT_TRUE(!row.has("glyph") || glyphs.insert(row.text("glyph")).second) << row.text("name");
        }
    }
}

TEST(StandinWorld, QuestsPromiseOnlyWhatExists) {
    for (const Row& quest : World::rows("quest")) {
        for (const Row& step : quest.children("step")) {
            for (const std::string& token : split(step.text("reward"), ' ')) {
                if (token[0] != 'h' && token[0] != 'c') continue;
                EXPECT_TRUE(World::find(token[0] == 'h' ? "hero" : "item", toInt(token.substr(1)))) << token;
            }
        }
    }
}

TEST(StandinWorld, NoTwoMembersOfAGuildShowTheSameHero) {
    for (const Row& guild : World::rows("guild")) {
        std::set<int> shown;
        for (const char* grade : {"master", "staff", "members", "new"}) {
            for (const std::string& id : split(guild.text(grade), ' ')) {
                const int model = rivalHeroes(World::get("rival", toInt(id))).front().model_id;
                EXPECT_TRUE(shown.insert(model).second) << guild.text("name") << ": rival " << id << ", hero " << model;
            }
        }
    }
}

}  // namespace
}  // namespace standin
