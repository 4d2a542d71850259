#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/GameState.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"
#include "platform/render/Renderer.h"

namespace gorvane {
namespace {

/// Gives each test what a process of its own would, so that tests may also run one after another in one process, in
/// any order: a clip library of its own, as a clip may be loaded only once, an empty stage, the game's statics as
/// they first were, and a loop that has nothing left to do for the last test.
class EachTestAlone : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        // A shelf is never destroyed, as its clips refer to it; kept here, it stays in reach to the end.
        static auto& shelves = *new std::vector<ClipLibrary::Shelf*>;
        shelves.push_back(&ClipLibrary::newShelf());
        clips_ = std::make_unique<ClipLibrary::Within>(*shelves.back());
        Renderer::checkUntracked([](const std::string& what) { ADD_FAILURE() << what; });
    }

    void OnTestEnd(const testing::TestInfo&) override {
        Stage::cancelTap();
        Stage::setFocus(nullptr);
        Stage::root().removeChildren();
        GameState::reset();
        Loop::reset();
        clips_.reset();
    }

    std::unique_ptr<ClipLibrary::Within> clips_;
};

const bool LISTENING = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new EachTestAlone);
    return true;
}();

}  // namespace
}  // namespace gorvane
