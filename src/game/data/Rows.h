#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/data/Xml.h"

namespace gorvane {

/// A new record bound from the element; null when there is no element.
template <class Record>
std::shared_ptr<Record> bindRow(const Xml& element) {
    if (!element) return nullptr;
    auto record = std::make_shared<Record>();
    record->setData(element);
    return record;
}

/// One new record for each element, in their order.
template <class Record>
std::vector<std::shared_ptr<Record>> bindRows(const std::vector<Xml>& elements) {
    std::vector<std::shared_ptr<Record>> records;
    records.reserve(elements.size());
    for (const Xml& element : elements) records.push_back(bindRow<Record>(element));
    return records;
}

/// A ranking's entries, best first.
template <class Record>
std::vector<std::shared_ptr<Record>> bindRanking(const std::vector<Xml>& elements) {
    auto records = bindRows<Record>(elements);
    std::ranges::stable_sort(records, {}, &Record::rank);
    return records;
}

}  // namespace gorvane
