#include "client/InitData.h"

#include <algorithm>
#include <array>

namespace gorvane {

bool InitData::mobile() const {
    constexpr std::array STORES = {"googleplay", "naver", "tstore", "olleh", "lgu", "appstore"};
    return std::ranges::count(STORES, provider) > 0;
}

}  // namespace gorvane
