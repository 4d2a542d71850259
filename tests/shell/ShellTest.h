/*
 * Sets up in the constructor, so that derived fixtures can use the folder in theirs, and judges
 * faults in the destructor, after the test body has run.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/Strings.h"
#include "platform/base/Trace.h"
#include "platform/loop/Loop.h"

namespace gorvane {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;

/// Gives a test the log and a folder of its own, and fails it on any fault.
class ShellTest : public testing::Test {
protected:
    ShellTest() {
        // Replaces the X's in the string itself, so folder holds the real name from here on.
        EXPECT_NE(::mkdtemp(folder.data()), nullptr);
        redirectTrace([this](std::string_view line) { log += cat(line, "\n"); });
    }

    ~ShellTest() override {
        // The earlier handler writes to this object's log, so it must be gone before the log is.
        redirectTrace([](std::string_view) {});
        std::filesystem::remove_all(folder);
        EXPECT_THAT(Loop::faults(), IsEmpty());
    }

    static void wait(double ms) { Loop::advanceTo(Loop::now() + ms); }

    std::string writeFile(const std::string& name, std::string_view content) const {
        const std::filesystem::path path = cat(folder, "/", name);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    std::string folder = testing::TempDir() + "gorvane-XXXXXX";
    std::string log;
};

}  // namespace gorvane
