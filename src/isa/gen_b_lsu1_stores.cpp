// LSU1 stores of generation B that take no conversion and no index register:
// through an address register (short, 33-bit and long forms), to an absolute
// address, the vector store and the offset stores.

#include "isa/gen_b_builders.h"
#include "isa/gen_b_lsu1_rows.h"

using namespace lsu1_rows;

// The size code of the short form as fields (a single 1 whose place gives
// the size), the datum's element bits and the datum field.
namespace {
struct StoreDatum {
    FieldGroup sizeCode;
    FieldGroup element;
    EncodingField datum;
};
}  // namespace

static StoreDatum storeDatum(int size, bool vector) {
    switch (size) {
    case 64: return vector ? StoreDatum{{{"D", 1, 4}}, {{"VE", 0, 1}}, {"VRR", 0, 5}}
                           : StoreDatum{{{"D", 1, 4}}, {{"X", 0, 1}}, {"IR", 0, 5}};
    case 32: return vector ? StoreDatum{{{"D", 1, 3}}, {{"VE", 0, 2}}, {"VRR", 0, 5}}
                           : StoreDatum{{{"D", 1, 3}}, {{"X", 0, 2}}, {"IR", 0, 5}};
    case 16: return vector ? StoreDatum{{{"D", 1, 2}}, {{"VE", 0, 3}}, {"VRR", 0, 5}}
                           : StoreDatum{{{"D", 1, 2}}, {{"IE", 0, 3}}, {"IRR", 0, 5}};
    case 8: return vector ? StoreDatum{{{"D", 1, 1}}, {{"VE", 0, 4}}, {"VRR", 0, 5}}
                          : StoreDatum{{{"D", 1, 1}}, {{"IE", 0, 4}}, {"IRR", 0, 5}};
    default: return {{{"D", 0, 5}}, {}, {"VR", 0, 5}};
    }
}

namespace {
enum class StoreAddress { REGISTER, ELEMENT };
enum class StoreDatumFile { INTEGER, VECTOR };
}  // namespace

namespace {
struct ShortStore {
    const char* operation;
    int size;
    StoreAddress address;
    StoreDatumFile datum;
};
}  // namespace

using enum StoreAddress;
using enum StoreDatumFile;

static const ShortStore SHORT_STORES[] = {
    {"ST", 128, REGISTER, VECTOR}, {"ST", 128, ELEMENT, VECTOR},
    {"ST", 16, REGISTER, INTEGER}, {"ST", 16, REGISTER, VECTOR}, {"ST", 16, ELEMENT, INTEGER}, {"ST", 16, ELEMENT, VECTOR},
    {"ST", 32, REGISTER, INTEGER}, {"ST", 32, REGISTER, VECTOR}, {"ST", 32, ELEMENT, INTEGER}, {"ST", 32, ELEMENT, VECTOR},
    {"ST", 64, REGISTER, INTEGER}, {"ST", 64, REGISTER, VECTOR}, {"ST", 64, ELEMENT, INTEGER}, {"ST", 64, ELEMENT, VECTOR},
    {"ST", 8, REGISTER, INTEGER},  {"ST", 8, REGISTER, VECTOR},  {"ST", 8, ELEMENT, INTEGER},  {"ST", 8, ELEMENT, VECTOR},
    {"STI", 128, REGISTER, VECTOR},
    {"STI", 16, REGISTER, INTEGER}, {"STI", 16, REGISTER, VECTOR},
    {"STI", 32, REGISTER, INTEGER}, {"STI", 32, REGISTER, VECTOR},
    {"STI", 64, REGISTER, INTEGER}, {"STI", 64, REGISTER, VECTOR},
    {"STI", 8, REGISTER, INTEGER},  {"STI", 8, REGISTER, VECTOR},
};

// {D,i,1} {D,a,1} x {D,v,1} s e y c {D,2441,12}
EncodingTable makeEncodingsLsu1St() {
    EncodingTable table;
    table.reserve(std::size(SHORT_STORES));
    for (const ShortStore& r : SHORT_STORES) {
        const int i = std::string_view(r.operation) == "STI" ? 1 : 0;
        const bool element = r.address == ELEMENT;
        const bool vector = r.datum == VECTOR;
        const StoreDatum datum = storeDatum(r.size, vector);
        table.emplace_back(lsu1Mnemonic(r.operation, std::to_string(r.size)),
                           joinFields({{{"D", i, 1}, {"D", element ? 1 : 0, 1}},
                                       element ? FieldGroup{{"VE", 1, 2}} : FieldGroup{{"X", 0, 2}},
                                       {{"D", vector ? 1 : 0, 1}}, datum.sizeCode, datum.element,
                                       {element ? EncodingField{"VRR", 1, 5} : EncodingField{"IR", 1, 5}, datum.datum,
                                        {"D", 2441, 12}}}));
    }
    return table;
}

// Three-operand STI: size code, register file of the datum, the second
// integer register, the address register and the datum.
static const WrittenRow STI_REGISTER_ROWS[] = {
    {"LSU1.STI.128", {{"D", 0, 5}, {"D", 1, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"VR", 0, 5}, {"D", 2505, 12}}},
    {"LSU1.STI.16", {{"D", 1, 2}, {"IE", 0, 3}, {"D", 0, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"IRR", 0, 5}, {"D", 2505, 12}}},
    {"LSU1.STI.16", {{"D", 1, 2}, {"VE", 0, 3}, {"D", 1, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"VRR", 0, 5}, {"D", 2505, 12}}},
    {"LSU1.STI.32", {{"D", 1, 3}, {"VE", 0, 2}, {"D", 1, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"VRR", 0, 5}, {"D", 2505, 12}}},
    {"LSU1.STI.32", {{"D", 4, 5}, {"D", 0, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"IR", 0, 5}, {"D", 2505, 12}}},
    {"LSU1.STI.64", {{"D", 1, 4}, {"VE", 0, 1}, {"D", 1, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"VRR", 0, 5}, {"D", 2505, 12}}},
    {"LSU1.STI.64", {{"D", 2, 5}, {"D", 0, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"IR", 0, 5}, {"D", 2505, 12}}},
    {"LSU1.STI.8", {{"D", 1, 1}, {"IE", 0, 4}, {"D", 0, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"IRR", 0, 5}, {"D", 2505, 12}}},
    {"LSU1.STI.8", {{"D", 1, 1}, {"VE", 0, 4}, {"D", 1, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"VRR", 0, 5}, {"D", 2505, 12}}},
};

EncodingTable makeEncodingsLsu1StiReg() { return rowsAsWritten(STI_REGISTER_ROWS); }

// Long form: {D,0,1} {D,i,1} {D,p,1} {D,q,1} {D,op,4}, twenty bits of operand
// fields in one of five shapes, {D,969,12}. op is base (12, 8, 4, 0 for 8,
// 16, 32, 64 bits) + 2 for a vector address + 1 for a vector datum.
namespace {
enum class LongStoreShape {
    A,  // datum, address register, integer register
    B,  // datum, vector element address, integer register (p = 1)
    C,  // datum, vector register, two integer registers
    D,  // datum in element form, vector register, integer register (q = 1)
    E,  // whole integer datum, vector register, integer register
};
}  // namespace

namespace {
struct LongStore {
    const char* operation;
    int size;
    int op;
    LongStoreShape shape;
    StoreDatumFile datum;
};
}  // namespace

static const LongStore LONG_STORES[] = {
    {"ST", 16, 8, LongStoreShape::A, INTEGER},  {"ST", 16, 9, LongStoreShape::A, VECTOR},
    {"ST", 16, 10, LongStoreShape::C, INTEGER}, {"ST", 16, 11, LongStoreShape::C, VECTOR},
    {"ST", 16, 10, LongStoreShape::D, INTEGER}, {"ST", 16, 11, LongStoreShape::D, VECTOR},
    {"ST", 16, 10, LongStoreShape::B, INTEGER}, {"ST", 16, 11, LongStoreShape::B, VECTOR},
    {"ST", 32, 5, LongStoreShape::A, VECTOR},   {"ST", 32, 6, LongStoreShape::E, INTEGER},
    {"ST", 32, 7, LongStoreShape::C, VECTOR},   {"ST", 32, 7, LongStoreShape::D, VECTOR},
    {"ST", 32, 7, LongStoreShape::B, VECTOR},
    {"ST", 64, 1, LongStoreShape::A, VECTOR},   {"ST", 64, 2, LongStoreShape::E, INTEGER},
    {"ST", 64, 3, LongStoreShape::C, VECTOR},   {"ST", 64, 3, LongStoreShape::D, VECTOR},
    {"ST", 64, 3, LongStoreShape::B, VECTOR},
    {"ST", 8, 12, LongStoreShape::A, INTEGER},  {"ST", 8, 13, LongStoreShape::A, VECTOR},
    {"ST", 8, 14, LongStoreShape::C, INTEGER},  {"ST", 8, 15, LongStoreShape::C, VECTOR},
    {"ST", 8, 14, LongStoreShape::D, INTEGER},  {"ST", 8, 15, LongStoreShape::D, VECTOR},
    {"ST", 8, 14, LongStoreShape::B, INTEGER},  {"ST", 8, 15, LongStoreShape::B, VECTOR},
    {"STI", 16, 8, LongStoreShape::A, INTEGER}, {"STI", 16, 9, LongStoreShape::A, VECTOR},
    {"STI", 32, 5, LongStoreShape::A, VECTOR},  {"STI", 64, 1, LongStoreShape::A, VECTOR},
    {"STI", 8, 12, LongStoreShape::A, INTEGER}, {"STI", 8, 13, LongStoreShape::A, VECTOR},
};

// Shape D: the zero bits, the element field and the datum field.
static FieldGroup elementDatumFields(int size, bool vector) {
    switch (size) {
    case 16: return vector ? FieldGroup{{"X", 0, 2}, {"VE", 0, 3}} : FieldGroup{{"X", 0, 4}, {"IE", 0, 1}};
    case 32: return {{"X", 0, 3}, {"VE", 0, 2}};
    case 64: return {{"X", 0, 4}, {"VE", 0, 1}};
    default: return vector ? FieldGroup{{"X", 0, 1}, {"VE", 0, 4}} : FieldGroup{{"X", 0, 3}, {"IE", 0, 2}};
    }
}

EncodingTable makeEncodingsLsu1StLong() {
    EncodingTable table;
    table.reserve(std::size(LONG_STORES));
    for (const LongStore& r : LONG_STORES) {
        const int i = std::string_view(r.operation) == "STI" ? 1 : 0;
        const bool vector = r.datum == VECTOR;
        const EncodingField datum = vector ? EncodingField{"VR", 0, 5} : EncodingField{"IR", 0, 5};
        int p = 0, q = 0;
        FieldGroup operands;
        switch (r.shape) {
        case LongStoreShape::A: operands = {{"X", 0, 5}, {"IR", 2, 5}, {"IR", 1, 5}, datum}; break;
        case LongStoreShape::B:
            p = 1;
            operands = {{"X", 0, 3}, {"VE", 1, 2}, {"IR", 2, 5}, {"VRR", 1, 5}, datum};
            break;
        case LongStoreShape::C: operands = {{"IR", 3, 5}, {"IR", 2, 5}, {"VR", 1, 5}, datum}; break;
        case LongStoreShape::D:
            q = 1;
            operands = joinFields({{{"IR", 2, 5}}, elementDatumFields(r.size, vector),
                                   {{"VR", 1, 5}, vector ? EncodingField{"VRR", 0, 5} : EncodingField{"IRR", 0, 5}}});
            break;
        case LongStoreShape::E: operands = {{"IR", 2, 5}, {"X", 0, 5}, {"VR", 1, 5}, {"IR", 0, 5}}; break;
        }
        table.emplace_back(lsu1Mnemonic(r.operation, std::to_string(r.size)),
                           joinFields({{{"D", 0, 1}, {"D", i, 1}, {"D", p, 1}, {"D", q, 1}, {"D", r.op, 4}}, operands,
                                       {{"D", 969, 12}}}));
    }
    return table;
}

// Absolute stores: address (17 bits), segment as a number or by name, the
// datum code and the datum field. For 8 and 16 bits the datum is written
// with sub-register 0, whose selector field is empty.
namespace {
struct AbsoluteStoreDatum {
    const char* size;
    FieldGroup codeAndDatum;
};
}  // namespace

static const AbsoluteStoreDatum ABSOLUTE_STORE_DATA[] = {
    {"16", {{"D", 6, 3}, {"IE", 0, 0}, {"IRR", 0, 5}}},
    {"32", {{"D", 5, 3}, {"IR", 0, 5}}},
    {"64", {{"D", 4, 3}, {"IR", 0, 5}}},
    {"64", {{"X", 0, 2}, {"VEI", 0, 1}, {"VRR", 0, 5}}},
    {"8", {{"D", 7, 3}, {"IE", 0, 0}, {"IRR", 0, 5}}},
};

// Each datum form has its segment-number row, then its segment-name row.
EncodingTable makeEncodingsLsu1Sta() {
    EncodingTable table;
    for (const AbsoluteStoreDatum& d : ABSOLUTE_STORE_DATA)
        for (const char* segment : {"0x", "E"})
            table.emplace_back(lsu1Mnemonic("STA", d.size),
                               joinFields({{{"0x", 2, 17}, {segment, 1, 3}}, d.codeAndDatum, {{"D", 1225, 12}}}));
    return table;
}

static const WrittenRow VECTOR_STORE_ROWS[] = {
    {"LSU1.STCV.X32", {{"0x", 3, 4}, {"D", 0, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"VR", 0, 5}, {"D", 1417, 12}}},
};

EncodingTable makeEncodingsLsu1Stcv() { return rowsAsWritten(VECTOR_STORE_ROWS); }

// Offset stores: offset (15 bits), datum code, address register, datum. The
// vector-element row of STO.64 stores element 0 as STO.64.L and element 1 as
// STO.64.H.
static const WrittenRow OFFSET_STORE_ROWS[] = {
    {"LSU1.STO.16", {{"0X", 2, 15}, {"D", 6, 3}, {"IE", 0, 0}, {"IR", 1, 5}, {"IRR", 0, 5}, {"D", 1737, 12}}},
    {"LSU1.STO.32", {{"0X", 2, 15}, {"D", 5, 3}, {"IR", 1, 5}, {"IR", 0, 5}, {"D", 1737, 12}}},
    {"LSU1.STO.64", {{"0X", 2, 15}, {"D", 0, 2}, {"VEI", 0, 1}, {"IR", 1, 5}, {"VRR", 0, 5}, {"D", 1737, 12}}},
    {"LSU1.STO.64", {{"0X", 2, 15}, {"D", 4, 3}, {"IR", 1, 5}, {"IR", 0, 5}, {"D", 1737, 12}}},
    {"LSU1.STO.64.H", {{"0X", 2, 15}, {"D", 0, 3}, {"IR", 1, 5}, {"VR", 0, 5}, {"D", 1737, 12}}},
    {"LSU1.STO.64.L", {{"0X", 2, 15}, {"D", 1, 3}, {"IR", 1, 5}, {"VR", 0, 5}, {"D", 1737, 12}}},
    {"LSU1.STO.8", {{"0X", 2, 15}, {"D", 7, 3}, {"IE", 0, 0}, {"IR", 1, 5}, {"IRR", 0, 5}, {"D", 1737, 12}}},
};

EncodingTable makeEncodingsLsu1Sto() { return rowsAsWritten(OFFSET_STORE_ROWS); }
