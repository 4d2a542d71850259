/*
 * Keeps one table of texts per language and looks keys up in that of the current one. `setL` must
 * have loaded a language before lookups give any text; until then they return "" without a fault.
 */
#include "quernkit/localization/L.h"

#include <map>

#include "platform/loop/Loop.h"

namespace gorvane {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;
std::map<std::string, Table> tables;

}  // namespace

void L::setL(const std::string& lang, std::string_view text) {
    l = lang;
    Table& table = tables[lang] = {};
    for (const std::string& entry : split(text, '\t')) {
        // Only the first blank divides, so "greet Hello there" gives the key "greet" and the text
        // "Hello there". An entry without a blank becomes the text of the empty key.
        const auto blank = entry.find(' ');
        if (blank == std::string::npos) {
            table[""] = entry;
        } else {
            table[entry.substr(0, blank)] = entry.substr(blank + 1);
        }
    }
}

std::string L::fill(std::string_view key, std::initializer_list<std::string> args) {
    const auto table = tables.find(l);
    if (table == tables.end()) return "";
    const auto entry = table->second.find(key);
    if (entry == table->second.end()) {
        Loop::fault(cat("The string table has no \"", key, "\""));
        return "";
    }

    std::string text = replaceAll(entry->second, "`r", "\n");
    int number = 0;
    for (const std::string& arg : args) {
        const std::string marker = cat("$", ++number);
        // Replaces the first occurrence of each marker; an argument without a marker is dropped.
        if (const auto at = text.find(marker); at != std::string::npos) text.replace(at, marker.size(), arg);
    }
    return text;
}

}  // namespace gorvane
