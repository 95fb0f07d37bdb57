// Generation-B CMU converting copies, CMU.CP.<size>.<a>.<b>: operand 1 of
// type a is copied into operand 0 as type b. Seven builders, one per pair of
// type groups, share one layout: a ten-bit head (a constant, at most one
// zero field, then operand 0's and operand 1's element fields), operand 0's
// register, operand 1's register and the builder's opcode field.
//
// The register files of the two operands make the form of a row: scalar to
// vector (sv), vector to scalar (vs), vector to vector (vv) and scalar to
// scalar (ss). A mnemonic has at most one row per form, so the registers an
// instruction names pick its row.

#include <array>
#include <cstring>
#include <initializer_list>
#include <span>
#include <vector>

#include "isa/gen_b_builders.h"
#include "isa/gen_b_cmu_rows.h"

namespace {

// The numeric order matters: blockHead uses SV, VS and VV as indexes 0, 1 and 2 into its table of
// form codes, which has no entry for SS. Keep SS last, and add a form code if another vector form
// is put in front of it.
enum class Form { SV, VS, VV, SS };

// The fields in front of the register fields and the two register kinds.
struct ConversionHead {
    // Used places come first, without gaps, because appendConversionRow stops at the first null
    // kind. The widths of the used places add up to ten bits, except in WIDE_SCALAR_32, where they
    // add up to twelve. The fullest heads, such as 5 + 1 + 2 + 2, use all four places.
    std::array<EncodingField, 4> head;  // unused places have a null kind
    // Only the kind is kept for each register; appendConversionRow adds the operand number (0 for
    // the destination, 1 for the source) and the width of five bits. A head with an element field
    // for an operand pairs it with one of the kinds spelled with an R after the register letter,
    // such as VRW or IRR.
    const char* destination;
    const char* source;
};

// Element conversions between types of different width (or of 16 bits
// both): the constant is the form code followed by the width code.
struct ElementConversion {
    // The two widths together are the key that elementConversion searches for, so a pair may stand
    // only once in the table.
    int32_t from;
    int32_t to;
    // The brace lists of the table fill these by position, in the order sv, vv, vs, ss. That is
    // not the order of Form, so swapping two members here would silently exchange the heads of two
    // forms.
    ConversionHead sv, vv, vs, ss;
};

// The scalar-to-scalar row of the 32-to-16 conversion names its destination
// with the register-with-selector kind of a source; it encodes the same.
const ElementConversion ELEMENT_CONVERSIONS[] = {
    {32, 16,
     {{{{"D", 1, 7}, {"VE", 0, 3}}}, "VRW", "IR"},
     {{{{"D", 17, 5}, {"VE", 0, 3}, {"VE", 1, 2}}}, "VRW", "VRR"},
     {{{{"D", 33, 7}, {"IE", 0, 1}, {"VE", 1, 2}}}, "IRW", "VRR"},
     {{{{"D", 209, 9}, {"IE", 0, 1}}}, "IRR", "IR"}},
    {16, 32,
     {{{{"D", 0, 7}, {"VE", 0, 2}, {"IE", 1, 1}}}, "VRW", "IRR"},
     {{{{"D", 16, 5}, {"VE", 0, 2}, {"VE", 1, 3}}}, "VRW", "VRR"},
     {{{{"D", 32, 7}, {"VE", 1, 3}}}, "IW", "VRR"},
     {{{{"D", 208, 9}, {"IE", 1, 1}}}, "IW", "IRR"}},
    {16, 16,
     {{{{"D", 1, 6}, {"VE", 0, 3}, {"IE", 1, 1}}}, "VRW", "IRR"},
     {{{{"D", 9, 4}, {"VE", 0, 3}, {"VE", 1, 3}}}, "VRW", "VRR"},
     {{{{"D", 17, 6}, {"IE", 0, 1}, {"VE", 1, 3}}}, "IRW", "VRR"},
     {{{{"D", 105, 8}, {"IE", 0, 1}, {"IE", 1, 1}}}, "IRW", "IRR"}},
    {8, 32,
     {{{{"D", 2, 6}, {"VE", 0, 2}, {"IE", 1, 2}}}, "VRW", "IRR"},
     {{{{"D", 10, 4}, {"VE", 0, 2}, {"VE", 1, 4}}}, "VRW", "VRR"},
     {{{{"D", 18, 6}, {"VE", 1, 4}}}, "IW", "VRR"},
     {{{{"D", 106, 8}, {"IE", 1, 2}}}, "IW", "IRR"}},
    {32, 8,
     {{{{"D", 3, 6}, {"VE", 0, 4}}}, "VRW", "IR"},
     {{{{"D", 11, 4}, {"VE", 0, 4}, {"VE", 1, 2}}}, "VRW", "VRR"},
     {{{{"D", 19, 6}, {"IE", 0, 2}, {"VE", 1, 2}}}, "IRW", "VRR"},
     {{{{"D", 107, 8}, {"IE", 0, 2}}}, "IRW", "IR"}},
    {8, 16,
     {{{{"D", 2, 5}, {"VE", 0, 3}, {"IE", 1, 2}}}, "VRW", "IRR"},
     {{{{"D", 6, 3}, {"VE", 0, 3}, {"VE", 1, 4}}}, "VRW", "VRR"},
     {{{{"D", 10, 5}, {"IE", 0, 1}, {"VE", 1, 4}}}, "IRW", "VRR"},
     {{{{"D", 54, 7}, {"IE", 0, 1}, {"IE", 1, 2}}}, "IRW", "IRR"}},
    {16, 8,
     {{{{"D", 3, 5}, {"VE", 0, 4}, {"IE", 1, 1}}}, "VRW", "IRR"},
     {{{{"D", 7, 3}, {"VE", 0, 4}, {"VE", 1, 3}}}, "VRW", "VRR"},
     {{{{"D", 11, 5}, {"IE", 0, 2}, {"VE", 1, 3}}}, "IRW", "VRR"},
     {{{{"D", 55, 7}, {"IE", 0, 2}, {"IE", 1, 1}}}, "IRW", "IRR"}},
};

// Element conversions between two 32-bit types have their constants whole;
// a float source and an integer source use different sets.
struct Element32Set {
    // The member names match those of ElementConversion, which lets headOfForm serve both types.
    // The order is again sv, vv, vs, ss, and the initializers below depend on it.
    ConversionHead sv, vv, vs, ss;
};

// The element fields here have two bits, enough to number the four 32-bit elements of a vector
// register. In the sv, vv and vs heads a single zero bit stands directly in front of the first
// element field; that is the pattern a builder with widenedSelectors folds into the field.
const Element32Set FLOAT_SOURCE_SET = {
    {{{{"D", 23, 7}, {"X", 0, 1}, {"VE", 0, 2}}}, "VRW", "IR"},
    {{{{"D", 15, 5}, {"X", 0, 1}, {"VE", 0, 2}, {"VE", 1, 2}}}, "VRW", "VRR"},
    {{{{"D", 31, 7}, {"X", 0, 1}, {"VE", 1, 2}}}, "IW", "VRR"},
    {{{{"D", 50, 7}, {"X", 0, 3}}}, "IW", "IR"},
};

// Only the sv and vs heads differ from the float set; vv and ss are the same in both. The zero
// field in sv and vs is three bits wide here, so the widening in appendConversionRow, which looks
// for a one-bit zero field, would leave those two heads as they are.
const Element32Set INTEGER_SOURCE_SET = {
    {{{{"D", 5, 5}, {"X", 0, 3}, {"VE", 0, 2}}}, "VRW", "IR"},
    {{{{"D", 15, 5}, {"X", 0, 1}, {"VE", 0, 2}, {"VE", 1, 2}}}, "VRW", "VRR"},
    {{{{"D", 7, 5}, {"X", 0, 3}, {"VE", 1, 2}}}, "IW", "VRR"},
    {{{{"D", 50, 7}, {"X", 0, 3}}}, "IW", "IR"},
};

// The one 32-to-32 copy whose scalar row has a constant two bits wider (a
// 34-bit word of the same value).
const ConversionHead WIDE_SCALAR_32 = {{{{"D", 50, 9}, {"X", 0, 3}}}, "IW", "IR"};

// Block conversions convert a block of elements at once; t names the
// widths. A vector operand is whole, a 64-bit half or a 32-bit quarter.
enum class Part { WHOLE, HALF, QUARTER };

// This describes vector operands only. blockHead replaces the side that is an integer register by
// WHOLE, so a HALF or QUARTER here has no effect in a form where that operand is scalar.
struct BlockParts {
    Part destination;
    Part source;
};

// The position of an entry is its t, so entries can't be reordered. The narrower side shrinks with
// the ratio of the widths: four 32-bit elements fill 128 bits, while the four 8-bit elements they
// come from in t 4 need 32 bits, a quarter. No entry has a part on both sides, and blockHead
// relies on that.
const BlockParts BLOCK_PARTS[] = {
    {Part::WHOLE, Part::WHOLE},   // t 0: 32 to 32
    {Part::WHOLE, Part::HALF},    // t 1: 16 to 32
    {Part::HALF, Part::WHOLE},    // t 2: 32 to 16
    {Part::WHOLE, Part::WHOLE},   // t 3: 16 to 16
    {Part::WHOLE, Part::QUARTER}, // t 4: 8 to 32
    {Part::QUARTER, Part::WHOLE}, // t 5: 32 to 8
    {Part::WHOLE, Part::HALF},    // t 6: 8 to 16
    {Part::HALF, Part::WHOLE},    // t 7: 16 to 8
};

// Builds the head for one block conversion instead of reading it from a table. t must be 0 to 7,
// since it indexes BLOCK_PARTS and fills the low four bits of the constant. For the vector forms,
// an eight-bit constant is followed by exactly two more bits, whichever branch is taken.
ConversionHead blockHead(int32_t t, Form form) {
    // The scalar form has no element to select and must leave before FORM_CODES is indexed. Its
    // nine-bit constants run from 192 to 199 and one zero bit completes the ten.
    if (form == Form::SS) return {{{{"D", 192 + t, 9}, {"X", 0, 1}}}, "IW", "IR"};
    static constexpr int32_t FORM_CODES[] = {0b0010, 0b0011, 0b0111};  // sv, vs, vv
    // The shift binds tighter than the or, so the form code lands above the four bits of t. For t
    // 5 in form SV this gives 2 << 4 | 5 = 37; for t 1 in form VV it gives 7 << 4 | 1 = 113.
    const int32_t constant = FORM_CODES[static_cast<int>(form)] << 4 | t;
    // In form VS the destination is an integer register, so the part from the table is dropped and
    // no element field is made for it. For t 2, VS therefore ends in the plain two-bit zero field
    // although the table says HALF.
    const Part destination = form == Form::VS ? Part::WHOLE : BLOCK_PARTS[t].destination;
    const Part source = form == Form::SV ? Part::WHOLE : BLOCK_PARTS[t].source;
    // These are the kinds for whole operands. The branches below change a kind to its element
    // variant only for the side that gets an element field.
    ConversionHead head{{{{"D", constant, 8}}},
                        form == Form::VS ? "IW" : "VW",
                        form == Form::SV ? "IR" : "VR"};
    // At most one side is a part, so the first match settles the layout. A table entry with parts
    // on both sides would get an element field for its destination only.
    if (destination == Part::HALF) {
        // One bit chooses between the two halves, so a zero bit is needed to keep the head at ten
        // bits. The zero bit has to come first, both for the layout and for the widening in
        // appendConversionRow.
        head.head[1] = {"X", 0, 1};
        head.head[2] = {"VE", 0, 1};
        head.destination = "VRW";
    } else if (destination == Part::QUARTER) {
        // Four quarters need two selector bits, which use up the space by themselves. There is no
        // zero bit here for a builder to fold in.
        head.head[1] = {"VE", 0, 2};
        head.destination = "VRW";
    } else if (source == Part::HALF) {
        // For t 1 in form VV the head becomes constant 113 in eight bits, one zero bit and one
        // element bit for operand 1, with kinds VW and VRR.
        head.head[1] = {"X", 0, 1};
        head.head[2] = {"VE", 1, 1};
        head.source = "VRR";
    } else if (source == Part::QUARTER) {
        head.head[1] = {"VE", 1, 2};
        head.source = "VRR";
    } else {
        // With both operands whole there is nothing to select and both bits stay zero, as for t 0
        // in each vector form or t 1 in form SV.
        head.head[1] = {"X", 0, 2};
    }
    return head;
}

// The further scalar-to-scalar rows, each under one mnemonic of its own.
const ConversionHead FURTHER_204 = {{{{"D", 204, 9}, {"IE", 0, 1}}}, "IRW", "IR"};
// Here the element bit belongs to operand 1, while in the row before it belongs to operand 0. A
// nine-bit constant and one element bit cover two ten-bit values: 204 gives 408 and 409, and 205
// gives 410 and 411.
const ConversionHead FURTHER_205 = {{{{"D", 205, 9}, {"IE", 1, 1}}}, "IW", "IRR"};
// The constants 412 to 415 fill all ten bits, leaving no element field. They continue directly
// after the values 408 to 411 taken by the two nine-bit constants, so the six rows stay distinct
// under one opcode.
const ConversionHead FURTHER_412 = {{{{"D", 412, 10}}}, "IW", "IR"};
const ConversionHead FURTHER_413 = {{{{"D", 413, 10}}}, "IW", "IR"};
const ConversionHead FURTHER_414 = {{{{"D", 414, 10}}}, "IW", "IR"};
const ConversionHead FURTHER_415 = {{{{"D", 415, 10}}}, "IW", "IR"};

// What a run of rows of one mnemonic converts.
struct Conversion {
    // The kind decides which of the members below headOf reads; the others keep their defaults.
    // Build values through the helper functions, which set the matching member.
    enum Kind { ELEMENT, ELEMENT_32, ELEMENT_32_WIDE_SCALAR, BLOCK, FURTHER } kind;
    int32_t from = 0, to = 0;           // ELEMENT: widths in bits
    const Element32Set* set = nullptr;  // ELEMENT_32 and its wide twin
    int32_t t = 0;                      // BLOCK
    const ConversionHead* further = nullptr;
};

// The helpers fill the members by position, so their brace lists must follow any change in the
// order of the members of Conversion.
Conversion element(int32_t from, int32_t to) { return {Conversion::ELEMENT, from, to}; }
// Only the address of the set is stored. The set has to outlive the static run tables, which holds
// for the constants at namespace scope but would not for a temporary.
Conversion element32(const Element32Set& set) { return {Conversion::ELEMENT_32, 0, 0, &set}; }
Conversion element32WideScalar(const Element32Set& set) {
    return {Conversion::ELEMENT_32_WIDE_SCALAR, 0, 0, &set};
}
// No head is stored for a block run; headOf calls blockHead with this t once for each form listed.
Conversion block(int32_t t) { return {Conversion::BLOCK, 0, 0, nullptr, t}; }
// Keeps a pointer to the head, so the argument must be one of the namespace-scope constants. The
// head has a single layout, and a run that uses it should list SS alone.
Conversion further(const ConversionHead& head) { return {Conversion::FURTHER, 0, 0, nullptr, 0, &head}; }

// A linear search for an exact match of both widths. Direction counts: 16 to 32 and 32 to 16 are
// separate entries.
const ElementConversion& elementConversion(int32_t from, int32_t to) {
    for (const ElementConversion& conversion : ELEMENT_CONVERSIONS)
        if (conversion.from == from && conversion.to == to) return conversion;
    // A new pair of widths needs its entry in the table before a run names it, because a pair
    // without one gets the 32-to-16 heads and no error is raised.
    return ELEMENT_CONVERSIONS[0];  // unreachable with the widths the runs name
}

// Picks the head by member name and not by index, because the members stand in the order sv, vv,
// vs, ss and Form counts SV, VS, VV, SS. The result refers into heads, so it is valid only as long
// as heads is.
template <typename Heads>
const ConversionHead& headOfForm(const Heads& heads, Form form) {
    switch (form) {
    case Form::SV:
        return heads.sv;
    case Form::VS:
        return heads.vs;
    case Form::VV:
        return heads.vv;
    // SS leaves the switch and reaches the return at the end, which also gives the function a
    // return on every path.
    case Form::SS:
        break;
    }
    return heads.ss;
}

// Turns a run's conversion and one form into a complete head. It returns by value because
// blockHead makes its result on the spot, while the other kinds copy from constants.
ConversionHead headOf(const Conversion& conversion, Form form) {
    switch (conversion.kind) {
    case Conversion::ELEMENT:
        return headOfForm(elementConversion(conversion.from, conversion.to), form);
    case Conversion::ELEMENT_32:
        return headOfForm(*conversion.set, form);
    case Conversion::ELEMENT_32_WIDE_SCALAR:
        // Only the scalar row is exchanged; the three vector forms come from the set as in the
        // plain kind. The nine-bit constant and three zero bits make a head of twelve bits, which
        // brings this row to 34 bits.
        return form == Form::SS ? WIDE_SCALAR_32 : headOfForm(*conversion.set, form);
    case Conversion::BLOCK:
        return blockHead(conversion.t, form);
    // The form is ignored for this kind. Listing a form other than SS in such a run would add a
    // second row with the same fields.
    case Conversion::FURTHER:
        break;
    }
    return *conversion.further;
}

// The forms of one mnemonic's rows, in row order.
class FormOrder {
public:
    // Copies the list, so a static run table doesn't depend on the lifetime of the braces it was
    // written with. The list may hold at most four forms, the size of the array.
    constexpr FormOrder(std::initializer_list<Form> list) {
        for (Form form : list) forms[count++] = form;
    }
    const Form* begin() const { return forms.data(); }
    // The end follows count, not the array. Unused places are zero, which reads as SV, and would
    // otherwise add false rows to a run such as {VS}.
    const Form* end() const { return forms.data() + count; }
    size_t size() const { return count; }

private:
    std::array<Form, 4> forms{};
    size_t count = 0;
};

// The rows of one mnemonic.
struct ConversionRun {
    // One mnemonic may have several runs when its forms use different kinds of head:
    // CMU.CP.64.U8F.F16 takes its VS row from block(6) and its SS row from FURTHER_413.
    const char* mnemonic;
    Conversion conversion;
    FormOrder forms;
};

// Short names for the run tables, where the order inside the braces is the order of the rows.
constexpr Form SV = Form::SV, VS = Form::VS, VV = Form::VV, SS = Form::SS;

// One builder's choices: its opcode field and whether a zero bit in front of
// an element field widens that field instead.
struct ConversionBuilder {
    int32_t opcode;
    // True only for the float-to-unsigned builder. It changes how the shared heads are split into
    // fields, never their total width.
    bool widenedSelectors;
};

// Joins the head, the two register fields and the opcode into one row. A ten-bit head gives 10 + 5
// + 5 + 12 = 32 bits.
void appendConversionRow(EncodingTable& table, const char* mnemonic, const ConversionHead& head,
                         const ConversionBuilder& builder) {
    std::vector<EncodingField> fields;
    // Four head places plus the destination, source and opcode fields are the most a row can have.
    fields.reserve(7);
    for (const EncodingField& field : head.head) {
        if (field.kind == nullptr) break;
        // Reading the second character is valid for one-letter kinds such as D and X as well,
        // since it is then the terminating zero.
        const bool isElement = field.kind[1] == 'E' && (field.kind[0] == 'V' || field.kind[0] == 'I');
        // The zero field must be exactly one bit wide and directly in front. Once it has been
        // replaced, the last field is an element field, so a second element field right after it
        // is added unchanged.
        if (builder.widenedSelectors && isElement && !fields.empty() && std::strcmp(fields.back().kind, "X") == 0 &&
            fields.back().width == 1) {
            // Overwrites the zero field instead of adding a field, so the width is kept. The float
            // vv head 5 + 1 + 2 + 2 becomes 5 + 3 + 2, where operand 0 has the three-bit field and
            // operand 1 still has two bits.
            fields.back() = {field.kind, field.arg, field.width + 1};
            continue;
        }
        fields.push_back(field);
    }
    fields.push_back({head.destination, 0, 5});
    fields.push_back({head.source, 1, 5});
    fields.push_back({"D", builder.opcode, 12});
    table.emplace_back(mnemonic, std::move(fields));
}

// Counts the rows first so that the table is allocated once, then appends them run by run and,
// within a run, in the order of its forms. The order of the rows is therefore set entirely by the
// run tables.
EncodingTable conversionRows(std::span<const ConversionRun> runs, const ConversionBuilder& builder) {
    EncodingTable table;
    size_t count = 0;
    for (const ConversionRun& run : runs) count += run.forms.size();
    table.reserve(count);
    for (const ConversionRun& run : runs)
        for (Form form : run.forms) appendConversionRow(table, run.mnemonic, headOf(run.conversion, form), builder);
    return table;
}

}  // namespace

// The VS row of CMU.CP.64.U8F.F16 comes from block(6), like the VS row of CMU.CP.128.U8F.F16, so
// the two have the same fields and differ in mnemonic only. Twelve runs of four forms and eight of
// one form give 56 rows.
EncodingTable makeEncodingsCmuCpFloatToFloat() {
    static const ConversionRun RUNS[] = {
        {"CMU.CP.128.F16.F32", block(1), {SV, VS, VV, SS}},
        {"CMU.CP.128.U8F.F16", block(6), {SV, VS, VV, SS}},
        {"CMU.CP.128.U8F.F32", block(4), {SV, VS, VV, SS}},
        {"CMU.CP.16.F32.F16", element(32, 16), {SV, VV, VS, SS}},
        {"CMU.CP.16.U8F.F16", element(8, 16), {SV, VV, VS, SS}},
        {"CMU.CP.32.F16.F32", element(16, 32), {SV, VV, VS, SS}},
        {"CMU.CP.32.F32.U8FS", block(5), {SV, VS, VV, SS}},
        {"CMU.CP.32.U8F.F32", element(8, 32), {SV, VV, VS, SS}},
        {"CMU.CP.64.F16.U8FS", block(7), {SV, VS, VV, SS}},
        {"CMU.CP.64.F32.F16", block(2), {SV, VS, VV, SS}},
        {"CMU.CP.64.U8F.F16", block(6), {VS}},
        {"CMU.CP.8.F16.U8FS", element(16, 8), {SV, VV, VS, SS}},
        {"CMU.CP.8.F32.U8FS", element(32, 8), {SV, VV, VS, SS}},
        {"CMU.CP.16.F16.U8FS", further(FURTHER_204), {SS}},
        {"CMU.CP.32.F32.F32", element32(FLOAT_SOURCE_SET), {SS}},
        {"CMU.CP.32.U8F.F16", further(FURTHER_205), {SS}},
        {"CMU.CP.32.F16.U8FS", further(FURTHER_412), {SS}},
        {"CMU.CP.32.F16.F16", further(FURTHER_414), {SS}},
        {"CMU.CP.64.U8F.F16", further(FURTHER_413), {SS}},
        {"CMU.CP.64.F16.F16", further(FURTHER_415), {SS}},
    };
    return conversionRows(RUNS, {385, false});
}

// CMU.CP.32.F32.I32S is the one run that uses the wide scalar head, so its SS row is 34 bits long
// while the other rows have 32. Some runs list their forms in an order of their own, and that
// order carries over to the table.
EncodingTable makeEncodingsCmuCpFloatToSigned() {
    static const ConversionRun RUNS[] = {
        {"CMU.CP.128.F16.I16S", block(3), {SV, VS, VV, SS}},
        {"CMU.CP.128.F16.I32S", block(1), {SV, VS, VV, SS}},
        {"CMU.CP.128.F32.I32S", block(0), {SV, VS, VV, SS}},
        {"CMU.CP.16.F16.I16S", element(16, 16), {SV, VV, VS, SS}},
        {"CMU.CP.16.F16.I8S", further(FURTHER_204), {SS}},
        {"CMU.CP.16.F32.I16S", element(32, 16), {SV, VV, VS, SS}},
        {"CMU.CP.32.F16.I32S", element(16, 32), {SV, VV, VS, SS}},
        {"CMU.CP.32.F16.I8S", further(FURTHER_412), {SS}},
        {"CMU.CP.32.F16.I16S", further(FURTHER_414), {SS}},
        {"CMU.CP.32.U8F.I16", further(FURTHER_205), {SS}},
        {"CMU.CP.32.F32.I32S", element32WideScalar(FLOAT_SOURCE_SET), {VV, SV, VS, SS}},
        {"CMU.CP.32.F32.I8S", block(5), {SV, VS, VV, SS}},
        {"CMU.CP.64.F16.I8S", block(7), {SV, VS, VV, SS}},
        {"CMU.CP.64.F32.I16S", block(2), {SV, VS, SS, VV}},
        {"CMU.CP.64.U8F.I16", further(FURTHER_413), {SS}},
        {"CMU.CP.64.F16.I16S", further(FURTHER_415), {SS}},
        {"CMU.CP.8.F16.I8S", element(16, 8), {SV, VV, VS, SS}},
        {"CMU.CP.8.F32.I8S", element(32, 8), {SV, VV, VS, SS}},
    };
    return conversionRows(RUNS, {897, false});
}

// This builder keeps no zero bit in front of an element field: the field
// takes that bit and is one bit wider.
EncodingTable makeEncodingsCmuCpFloatToUnsigned() {
    static const ConversionRun RUNS[] = {
        {"CMU.CP.128.F16.U16S", block(3), {SV, VS, VV, SS}},
        {"CMU.CP.128.F16.U32S", block(1), {SV, VS, VV, SS}},
        {"CMU.CP.128.F32.U32S", block(0), {SV, VS, VV, SS}},
        {"CMU.CP.16.F16.U8S", further(FURTHER_204), {SS}},
        {"CMU.CP.16.F16.U16S", element(16, 16), {SV, VV, VS, SS}},
        {"CMU.CP.16.F32.U16S", element(32, 16), {SV, VV, VS, SS}},
        {"CMU.CP.32.U8F.U16", further(FURTHER_205), {SS}},
        {"CMU.CP.32.F16.U8S", further(FURTHER_412), {SS}},
        {"CMU.CP.32.F16.U16S", further(FURTHER_414), {SS}},
        {"CMU.CP.32.F16.U32S", element(16, 32), {SV, VV, VS, SS}},
        {"CMU.CP.32.F32.U32S", element32(FLOAT_SOURCE_SET), {VV, SV, VS, SS}},
        {"CMU.CP.32.F32.U8S", block(5), {SV, VS, VV, SS}},
        {"CMU.CP.64.U8F.U16", further(FURTHER_413), {SS}},
        {"CMU.CP.64.F16.U16S", further(FURTHER_415), {SS}},
        {"CMU.CP.64.F16.U8S", block(7), {SV, VS, VV, SS}},
        {"CMU.CP.64.F32.U16S", block(2), {SV, VS, SS, VV}},
        {"CMU.CP.8.F16.U8S", element(16, 8), {SV, VV, VS, SS}},
        {"CMU.CP.8.F32.U8S", element(32, 8), {SV, VV, VS, SS}},
    };
    // The flag affects the float 32-bit set in forms SV, VV and VS, and the HALF rows of block(1),
    // block(2) and block(7). The element heads contain no zero field and come out the same as in
    // the other builders.
    return conversionRows(RUNS, {1153, true});
}

// The 32-bit source is an integer, so CMU.CP.32.I32.F32 takes its sv and vs heads from
// INTEGER_SOURCE_SET. The repeated block(6) row in form VS again gives the 64 mnemonic the same
// fields as its 128 counterpart.
EncodingTable makeEncodingsCmuCpSignedToFloat() {
    static const ConversionRun RUNS[] = {
        {"CMU.CP.128.I16.F16", block(3), {SV, VS, VV, SS}},
        {"CMU.CP.128.I16.F32", block(1), {SV, VS, VV, SS}},
        {"CMU.CP.128.I32.F32", block(0), {SV, VS, VV, SS}},
        {"CMU.CP.128.I8.F16", block(6), {SV, VS, VV, SS}},
        {"CMU.CP.128.I8.F32", block(4), {SV, VS, VV, SS}},
        {"CMU.CP.16.I16.F16", element(16, 16), {SV, VV, VS, SS}},
        {"CMU.CP.16.I32.F16", element(32, 16), {SV, VV, VS, SS}},
        {"CMU.CP.16.I8.F16", element(8, 16), {SV, VV, VS, SS}},
        {"CMU.CP.32.I16.F32", element(16, 32), {SV, VV, VS, SS}},
        {"CMU.CP.32.I32.F32", element32(INTEGER_SOURCE_SET), {SV, VS, VV, SS}},
        {"CMU.CP.32.I8.F32", element(8, 32), {SV, VV, VS, SS}},
        {"CMU.CP.64.I32.F16", block(2), {SV, VS, SS, VV}},
        {"CMU.CP.64.I8.F16", block(6), {VS}},
        {"CMU.CP.16.I16.U8FS", further(FURTHER_204), {SS}},
        {"CMU.CP.32.I8.F16", further(FURTHER_205), {SS}},
        {"CMU.CP.32.I16.U8FS", further(FURTHER_412), {SS}},
        {"CMU.CP.32.I16.F16", further(FURTHER_414), {SS}},
        {"CMU.CP.64.I8.F16", further(FURTHER_413), {SS}},
        {"CMU.CP.64.I16.F16", further(FURTHER_415), {SS}},
    };
    return conversionRows(RUNS, {1409, false});
}

// There is no run for 16-to-16 elements; CMU.CP.32.I16.I16 and CMU.CP.64.I16.I16 exist in scalar
// form only, through FURTHER_414 and FURTHER_415.
EncodingTable makeEncodingsCmuCpSignedToSigned() {
    static const ConversionRun RUNS[] = {
        {"CMU.CP.128.I16.I32", block(1), {SV, VS, VV, SS}},
        {"CMU.CP.128.I8.I16", block(6), {SV, VS, VV, SS}},
        {"CMU.CP.128.I8.I32", block(4), {SV, VS, VV, SS}},
        {"CMU.CP.16.I32.I16S", element(32, 16), {SV, VV, VS, SS}},
        {"CMU.CP.16.I8.I16", element(8, 16), {SV, VV, VS, SS}},
        {"CMU.CP.32.I16.I32", element(16, 32), {SV, VV, VS, SS}},
        {"CMU.CP.32.I32.I8S", block(5), {SV, VS, VV, SS}},
        {"CMU.CP.32.I8.I32", element(8, 32), {SV, VV, VS, SS}},
        {"CMU.CP.64.I16.I8S", block(7), {SV, VS, VV, SS}},
        {"CMU.CP.64.I32.I16S", block(2), {SV, VS, SS, VV}},
        {"CMU.CP.64.I8.I16", block(6), {VS}},
        {"CMU.CP.8.I16.I8S", element(16, 8), {SV, VV, VS, SS}},
        {"CMU.CP.8.I32.I8S", element(32, 8), {SV, VV, VS, SS}},
        {"CMU.CP.16.I16.I8S", further(FURTHER_204), {SS}},
        {"CMU.CP.32.I32.I32", element32(INTEGER_SOURCE_SET), {SS}},
        {"CMU.CP.32.I8.I16", further(FURTHER_205), {SS}},
        {"CMU.CP.32.I16.I8S", further(FURTHER_412), {SS}},
        {"CMU.CP.32.I16.I16", further(FURTHER_414), {SS}},
        {"CMU.CP.64.I8.I16", further(FURTHER_413), {SS}},
        {"CMU.CP.64.I16.I16", further(FURTHER_415), {SS}},
    };
    return conversionRows(RUNS, {1665, false});
}

// The heads are the same as for signed sources, including the integer 32-bit set. Only the opcode,
// 3713 against 1409, separates U16 to F32 from I16 to F32, so a wrong opcode here would make the
// rows collide.
EncodingTable makeEncodingsCmuCpUnsignedToFloat() {
    static const ConversionRun RUNS[] = {
        {"CMU.CP.16.U16.F16", element(16, 16), {SV, VV, VS, SS}},
        {"CMU.CP.16.U32.F16", element(32, 16), {SV, VV, VS, SS}},
        {"CMU.CP.16.U8.F16", element(8, 16), {SV, VV, VS, SS}},
        {"CMU.CP.128.U32.F32", block(0), {SV, VS, VV, SS}},
        {"CMU.CP.128.U8.F16", block(6), {SV, VS, VV, SS}},
        {"CMU.CP.128.U16.F16", block(3), {SV, VS, VV, SS}},
        {"CMU.CP.128.U16.F32", block(1), {SV, VS, VV, SS}},
        {"CMU.CP.128.U8.F32", block(4), {SV, VS, VV, SS}},
        {"CMU.CP.32.U16.F32", element(16, 32), {SV, VV, VS, SS}},
        {"CMU.CP.32.U32.F32", element32(INTEGER_SOURCE_SET), {SV, VS, VV, SS}},
        {"CMU.CP.32.U8.F32", element(8, 32), {SV, VV, VS, SS}},
        {"CMU.CP.64.U32.F16", block(2), {VV, SV, VS, SS}},
        {"CMU.CP.64.U8.F16", block(6), {VS}},
        {"CMU.CP.16.U16.U8FS", further(FURTHER_204), {SS}},
        {"CMU.CP.32.U8.F16", further(FURTHER_205), {SS}},
        {"CMU.CP.32.U16.U8FS", further(FURTHER_412), {SS}},
        {"CMU.CP.32.U16.F16", further(FURTHER_414), {SS}},
        {"CMU.CP.64.U8.F16", further(FURTHER_413), {SS}},
        {"CMU.CP.64.U16.F16", further(FURTHER_415), {SS}},
    };
    return conversionRows(RUNS, {3713, false});
}

// Uses the same conversions and forms as the signed-to-signed builder, under opcode 3969 instead
// of 1665. A change to a shared head reaches both tables.
EncodingTable makeEncodingsCmuCpUnsignedToUnsigned() {
    static const ConversionRun RUNS[] = {
        {"CMU.CP.128.U16.U32", block(1), {SV, VS, VV, SS}},
        {"CMU.CP.128.U8.U16", block(6), {SV, VS, VV, SS}},
        {"CMU.CP.128.U8.U32", block(4), {SV, VS, VV, SS}},
        {"CMU.CP.16.U32.U16S", element(32, 16), {SV, VV, VS, SS}},
        {"CMU.CP.16.U8.U16", element(8, 16), {SV, VV, VS, SS}},
        {"CMU.CP.32.U16.U32", element(16, 32), {SV, VV, VS, SS}},
        {"CMU.CP.32.U32.U8S", block(5), {SV, VS, VV, SS}},
        {"CMU.CP.32.U8.U32", element(8, 32), {SV, VV, VS, SS}},
        {"CMU.CP.64.U16.U8S", block(7), {SV, VS, VV, SS}},
        {"CMU.CP.64.U32.U16S", block(2), {SV, VS, VV, SS}},
        {"CMU.CP.64.U8.U16", block(6), {VS}},
        {"CMU.CP.8.U16.U8S", element(16, 8), {SV, VV, VS, SS}},
        {"CMU.CP.8.U32.U8S", element(32, 8), {SV, VV, VS, SS}},
        {"CMU.CP.16.U16.U8S", further(FURTHER_204), {SS}},
        {"CMU.CP.32.U32.U32", element32(INTEGER_SOURCE_SET), {SS}},
        {"CMU.CP.32.U8.U16", further(FURTHER_205), {SS}},
        {"CMU.CP.32.U16.U8S", further(FURTHER_412), {SS}},
        {"CMU.CP.32.U16.U16", further(FURTHER_414), {SS}},
        {"CMU.CP.64.U8.U16", further(FURTHER_413), {SS}},
        {"CMU.CP.64.U16.U16", further(FURTHER_415), {SS}},
    };
    return conversionRows(RUNS, {3969, false});
}
