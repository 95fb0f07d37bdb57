#pragma once
// Queries on encoding rows shared by the encoding table tests.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "isa/encoding_entry.h"

inline std::vector<const EncodingEntry*> rowsOf(const EncodingTable& table, const std::string& mnemonic) {
    std::vector<const EncodingEntry*> rows;
    for (const EncodingEntry& row : table)
        if (row.mnemonic == mnemonic) rows.push_back(&row);
    return rows;
}

// The bits of the unit word a row lays out.
inline int32_t wordWidth(const EncodingEntry& row) {
    int32_t width = 0;
    for (const EncodingField& field : row.fields) width += field.width;
    return width;
}

inline std::string unitOf(const std::string& mnemonic) { return mnemonic.substr(0, mnemonic.find('.')); }

// The size class in the low byte of the opcode: bits 4-5 for SAU and VAU,
// bits 6-7 for the other units.
inline int32_t sizeClassOf(const EncodingEntry& row) {
    const int32_t lowByte = row.fields.empty() ? 0xFF : row.fields.back().arg & 0xFF;
    const std::string unit = unitOf(row.mnemonic);
    return unit == "SAU" || unit == "VAU" ? (lowByte >> 4) & 3 : (lowByte >> 6) & 3;
}

// A row's fields as the row tables write them: "KIND:arg:width", blank-separated.
inline std::string fieldNotation(const EncodingEntry& row) {
    std::string text;
    for (const EncodingField& field : row.fields) {
        if (!text.empty()) text += ' ';
        text += std::string(field.kind) + ':' + std::to_string(field.arg) + ':' + std::to_string(field.width);
    }
    return text;
}

inline std::set<std::string> mnemonicSetOf(const EncodingTable& table) {
    std::set<std::string> mnemonics;
    for (const EncodingEntry& row : table) mnemonics.insert(row.mnemonic);
    return mnemonics;
}
