#pragma once
// Conventions shared by every generation-B row builder: appending a row,
// putting one together field by field, spelling a mnemonic, and the
// constants an element-type suffix fixes. Each family keeps its own helpers
// beside its rows (gen_b_lsu_rows.h, gen_b_cmu_rows.h, gen_b_sau_vau_rows.h).
//
// Every row ends in its opcode field, a constant whose low byte holds the
// unit code and the size class.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "isa/encoding_entry.h"

// A namespace of its own: the generation-A builders have helpers of the same
// names.
namespace gen_b_rows {

inline void appendRow(EncodingTable& table, std::string mnemonic, std::initializer_list<EncodingField> fields) {
    table.emplace_back(std::move(mnemonic), fields);
}

inline void appendRow(EncodingTable& table, std::string mnemonic, std::vector<EncodingField> fields) {
    table.emplace_back(std::move(mnemonic), std::move(fields));
}

// The table of a builder that holds a single row.
inline EncodingTable oneRow(std::string mnemonic, std::initializer_list<EncodingField> fields) {
    EncodingTable table;
    table.emplace_back(std::move(mnemonic), fields);
    return table;
}

// A row under construction, for the families whose fields depend on the
// operand forms of the row.
class RowFields {
public:
    RowFields& add(const char* kind, int32_t arg, int32_t width) {
        fields.push_back({kind, arg, width});
        return *this;
    }
    RowFields& add(const EncodingField& field) {
        fields.push_back(field);
        return *this;
    }
    std::vector<EncodingField> take() { return std::move(fields); }

private:
    std::vector<EncodingField> fields;
};

// unit + "." + operation, then "." + suffix when there is one.
inline std::string genBMnemonic(std::string_view unit, std::string_view operation, std::string_view suffix = {}) {
    std::string mnemonic(unit);
    mnemonic += '.';
    mnemonic += operation;
    if (!suffix.empty()) {
        mnemonic += '.';
        mnemonic += suffix;
    }
    return mnemonic;
}

// The constants an element-type suffix fixes: the size code (0 for 32-bit
// elements, 1 for 16, 2 for 8 with U8F among them, 3 for 4), the float bit
// (U8F included) and the signed bit of the signed integer types.
struct GenBTypeCodes {
    std::string_view suffix;
    int32_t sizeCode;
    int32_t floatBit;
    int32_t signedBit;
};

inline constexpr GenBTypeCodes kGenBTypeCodes[] = {
    {"F16", 1, 1, 0}, {"F32", 0, 1, 0}, {"I16", 1, 0, 1}, {"I32", 0, 0, 1}, {"I8", 2, 0, 1},
    {"U16", 1, 0, 0}, {"U32", 0, 0, 0}, {"U8", 2, 0, 0},  {"U8F", 2, 1, 0}, {"X16", 1, 0, 0},
    {"X32", 0, 0, 0}, {"X8", 2, 0, 0},  {"X4", 3, 0, 0},
};

inline const GenBTypeCodes& genBTypeCodes(std::string_view suffix) {
    for (const GenBTypeCodes& codes : kGenBTypeCodes)
        if (codes.suffix == suffix) return codes;
    return kGenBTypeCodes[0];  // unreachable for the suffixes the tables name
}

}  // namespace gen_b_rows
