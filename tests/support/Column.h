#pragma once

#include <vector>

namespace gorvane {

/// One integer field of each record, in the records' order, for comparing a list with the ids that it should hold.
template <class Records, class Field>
std::vector<int> column(const Records& records, Field field) {
    std::vector<int> values;
    for (const auto& record : records) values.push_back((*record).*field);
    return values;
}

}  // namespace gorvane
