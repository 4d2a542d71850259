/*
 * Counts per name in a map, where a new name starts at zero and is raised before returning.
 */
#include "quernkit/utils/Counter.h"

#include <map>

#include "platform/base/Renew.h"

namespace gorvane {
namespace {

std::map<std::string, int> counts;

}  // namespace

int Counter::next(const std::string& name) {
    return ++counts[name];
}

void Counter::reset() {
    renew(counts);
}

}  // namespace gorvane
