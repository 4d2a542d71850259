#pragma once

#include <vector>

namespace gorvane {

/// The ids of the picked records, in the order picked, as the value of a repeated request parameter.
template <class RecordPtr>
std::vector<int> idsOf(const std::vector<RecordPtr>& records) {
    std::vector<int> ids;
    ids.reserve(records.size());
    for (const RecordPtr& record : records) ids.push_back(record->id);
    return ids;
}

}  // namespace gorvane
