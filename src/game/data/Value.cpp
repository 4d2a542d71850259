/*
 * Keeps one process-wide table of numbers by key, which init() fills and the getters read.
 */
#include "game/data/Value.h"

#include <functional>
#include <map>
#include <string>

#include "platform/base/Numbers.h"
#include "platform/base/Renew.h"
#include "platform/data/Xml.h"

namespace gorvane {
namespace {

// The transparent std::less<> lets find() take a string_view without building a string.
std::map<std::string, double, std::less<>> values;

}  // namespace

void Value::init(const Xml& answer) {
    // Rows are merged in: a repeated key takes the last value, and a key that the answer lacks
    // keeps its old one.
    for (const Xml& row : answer.rows("v_list", "v")) values[row.text("key")] = row.real("value");
}

double Value::getV(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? 0 : found->second;
}

int Value::getInt(std::string_view key) {
    return toInt(getV(key));
}

void Value::reset() {
    renew(values);
}

}  // namespace gorvane
