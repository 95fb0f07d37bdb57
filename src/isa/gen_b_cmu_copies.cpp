// Generation-B CMU copies: element and whole-register copies between the
// integer and vector register files, their long forms that take the element
// numbers from integer registers, copies to and from TRF registers, the
// replicating copies that fill a vector register from one integer register
// or part of it, element/whole vector copies and the clears.

#include <iterator>
#include <string>
#include <string_view>

#include "isa/gen_b_builders.h"
#include "isa/gen_b_cmu_rows.h"

using namespace gen_b_rows;

// Ten bits of form code, zero bits and element fields, then operand 0's
// register over operand 1's. The form codes make a prefix code, so each
// row's head reads differently; the rows stand as the copies are tried.
EncodingTable makeEncodingsCmuCp() {
    EncodingTable table;
    table.reserve(20);
    appendRow(table, "CMU.CP.128", {{"D", 2, 8}, {"X", 0, 2}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", 3201, 12}});
    appendRow(table, "CMU.CP.128", {{"D", 3, 8}, {"X", 0, 2}, {"VW", 0, 5}, {"IR", 1, 5}, {"D", 3201, 12}});
    appendRow(table, "CMU.CP.128", {{"D", 8, 5}, {"X", 0, 5}, {"IW", 0, 5}, {"VR", 1, 5}, {"D", 3201, 12}});
    appendRow(table, "CMU.CP.128", {{"D", 9, 5}, {"X", 0, 5}, {"VW", 0, 5}, {"VR", 1, 5}, {"D", 3201, 12}});
    appendRow(table, "CMU.CP.16",
              {{"D", 2, 5}, {"X", 0, 3}, {"IE", 0, 1}, {"IE", 1, 1}, {"IRW", 0, 5}, {"IRR", 1, 5}, {"D", 3201, 12}});
    appendRow(table, "CMU.CP.16",
              {{"D", 3, 5}, {"X", 0, 1}, {"VE", 0, 3}, {"IE", 1, 1}, {"VRW", 0, 5}, {"IRR", 1, 5}, {"D", 3201, 12}});
    appendRow(table, "CMU.CP.16",
              {{"D", 9, 4}, {"X", 0, 2}, {"IE", 0, 1}, {"VE", 1, 3}, {"IRW", 0, 5}, {"VRR", 1, 5}, {"D", 3201, 12}});
    appendRow(table, "CMU.CP.16",
              {{"D", 10, 4}, {"VE", 0, 3}, {"VE", 1, 3}, {"VRW", 0, 5}, {"VRR", 1, 5}, {"D", 3201, 12}});
    appendRow(table, "CMU.CP.32", {{"D", 2, 6}, {"X", 0, 4}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", 3201, 12}});
    appendRow(table, "CMU.CP.32",
              {{"D", 3, 6}, {"X", 0, 2}, {"VE", 0, 2}, {"VRW", 0, 5}, {"IR", 1, 5}, {"D", 3201, 12}});
    appendRow(table, "CMU.CP.32",
              {{"D", 7, 4}, {"X", 0, 4}, {"VE", 1, 2}, {"IW", 0, 5}, {"VRR", 1, 5}, {"D", 3201, 12}});
    appendRow(table, "CMU.CP.32",
              {{"D", 8, 4}, {"X", 0, 2}, {"VE", 0, 2}, {"VE", 1, 2}, {"VRW", 0, 5}, {"VRR", 1, 5}, {"D", 3201, 12}});
    appendRow(table, "CMU.CP.64", {{"D", 2, 7}, {"X", 0, 3}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", 3201, 12}});
    appendRow(table, "CMU.CP.64",
              {{"D", 3, 7}, {"X", 0, 2}, {"VE", 0, 1}, {"VRW", 0, 5}, {"IR", 1, 5}, {"D", 3201, 12}});
    appendRow(table, "CMU.CP.64",
              {{"D", 5, 4}, {"X", 0, 5}, {"VE", 1, 1}, {"IW", 0, 5}, {"VRR", 1, 5}, {"D", 3201, 12}});
    appendRow(table, "CMU.CP.64",
              {{"D", 6, 4}, {"X", 0, 4}, {"VE", 0, 1}, {"VE", 1, 1}, {"VRW", 0, 5}, {"VRR", 1, 5}, {"D", 3201, 12}});
    appendRow(table, "CMU.CP.8",
              {{"D", 2, 4}, {"X", 0, 2}, {"IE", 0, 2}, {"IE", 1, 2}, {"IRW", 0, 5}, {"IRR", 1, 5}, {"D", 3201, 12}});
    appendRow(table, "CMU.CP.8",
              {{"D", 3, 2}, {"VE", 0, 4}, {"VE", 1, 4}, {"VRW", 0, 5}, {"VRR", 1, 5}, {"D", 3201, 12}});
    appendRow(table, "CMU.CP.8",
              {{"D", 3, 4}, {"VE", 0, 4}, {"IE", 1, 2}, {"VRW", 0, 5}, {"IRR", 1, 5}, {"D", 3201, 12}});
    appendRow(table, "CMU.CP.8",
              {{"D", 11, 4}, {"IE", 0, 2}, {"VE", 1, 4}, {"IRW", 0, 5}, {"VRR", 1, 5}, {"D", 3201, 12}});
    return table;
}

// The long forms name whole registers and take the element numbers from
// integer registers: e0 is operand 0's element, e1 operand 1's. A whole
// 32- or 64-bit integer operand has no element, so its field holds 0.
struct CmuCpLongRow {
    const char* mnemonic;
    int32_t form;
    EncodingField element0;
    EncodingField element1;
    const char* destination;
    const char* source;
};

static constexpr EncodingField ELEMENT_FROM_OPERAND_2 = {"IR", 2, 5};
static constexpr EncodingField ELEMENT_FROM_OPERAND_3 = {"IR", 3, 5};
static constexpr EncodingField NO_ELEMENT = {"D", 0, 5};

static const CmuCpLongRow CMU_CP_LONG_ROWS[] = {
    {"CMU.CP.16", 8, ELEMENT_FROM_OPERAND_3, ELEMENT_FROM_OPERAND_2, "IW", "IR"},
    {"CMU.CP.16", 9, ELEMENT_FROM_OPERAND_3, ELEMENT_FROM_OPERAND_2, "IW", "VR"},
    {"CMU.CP.16", 10, ELEMENT_FROM_OPERAND_3, ELEMENT_FROM_OPERAND_2, "VW", "IR"},
    {"CMU.CP.16", 11, ELEMENT_FROM_OPERAND_3, ELEMENT_FROM_OPERAND_2, "VW", "VR"},
    {"CMU.CP.32", 5, NO_ELEMENT, ELEMENT_FROM_OPERAND_2, "IW", "VR"},
    {"CMU.CP.32", 6, ELEMENT_FROM_OPERAND_2, NO_ELEMENT, "VW", "IR"},
    {"CMU.CP.32", 7, ELEMENT_FROM_OPERAND_3, ELEMENT_FROM_OPERAND_2, "VW", "VR"},
    {"CMU.CP.64", 1, NO_ELEMENT, ELEMENT_FROM_OPERAND_2, "IW", "VR"},
    {"CMU.CP.64", 2, ELEMENT_FROM_OPERAND_2, NO_ELEMENT, "VW", "IR"},
    {"CMU.CP.64", 3, ELEMENT_FROM_OPERAND_3, ELEMENT_FROM_OPERAND_2, "VW", "VR"},
    {"CMU.CP.8", 12, ELEMENT_FROM_OPERAND_3, ELEMENT_FROM_OPERAND_2, "IW", "IR"},
    {"CMU.CP.8", 13, ELEMENT_FROM_OPERAND_3, ELEMENT_FROM_OPERAND_2, "IW", "VR"},
    {"CMU.CP.8", 14, ELEMENT_FROM_OPERAND_3, ELEMENT_FROM_OPERAND_2, "VW", "IR"},
    {"CMU.CP.8", 15, ELEMENT_FROM_OPERAND_3, ELEMENT_FROM_OPERAND_2, "VW", "VR"},
};

EncodingTable makeEncodingsCmuCpLong() {
    EncodingTable table;
    table.reserve(std::size(CMU_CP_LONG_ROWS));
    for (const CmuCpLongRow& row : CMU_CP_LONG_ROWS)
        appendRow(table, row.mnemonic,
                  {{"D", row.form, 4}, row.element0, row.element1, {row.destination, 0, 5}, {row.source, 1, 5},
                   {"D", 961, 12}});
    return table;
}

// The TRF register written is named by number or by name; only plain
// CMU.CPIT takes the number.
EncodingTable makeEncodingsCmuCpit() {
    EncodingTable table;
    appendRow(table, "CMU.CPIT", {{"D", 0, 2}, {"0x", 0, 5}, {"IR", 1, 5}, {"D", 3137, 12}});
    appendRow(table, "CMU.CPIT", {{"D", 0, 2}, {"T", 0, 5}, {"IR", 1, 5}, {"D", 3137, 12}});
    appendRow(table, "CMU.CPIT.END", {{"D", 2, 2}, {"T", 0, 5}, {"IR", 1, 5}, {"D", 3137, 12}});
    appendRow(table, "CMU.CPIT.OR", {{"D", 1, 2}, {"T", 0, 5}, {"IR", 1, 5}, {"D", 3137, 12}});
    return table;
}

// Size and class codes of a replicated element type; the size code also
// decides how the source operand is written (whole, half, byte).
struct CmuReplicateType {
    std::string_view name;
    int32_t size;
    int32_t typeClass;
};

static constexpr CmuReplicateType REPLICATE_TYPES[] = {
    {"U32", 0, 0}, {"U16", 1, 0}, {"U8", 2, 0}, {"I32", 0, 1}, {"I16", 1, 1},
    {"I8", 2, 1},  {"F32", 0, 2}, {"F16", 1, 2}, {"U8F", 2, 2},
};

static constexpr int32_t FLOAT_CLASS = 2;

// An integer source converts within its signedness or to F32/F16; F32 and
// F16 convert to any other type; U8F only to F32 and F16.
static bool replicates(const CmuReplicateType& from, const CmuReplicateType& to) {
    if (from.name == to.name) return false;
    const bool toWideFloat = to.name == "F32" || to.name == "F16";
    if (from.typeClass == FLOAT_CLASS) return from.name != "U8F" || toWideFloat;
    return to.typeClass == from.typeClass || toWideFloat;
}

static void appendReplicateRow(EncodingTable& table, std::string mnemonic, const CmuReplicateType& from,
                               const CmuReplicateType& to, EncodingField selectorHigh, EncodingField selectorLow) {
    const bool wholeSource = from.size == 0;
    const char* source = wholeSource ? "IR" : "IRR";
    if (selectorLow.kind == nullptr)
        appendRow(table, std::move(mnemonic),
                  {{"D", to.size, 2}, {"D", to.typeClass, 2}, {"D", from.size, 2}, {"D", from.typeClass, 2},
                   selectorHigh, {"VW", 0, 5}, {source, 1, 5}, {"D", 1921, 12}});
    else
        appendRow(table, std::move(mnemonic),
                  {{"D", to.size, 2}, {"D", to.typeClass, 2}, {"D", from.size, 2}, {"D", from.typeClass, 2},
                   selectorHigh, selectorLow, {"VW", 0, 5}, {source, 1, 5}, {"D", 1921, 12}});
}

// The two selector bits: none for a whole 32-bit source, one element bit
// for a half, two for a byte.
static void appendReplicateRow(EncodingTable& table, std::string mnemonic, const CmuReplicateType& from,
                               const CmuReplicateType& to) {
    switch (from.size) {
    case 0:
        appendReplicateRow(table, std::move(mnemonic), from, to, {"X", 0, 2}, {nullptr, 0, 0});
        break;
    case 1:
        appendReplicateRow(table, std::move(mnemonic), from, to, {"X", 0, 1}, {"IE", 1, 1});
        break;
    default:
        appendReplicateRow(table, std::move(mnemonic), from, to, {"IE", 1, 2}, {nullptr, 0, 0});
        break;
    }
}

EncodingTable makeEncodingsCmuCpReplicate() {
    EncodingTable table;
    table.reserve(45);
    const CmuReplicateType& u32 = REPLICATE_TYPES[0];
    const CmuReplicateType& u16 = REPLICATE_TYPES[1];
    const CmuReplicateType& u8 = REPLICATE_TYPES[2];
    appendReplicateRow(table, "CMU.CP.128.32.R", u32, u32);
    // The one-size 16-bit copy keeps a 2-bit element field.
    appendReplicateRow(table, "CMU.CP.128.16.R", u16, u16, {"IE", 1, 2}, {nullptr, 0, 0});
    appendReplicateRow(table, "CMU.CP.128.8.R", u8, u8);
    for (const CmuReplicateType& from : REPLICATE_TYPES)
        for (const CmuReplicateType& to : REPLICATE_TYPES)
            if (replicates(from, to))
                appendReplicateRow(table, "CMU.CP.128." + std::string(from.name) + "." + std::string(to.name) + ".R",
                                   from, to);
    return table;
}

EncodingTable makeEncodingsCmuCpti() {
    EncodingTable table;
    appendRow(table, "CMU.CPTI", {{"D", 0, 2}, {"IW", 0, 5}, {"0x", 1, 5}, {"D", 3393, 12}});
    appendRow(table, "CMU.CPTI", {{"D", 0, 2}, {"IW", 0, 5}, {"T", 1, 5}, {"D", 3393, 12}});
    return table;
}

// One vector element into a whole vector register (or, X16, one half).
EncodingTable makeEncodingsCmuCpvcr() {
    EncodingTable table;
    appendRow(table, "CMU.CPVCR",
              {{"X", 0, 4}, {"VE", 1, 3}, {"D", 0, 2}, {"X", 0, 1}, {"VW", 0, 5}, {"VRR", 1, 5}, {"D", 2433, 12}});
    appendRow(table, "CMU.CPVCR.X16",
              {{"X", 0, 4}, {"VE", 1, 3}, {"VH", 0, 2}, {"X", 0, 1}, {"VRW", 0, 5}, {"VRR", 1, 5}, {"D", 2433, 12}});
    appendRow(table, "CMU.CPVCR.X32",
              {{"X", 0, 4}, {"VE", 1, 3}, {"D", 0, 2}, {"X", 0, 1}, {"VW", 0, 5}, {"VRR", 1, 5}, {"D", 2433, 12}});
    return table;
}

// A whole vector register (or, X16, one half) into one vector element.
EncodingTable makeEncodingsCmuCpvrc() {
    EncodingTable table;
    appendRow(table, "CMU.CPVRC",
              {{"X", 0, 4}, {"VE", 0, 3}, {"D", 0, 2}, {"X", 0, 1}, {"VRW", 0, 5}, {"VR", 1, 5}, {"D", 2177, 12}});
    appendRow(table, "CMU.CPVRC.X16",
              {{"X", 0, 4}, {"VE", 0, 3}, {"VH", 1, 2}, {"X", 0, 1}, {"VRW", 0, 5}, {"VRR", 1, 5}, {"D", 2177, 12}});
    appendRow(table, "CMU.CPVRC.X32",
              {{"X", 0, 4}, {"VE", 0, 3}, {"D", 0, 2}, {"X", 0, 1}, {"VRW", 0, 5}, {"VR", 1, 5}, {"D", 2177, 12}});
    return table;
}

// k names what is cleared: 0 a TRF register (by number, then by name),
// 1 an integer register, 2 a vector register.
struct CmuClearRow {
    const char* mnemonic;
    const char* targetKind;
    int32_t k;
};

static const CmuClearRow CMU_CLEAR_ROWS[] = {
    {"CMU.CPZT", "0x", 0},
    {"CMU.CPZT", "T", 0},
    {"CMU.CPZI", "IW", 1},
    {"CMU.CPZV", "VW", 2},
};

EncodingTable makeEncodingsCmuCpz() {
    EncodingTable table;
    for (const CmuClearRow& row : CMU_CLEAR_ROWS)
        appendRow(table, row.mnemonic,
                  {{"0x", 1, 2}, {row.targetKind, 0, 5}, {"D", row.k, 2}, {"X", 0, 3}, {"D", 321, 12}});
    return table;
}
