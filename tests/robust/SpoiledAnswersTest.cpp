// Each page meets every mishap, and one answer with all the harms mixed. GORVANE_SPOIL_ROUNDS=4 runs this at length:
// that many answers for each harm, and a walk through the game after each mixed one.
// GORVANE_SPOIL_ONLY="town/doBuild huge 3" picks trials by their start.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "robust/Branch.h"
#include "robust/Trial.h"

namespace gorvane {

void PrintTo(const SenderGroup& group, std::ostream* out) {
    *out << group.name;
}

namespace {

using testing::ContainerEq;
using Harm = Spoiler::Harm;

constexpr double SCALE = 0.125;

/// The refusal comes last, as some pages take it for an answer.
constexpr std::pair<Mishap, const char*> MISHAPS[] = {{Mishap::empty, "empty"},     {Mishap::not_xml, "not XML"},
                                                      {Mishap::cut_off, "cut off"}, {Mishap::http_500, "HTTP 500"},
                                                      {Mishap::dropped, "dropped"}, {Mishap::trickled, "trickled"},
                                                      {Mishap::refused, "refused"}};
constexpr std::pair<Harm, const char*> HARMS[] = {
    {Harm::removed, "removed"},   {Harm::doubled, "doubled"}, {Harm::junk, "junk"},  {Harm::huge, "huge"},
    {Harm::negative, "negative"}, {Harm::unknown, "unknown"}, {Harm::mixed, "mixed"}};

std::string setting(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool wanted(const std::string& trial) {
    const std::string only = setting("GORVANE_SPOIL_ONLY");
    return trial.starts_with(only) || only.starts_with(trial + " ");
}

/// The trials of one page, from its open screen.
class Series {
public:
    Series(Game& game, const SenderGroup& group, const Sender& sender)
        : game_(game), group_(group), sender_(sender), trial_(game, renderer_, group, sender) {}

    /// Gives one line for each trial that failed.
    std::string run() {
        sender_.open(game_);
        renderer_.render(Stage::root());
        if (rounds_ == 0) spoil(Harm::mixed, "mixed", 0);
        for (int round = 0; round < rounds_; ++round) {
            for (const auto& [harm, name] : HARMS) spoil(harm, name, round);
        }
        if (!real_answer_.empty()) fail();
        return failures_;
    }

private:
    void spoil(Harm harm, const char* name, int round) {
        const std::string way = cat(name, " ", round);
        const auto seed = static_cast<unsigned>(std::hash<std::string>()(sender_.page + way));
        const bool roaming = rounds_ > 0 && harm == Harm::mixed;
        const BranchResult result =
            attempt(way, [&] { return trial_.spoiled(Spoiler(harm, round, seed), seed, roaming); });
        if (result.ok) real_answer_ = result.text;
    }

    /// A login that has failed is over, and costs a branch each time, so the short run takes two mishaps there.
    /// Anywhere else the player tries again, so one mishap follows the other.
    void fail() {
        const char* way = "";
        try {
            for (const auto& [mishap, name] : MISHAPS) {
                way = name;
                const auto play = [&, mishap = mishap] { trial_.failing(mishap, real_answer_); };
                if (group_.start != SenderGroup::TITLE) {
                    play();
                } else if (rounds_ > 0 || mishap == Mishap::cut_off || mishap == Mishap::refused) {
                    attempt(way, [&] { return play(), std::string(); });
                }
            }
            way = "tried again";
            if (group_.start != SenderGroup::TITLE) trial_.succeeding();
        } catch (const std::exception& error) {
            note(way, error.what());
        }
    }

    BranchResult attempt(const std::string& way, const std::function<std::string()>& play) {
        if (!wanted(cat(sender_.page, " ", way))) return {};
        BranchResult result = branch(game_, play);
        if (!result.ok) note(way, result.text);
        return result;
    }

    void note(const std::string& way, const std::string& what) {
        failures_ += cat(sender_.page, " ", way, ": ", what, "\n");
    }

    const int rounds_ = toInt(setting("GORVANE_SPOIL_ROUNDS"));
    Game& game_;
    const SenderGroup& group_;
    const Sender& sender_;
    Renderer renderer_{SCALE};
    Trial trial_;
    std::string real_answer_;
    std::string failures_;
};

class SpoiledAnswers : public testing::TestWithParam<SenderGroup> {};

TEST_P(SpoiledAnswers, BreakNothing) {
    const SenderGroup& group = GetParam();
    Game game(group.options);
    if (group.start == SenderGroup::INTRO) game.expect("IntroPage");
    if (group.start == SenderGroup::TOWN) game.enter();
    Renderer(SCALE).render(Stage::root());
    for (const Sender& sender : group.senders) {
        if (!wanted(sender.page)) continue;
        const BranchResult result = branch(game, [&] { return Series(game, group, sender).run(); });
        if (!result.ok) ADD_FAILURE() << sender.page << " in its series: " << result.text;
        if (result.ok && !result.text.empty()) ADD_FAILURE() << result.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Robust, SpoiledAnswers, testing::ValuesIn(senderGroups()));

/// The texts of the form "area/page" in the client's sources, the screens apart, whose paths look the same.
std::set<std::string> pagesInTheSources() {
    namespace fs = std::filesystem;
    const std::regex page(R"re("([a-z]+/[A-Za-z]+2?)")re");
    std::set<std::string> pages;
    for (const auto& entry : fs::recursive_directory_iterator("src/game")) {
        const fs::path& file = entry.path();
        if (file.extension() != ".cpp") continue;
        const std::string source(std::istreambuf_iterator<char>(std::ifstream(file).rdbuf()), {});
        if (file.string().find("/display/") != std::string::npos && source.find("Comm::") == std::string::npos)
            continue;
        for (std::sregex_iterator it(source.begin(), source.end(), page), end; it != end; ++it) pages.insert((*it)[1]);
    }
    return pages;
}

TEST(Robust, TheTableTheClientAndTheStandinKnowTheSamePages) {
    std::set<std::string> tabled;
    for (const SenderGroup& group : senderGroups()) {
        for (const Sender& sender : group.senders) EXPECT_TRUE(tabled.insert(sender.page).second) << sender.page;
    }
    const std::vector<std::string> served = standin::Server({}).pages();
    EXPECT_THAT(tabled, ContainerEq(std::set(served.begin(), served.end())));
    EXPECT_EQ(tabled.size(), 129U);
    tabled.erase("chat");  // whose address comes with the login
    EXPECT_THAT(tabled, ContainerEq(pagesInTheSources()));
}

}  // namespace
}  // namespace gorvane
