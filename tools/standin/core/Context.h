#pragma once

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "standin/Server.h"
#include "standin/core/State.h"
#include "standin/core/Xml.h"

namespace standin {

class Site;

/// Thrown by a page: the answer is only that message code, and nothing changes.
struct Refusal {
    std::string code;
};

[[noreturn]] void refuse(std::string code);
/// Refuses with the code unless the condition holds.
void require(bool condition, const char* code);

/// One request: its parameters, its answer, and a copy of the saved game that is kept if the page succeeds.
class Context {
public:
    Context(const Site& site, const Received& request, State saved, double now, std::mt19937& random);
    Context(const Context&) = delete;

    bool has(const std::string& name) const { return request.params.contains(name); }
    std::string text(const std::string& name) const { return request.param(name); }
    int integer(const std::string& name) const;
    std::vector<int> integers(const std::string& name) const;

    /// Whole seconds until a moment, rounded up; 0 once it has passed.
    int secondsUntil(double moment) const;
    /// Days since the epoch.
    int today() const;

    /// From `low` to `high`, both included.
    int random(int low, int high);
    bool chance(double probability);
    template <class List>
    auto pick(const List& list) {
        return list.at(random(0, static_cast<int>(list.size()) - 1));
    }

    /// An id that nothing in this game has had.
    int nextId() { return ++state.last_id; }

    /// A page group's own saved struct, which has `static constexpr const char* KEY` and STANDIN_SAVED.
    template <class Section>
    Section& section() {
        OpenSection& open = sections_[Section::KEY];
        if (!open.value) {
            const auto value = std::make_shared<Section>(state.sections.value(Section::KEY, Section()));
            open = {value, [value] { return Json(*value); }};
        }
        return *static_cast<Section*>(open.value.get());
    }

    /// Replaces the saved game by a freshly seeded one.
    void startOver(bool veteran);
    /// Ends the request: the state, with the sections written back.
    State takeState();
    std::string answerText() const;

    const Site& site;
    const Received& request;
    /// Epoch seconds.
    const double now;
    /// "http://HOST/", from the request's Host.
    std::string root;
    State state;
    Player& player = state.player;
    Town& town = state.town;

private:
    struct OpenSection {
        std::shared_ptr<void> value;
        std::function<Json()> save;
    };

    std::mt19937& random_;
    std::map<std::string, OpenSection> sections_;
    pugi::xml_document document_;

public:
    const Xml answer{document_.append_child("result")};
    /// Written into the answer when the page is done.
    std::set<int> advanced_quests;
};

}  // namespace standin
