#include "quernkit/utils/Counter.h"

#include <map>

namespace gorvane {

int Counter::next(const std::string& name) {
    static std::map<std::string, int> counts;
    return ++counts[name];
}

}  // namespace gorvane
