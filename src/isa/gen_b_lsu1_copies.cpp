// LSU1 register copies of generation B: the two-operand short form (32-bit
// words) and the three- and four-operand long form (40-bit words).

#include "isa/gen_b_builders.h"
#include "isa/gen_b_lsu1_rows.h"

using namespace lsu1_rows;

// Short form: a form code, then the element selectors (destination's first)
// padded to ten bits, the source register, the destination register.
static const WrittenRow COPY_ROWS[] = {
    {"LSU1.CP.128", {{"D", 2, 8}, {"X", 0, 2}, {"IR", 1, 5}, {"IW", 0, 5}, {"D", 1929, 12}}},
    {"LSU1.CP.128", {{"D", 3, 8}, {"X", 0, 2}, {"IR", 1, 5}, {"VW", 0, 5}, {"D", 1929, 12}}},
    {"LSU1.CP.128", {{"D", 8, 5}, {"X", 0, 5}, {"VR", 1, 5}, {"IW", 0, 5}, {"D", 1929, 12}}},
    {"LSU1.CP.128", {{"D", 9, 5}, {"X", 0, 5}, {"VR", 1, 5}, {"VW", 0, 5}, {"D", 1929, 12}}},
    {"LSU1.CP.16", {{"D", 2, 5}, {"X", 0, 3}, {"IE", 0, 1}, {"IE", 1, 1}, {"IRR", 1, 5}, {"IRW", 0, 5}, {"D", 1929, 12}}},
    {"LSU1.CP.16", {{"D", 3, 5}, {"X", 0, 1}, {"VE", 0, 3}, {"IE", 1, 1}, {"IRR", 1, 5}, {"VRW", 0, 5}, {"D", 1929, 12}}},
    {"LSU1.CP.16", {{"D", 9, 4}, {"X", 0, 2}, {"IE", 0, 1}, {"VE", 1, 3}, {"VRR", 1, 5}, {"IRW", 0, 5}, {"D", 1929, 12}}},
    {"LSU1.CP.16", {{"D", 10, 4}, {"VE", 0, 3}, {"VE", 1, 3}, {"VRR", 1, 5}, {"VRW", 0, 5}, {"D", 1929, 12}}},
    {"LSU1.CP.32", {{"D", 2, 6}, {"X", 0, 4}, {"IR", 1, 5}, {"IW", 0, 5}, {"D", 1929, 12}}},
    {"LSU1.CP.32", {{"D", 3, 6}, {"X", 0, 2}, {"VE", 0, 2}, {"IR", 1, 5}, {"VRW", 0, 5}, {"D", 1929, 12}}},
    {"LSU1.CP.32", {{"D", 7, 4}, {"X", 0, 4}, {"VE", 1, 2}, {"VRR", 1, 5}, {"IW", 0, 5}, {"D", 1929, 12}}},
    {"LSU1.CP.32", {{"D", 8, 4}, {"X", 0, 2}, {"VE", 0, 2}, {"VE", 1, 2}, {"VRR", 1, 5}, {"VRW", 0, 5}, {"D", 1929, 12}}},
    {"LSU1.CP.64", {{"D", 2, 7}, {"X", 0, 3}, {"IR", 1, 5}, {"IW", 0, 5}, {"D", 1929, 12}}},
    {"LSU1.CP.64", {{"D", 3, 7}, {"X", 0, 2}, {"VE", 0, 1}, {"IR", 1, 5}, {"VRW", 0, 5}, {"D", 1929, 12}}},
    {"LSU1.CP.64", {{"D", 5, 4}, {"X", 0, 5}, {"VE", 1, 1}, {"VRR", 1, 5}, {"IW", 0, 5}, {"D", 1929, 12}}},
    {"LSU1.CP.64", {{"D", 6, 4}, {"X", 0, 4}, {"VE", 0, 1}, {"VE", 1, 1}, {"VRR", 1, 5}, {"VRW", 0, 5}, {"D", 1929, 12}}},
    {"LSU1.CP.8", {{"D", 2, 4}, {"X", 0, 2}, {"IE", 0, 2}, {"IE", 1, 2}, {"IRR", 1, 5}, {"IRW", 0, 5}, {"D", 1929, 12}}},
    {"LSU1.CP.8", {{"D", 3, 2}, {"VE", 0, 4}, {"VE", 1, 4}, {"VRR", 1, 5}, {"VRW", 0, 5}, {"D", 1929, 12}}},
    {"LSU1.CP.8", {{"D", 3, 4}, {"VE", 0, 4}, {"IE", 1, 2}, {"IRR", 1, 5}, {"VRW", 0, 5}, {"D", 1929, 12}}},
    {"LSU1.CP.8", {{"D", 11, 4}, {"IE", 0, 2}, {"VE", 1, 4}, {"VRR", 1, 5}, {"IRW", 0, 5}, {"D", 1929, 12}}},
};

EncodingTable makeEncodingsLsu1Cp() { return rowsAsWritten(COPY_ROWS); }

// Long form. Every word starts with two zero bits, the element-form bits of
// destination and source and the copy code: base (12, 8, 4, 0 for 8, 16, 32,
// 64 bits) + 2 for a vector destination + 1 for a vector source. Each table
// row carries its position in the builder's result.
static const EncodingField LONG_COPY_OPCODE = {"D", 2249, 12};

namespace {
struct LongCopyWhole {  // four operands, whole registers
    int position;
    const char* size;
    int code;
    const char* source;
    const char* destination;
};
}  // namespace

static const LongCopyWhole LONG_COPIES_WHOLE[] = {
    {1, "16", 8, "IR", "IW"},   {2, "16", 9, "VR", "IW"},   {3, "16", 10, "IR", "VW"},  {4, "16", 11, "VR", "VW"},
    {13, "32", 5, "VR", "IW"},  {14, "32", 6, "IR", "VW"},  {15, "32", 7, "VR", "VW"},
    {18, "64", 1, "VR", "IW"},  {19, "64", 2, "IR", "VW"},  {20, "64", 3, "VR", "VW"},
    {23, "8", 12, "IR", "IW"},  {24, "8", 13, "VR", "IW"},  {25, "8", 14, "IR", "VW"},  {26, "8", 15, "VR", "VW"},
};

namespace {
struct LongCopyElement {  // three operands, one of them in element form
    int position;
    const char* size;
    int code;
    const char* element;
    int elementWidth;
    const char* elementRegister;
    const char* wholeRegister;
};
}  // namespace

// The source in element form; the whole register is the destination.
static const LongCopyElement LONG_COPIES_FROM_ELEMENT[] = {
    {5, "16", 8, "IE", 1, "IRR", "IW"},   {6, "16", 9, "VE", 3, "VRR", "IW"},
    {7, "16", 10, "IE", 1, "IRR", "VW"},  {8, "16", 11, "VE", 3, "VRR", "VW"},
    {16, "32", 7, "VE", 2, "VRR", "VW"},
    {21, "64", 3, "VE", 1, "VRR", "VW"},
    {27, "8", 12, "IE", 2, "IRR", "IW"},  {28, "8", 13, "VE", 4, "VRR", "IW"},
    {29, "8", 14, "IE", 2, "IRR", "VW"},  {30, "8", 15, "VE", 4, "VRR", "VW"},
};

// The destination in element form; the whole register is the source.
static const LongCopyElement LONG_COPIES_TO_ELEMENT[] = {
    {9, "16", 8, "IE", 1, "IRW", "IR"},   {10, "16", 9, "IE", 1, "IRW", "VR"},
    {11, "16", 10, "VE", 3, "VRW", "IR"}, {12, "16", 11, "VE", 3, "VRW", "VR"},
    {17, "32", 7, "VE", 2, "VRW", "VR"},
    {22, "64", 3, "VE", 1, "VRW", "VR"},
    {31, "8", 12, "IE", 2, "IRW", "IR"},  {32, "8", 13, "IE", 2, "IRW", "VR"},
    {33, "8", 14, "VE", 4, "VRW", "IR"},  {34, "8", 15, "VE", 4, "VRW", "VR"},
};

EncodingTable makeEncodingsLsu1CpLong() {
    PlacedRows rows;
    for (const LongCopyWhole& r : LONG_COPIES_WHOLE)
        rows.emplace_back(r.position,
                          EncodingEntry(lsu1Mnemonic("CP", r.size),
                                        {{"X", 0, 2}, {"D", 0, 1}, {"D", 0, 1}, {"D", r.code, 4}, {"IR", 3, 5},
                                         {"IR", 2, 5}, {r.source, 1, 5}, {r.destination, 0, 5}, LONG_COPY_OPCODE}));
    for (const LongCopyElement& r : LONG_COPIES_FROM_ELEMENT)
        rows.emplace_back(r.position,
                          EncodingEntry(lsu1Mnemonic("CP", r.size),
                                        {{"X", 0, 2}, {"D", 0, 1}, {"D", 1, 1}, {"D", r.code, 4}, {"IR", 2, 5},
                                         {"X", 0, 5 - r.elementWidth}, {r.element, 1, r.elementWidth},
                                         {r.elementRegister, 1, 5}, {r.wholeRegister, 0, 5}, LONG_COPY_OPCODE}));
    for (const LongCopyElement& r : LONG_COPIES_TO_ELEMENT)
        rows.emplace_back(r.position,
                          EncodingEntry(lsu1Mnemonic("CP", r.size),
                                        {{"X", 0, 2}, {"D", 1, 1}, {"D", 0, 1}, {"D", r.code, 4},
                                         {"X", 0, 5 - r.elementWidth}, {r.element, 0, r.elementWidth}, {"IR", 2, 5},
                                         {r.wholeRegister, 1, 5}, {r.elementRegister, 0, 5}, LONG_COPY_OPCODE}));
    return inPositionOrder(std::move(rows));
}
