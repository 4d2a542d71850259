#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Strings.h"

namespace gorvane {

/// A named value of a request: a text, a number or a Boolean. A list repeats the name; an absent value is not sent.
struct Param {
    template <class Value>
    Param(const char* param_name, const Value& value) : name(param_name) {
        add(value);
    }

    std::string name;
    std::vector<std::string> values;

private:
    void add(std::nullopt_t) {}

    template <class Value>
    void add(const Value& value) {
        values.push_back(toText(value));
    }

    template <class Value>
    void add(const std::optional<Value>& value) {
        if (value) add(*value);
    }

    template <class Value>
    void add(const std::vector<Value>& list) {
        for (const Value& value : list) add(value);
    }
};

using Params = std::vector<Param>;

}  // namespace gorvane
