#pragma once
// Shared pieces of the LSU1 row builders of generation B: rows written out
// field by field, rows put together from field groups, and rows placed by
// their position in a builder's result when a family is laid out as several
// shape tables whose rows interleave.

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "isa/encoding_entry.h"

namespace lsu1_rows {

// A row as the table lists it: the mnemonic and every field.
struct WrittenRow {
    const char* mnemonic;
    std::initializer_list<EncodingField> fields;
};

inline EncodingTable rowsAsWritten(std::span<const WrittenRow> rows) {
    EncodingTable table;
    table.reserve(rows.size());
    for (const WrittenRow& row : rows) table.emplace_back(row.mnemonic, row.fields);
    return table;
}

using FieldGroup = std::vector<EncodingField>;

// The fields of the groups, in order; an empty group adds nothing.
inline FieldGroup joinFields(std::initializer_list<FieldGroup> groups) {
    FieldGroup fields;
    for (const FieldGroup& group : groups) fields.insert(fields.end(), group.begin(), group.end());
    return fields;
}

inline std::string lsu1Mnemonic(std::string_view operation, std::string_view suffix) {
    std::string mnemonic = "LSU1.";
    mnemonic += operation;
    mnemonic += '.';
    mnemonic += suffix;
    return mnemonic;
}

// Rows tagged with their 1-based position in the builder's result.
using PlacedRows = std::vector<std::pair<int, EncodingEntry>>;

inline EncodingTable inPositionOrder(PlacedRows rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    EncodingTable table;
    table.reserve(rows.size());
    for (auto& placed : rows) table.push_back(std::move(placed.second));
    return table;
}

}  // namespace lsu1_rows
