#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/data/Xml.h"

namespace gorvane {

/// A new record bound from the element; null when there is no element.
template <class Record>
std::shared_ptr<Record> bindOne(const Xml& element) {
    if (!element) return nullptr;
    auto record = std::make_shared<Record>();
    record->setData(element);
    return record;
}

/// A new record for each row, in order.
template <class Record>
std::vector<std::shared_ptr<Record>> bindAll(const std::vector<Xml>& rows) {
    std::vector<std::shared_ptr<Record>> records;
    records.reserve(rows.size());
    for (const Xml& row : rows) records.emplace_back(std::make_shared<Record>())->setData(row);
    return records;
}

/// A ranking's entries, best first.
template <class Record>
std::vector<std::shared_ptr<Record>> bindRanking(const std::vector<Xml>& rows) {
    auto records = bindAll<Record>(rows);
    std::ranges::stable_sort(records, {}, &Record::rank);
    return records;
}

/// The records by one of their fields; of two with the same key, the later.
template <class Record>
std::map<int, std::shared_ptr<Record>> indexBy(const std::vector<std::shared_ptr<Record>>& records, int Record::*key) {
    std::map<int, std::shared_ptr<Record>> index;
    for (const auto& record : records) index[(*record).*key] = record;
    return index;
}

}  // namespace gorvane
