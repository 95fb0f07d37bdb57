// Generation-B CMU copy rows: the template of the typed copies, the plain
// copies and the whole-vector copies from one integer register. Every copy row
// carries INSTR_CONFLICT_GROUP_A, which the pipe check pairs with the LSU
// swizzles.

#include <algorithm>
#include <charconv>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/tables/gen_b_cmu_families.h"
#include "analyzer/tables/gen_b_resource_ids.h"

namespace {

// Builds the resource rows of the CMU copies, each a mnemonic, flags, an operand signature and a
// list of usages. appendCopyGridRows walks grids of conversions and signatures and hands each row
// to a CopyRowBuilder, which takes a matching written-out row if one is left and otherwise
// computes the usages with copyRowUsages. That function derives register extents, ports and the
// write cycle from the mnemonic's text and two signature letters. The whole-vector copies bypass
// it and fill in their usages directly. Rows are appended in table order, so the nesting of the
// loops matters.
constexpr int32_t kIntegerWritePorts[] = {IRFwp3, IRFwp1, IRFwp4, IRFwp5};
// Ports are taken from the front of both arrays, one per 32-bit register, so a 64-bit integer
// source holds IRFrp7 and IRFrp6. Four entries cover at most 128 bits of integer operand.
constexpr int32_t kIntegerReadPorts[] = {IRFrp7, IRFrp6, IRFrp10, IRFrp5};

struct ElementType {
    std::string_view name;
    int32_t bits;
    bool floating;
};

// U8F counts as not floating: F32 to U8F is therefore a change of representation and writes a
// cycle later, while U8F to U8 is not.
constexpr ElementType kElementTypes[] = {
    {"I8", 8, false},   {"U8", 8, false},   {"U8F", 8, false}, {"I16", 16, false}, {"U16", 16, false},
    {"F16", 16, true},  {"I32", 32, false}, {"U32", 32, false}, {"F32", 32, true},
};

// A type by its name; a narrowing destination may carry a trailing "S".
const ElementType* elementTypeOf(std::string_view name) {
    // The first pass tries the name as it stands, the second without one trailing "S": "U8FS"
    // misses, is cut to "U8F" and matches. An unknown name gives nullptr, which the callers treat
    // as no conversion.
    for (int pass = 0; pass < 2; ++pass) {
        for (const ElementType& type : kElementTypes)
            if (type.name == name) return &type;
        if (!name.ends_with('S')) break;
        name.remove_suffix(1);
    }
    return nullptr;
}

// The words are views into text, so the text must outlive them. Empty input yields one empty word,
// not an empty list.
std::vector<std::string_view> wordsOf(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    words.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        words.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    words.push_back(text.substr(start));
    return words;
}

bool inVectorFile(char letter) { return letter == 'v' || letter == 'c'; }

// The extent is the offset of the last unit from the first, counted in bytes for the vector file
// and in 32-bit registers for 'i': 128 bits give 15 for 'v' and 3 for 'i'. Any other letter stays
// within one register and gives 0. An 'i' operand needs at least 32 bits.
int32_t extentOf(char letter, int32_t bits) {
    if (inVectorFile(letter)) return bits / 8 - 1;
    return letter == 'i' ? bits / 32 - 1 : 0;
}

int32_t registerCountOf(char letter, int32_t bits) { return letter == 'i' ? bits / 32 : 1; }

// Exactly one side floating point: the value changes representation and
// arrives one cycle later.
int32_t writeCycleOf(const ElementType* from, const ElementType* to) {
    // A missing type on either side, as in a plain copy, leaves the write in cycle 0.
    return from != nullptr && to != nullptr && from->floating != to->floating ? 1 : 0;
}

constexpr InstrFlags kCopyFlags = INSTR_CONFLICT_GROUP_A;

}  // namespace

// The operand usages come first, destination before source, with -1 in place of a resource id;
// unit and ports follow. Only the first two signature letters are read. A mnemonic of fewer than
// three words or a signature of fewer than two letters throws std::out_of_range.
std::vector<ResourceUsage> copyRowUsages(std::string_view mnemonic, std::string_view signature) {
    // "CMU", "CP", size, then the source and destination types if any.
    const std::vector<std::string_view> words = wordsOf(mnemonic, '.');
    int32_t size = 0;
    const std::string_view sizeText = words.at(2);
    // A size without leading digits or too large for int32_t is reported through ec and ends in
    // the exception.
    if (std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size).ec != std::errc{})
        throw std::invalid_argument("copy size of " + std::string(mnemonic));
    const ElementType* from = words.size() > 4 ? elementTypeOf(words[3]) : nullptr;
    const ElementType* to = words.size() > 4 ? elementTypeOf(words[4]) : nullptr;
    const int32_t destinationBits = size;
    // The size is the destination's width. Dividing first gives the number of elements, which the
    // source holds at its own width: "CMU.CP.32.F32.U8" moves 32 / 8 = 4 elements and reads 4 * 32
    // = 128 bits. Size must be a multiple of the destination element's width.
    const int32_t sourceBits = from != nullptr && to != nullptr ? size / to->bits * from->bits : size;
    const int32_t cycle = writeCycleOf(from, to);
    const char destination = signature.at(0);
    const char source = signature.at(1);

    std::vector<ResourceUsage> usages;
    usages.reserve(3 + std::size(kIntegerWritePorts) + std::size(kIntegerReadPorts));
    usages.emplace_back(-1, extentOf(destination, destinationBits), WRITE, cycle, cycle);
    usages.emplace_back(-1, extentOf(source, sourceBits), READ, 0, 0);
    usages.emplace_back(CMU, CMU, OCCUPY, 0, 0);
    if (inVectorFile(destination)) {
        // One vector port serves whatever the width; only integer operands take more ports as they
        // grow. The port is held in the cycle of the write, which a conversion may delay, while
        // the reads stay in cycle 0.
        usages.emplace_back(VRFwp1, VRFwp1, OCCUPY, cycle, cycle);
    } else {
        for (int32_t port = 0; port < registerCountOf(destination, destinationBits); ++port)
            usages.emplace_back(kIntegerWritePorts[port], kIntegerWritePorts[port], OCCUPY, cycle, cycle);
    }
    if (inVectorFile(source)) {
        usages.emplace_back(VRFrp3, VRFrp3, OCCUPY, 0, 0);
    } else {
        for (int32_t port = 0; port < registerCountOf(source, sourceBits); ++port)
            usages.emplace_back(kIntegerReadPorts[port], kIntegerReadPorts[port], OCCUPY, 0, 0);
    }
    return usages;
}

namespace {

// The flags in used run parallel to writtenOut and last as long as the builder, so a written-out
// row is spent once over all grids of a call.
struct CopyRowBuilder {
    ResourceRecords& rows;
    std::span<const ResRowTemplate> writtenOut;
    std::vector<bool> used;

    void add(const std::string& mnemonic, std::string_view signature) {
        for (std::size_t i = 0; i < writtenOut.size(); ++i) {
            // Spent rows are passed over, so two written-out rows with the same mnemonic and
            // signature would replace the first two matching grid rows in turn. Later matches fall
            // through to the template.
            if (used[i] || mnemonic != writtenOut[i].mnemonics || signature != writtenOut[i].signature) continue;
            used[i] = true;
            // The replacement is appended where the template row would have gone, which keeps the
            // table order.
            rows.emplace_back(internRowText(mnemonic), writtenOut[i].flags, writtenOut[i].signature,
                              makeUsages(writtenOut[i].usages));
            return;
        }
        // The signature may be a piece of a longer cell, such as "ci" in "ci ii", with no
        // terminator of its own, so it goes through internRowText like the mnemonic.
        rows.emplace_back(internRowText(mnemonic), kCopyFlags, internRowText(signature),
                          copyRowUsages(mnemonic, signature));
    }

    void addCell(const std::string& mnemonic, std::string_view signatures) {
        // Without this return, wordsOf would deliver one empty signature and copyRowUsages would
        // throw on it.
        if (signatures.empty()) return;
        for (std::string_view signature : wordsOf(signatures, ' ')) add(mnemonic, signature);
    }
};

// Every X is replaced, on both sides of the conversion: size 32, "X16.F32" and 'U' give
// "CMU.CP.32.U16.F32".
std::string copyMnemonic(int size, std::string_view conversion, char signedness) {
    std::string mnemonic = "CMU.CP." + std::to_string(size);
    if (conversion.empty()) return mnemonic;
    mnemonic += '.';
    for (char c : conversion) mnemonic += c == 'X' ? signedness : c;
    return mnemonic;
}

}  // namespace

void appendCopyGridRows(ResourceRecords& rows, std::span<const CopyGrid> grids, char signedness,
                        std::span<const ResRowTemplate> writtenOut) {
    // One builder serves all grids; a builder per grid would forget which written-out rows are
    // spent.
    CopyRowBuilder builder{rows, writtenOut, std::vector<bool>(writtenOut.size(), false)};
    for (const CopyGrid& grid : grids) {
        // A grid with half 0 belongs to both halves.
        if (grid.half != 0 && grid.half != signedness) continue;
        // The form is the outer loop: lines A and B come out as A and B in vector-vector, then A
        // and B in vector-integer, and so on.
        for (int form = 0; form < 4; ++form) {
            for (const CopyGridLine& line : grid.lines)
                builder.addCell(copyMnemonic(grid.size, line.conversion, signedness), line.forms[form]);
        }
        // Here the nesting is reversed: each line gives all its forms before the next line starts.
        for (const CopyGridLine& line : grid.after) {
            for (int form = 0; form < 4; ++form)
                builder.addCell(copyMnemonic(grid.size, line.conversion, signedness), line.forms[form]);
        }
    }
}

// Plain copies, size by size, in the forms vector-vector, vector-integer,
// integer-integer, integer-vector.
static const CopyGrid kPlainCopyGrids[] = {
    {8, 0, {{"", {"cc", "cr", "rr", "rc"}}}},
    {16, 0, {{"", {"cc", "cr", "rr", "rc"}}}},
    {32, 0, {{"", {"cc", "ci", "ii", "ic"}}}},
    {64, 0, {{"", {"cc", "ci", "ii", "ic"}}}},
    {128, 0, {{"", {"vv", "vi", "ii", "iv"}}}},
};

// These three write a single byte lane of their destination.
static const ResRowTemplate kPlainCopyRowsWrittenOut[] = {
    {"CMU.CP.16", kCopyFlags, "cr", {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.CP.32", kCopyFlags, "cc", {{Rel(0), W, 0}, {Rel(3), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.CP.32", kCopyFlags, "ci", {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0}}},
};

// Copies with one or two further integer operands that are only read; each
// takes a read port after those of destination and source.
static const ResRowTemplate kCopyRowsWithFurtherOperands[] = {
    {"CMU.CP.8", kCopyFlags, "vvii",
     {{Rel(15), W, 0}, {Rel(15), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0},
      {VRFrp3, O, 0}, {IRFrp10, O, 0}, {IRFrp5, O, 0}}},
    {"CMU.CP.8", kCopyFlags, "viii",
     {{Rel(15), W, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0},
      {IRFrp7, O, 0}, {IRFrp10, O, 0}, {IRFrp5, O, 0}}},
    {"CMU.CP.8", kCopyFlags, "ivii",
     {{Rel(0), W, 0}, {Rel(15), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0},
      {VRFrp3, O, 0}, {IRFrp10, O, 0}, {IRFrp5, O, 0}}},
    {"CMU.CP.8", kCopyFlags, "iiii",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0},
      {IRFrp7, O, 0}, {IRFrp10, O, 0}, {IRFrp5, O, 0}}},
    {"CMU.CP.16", kCopyFlags, "vvii",
     {{Rel(15), W, 0}, {Rel(15), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0},
      {VRFrp3, O, 0}, {IRFrp10, O, 0}, {IRFrp5, O, 0}}},
    {"CMU.CP.16", kCopyFlags, "viii",
     {{Rel(15), W, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0},
      {IRFrp7, O, 0}, {IRFrp10, O, 0}, {IRFrp5, O, 0}}},
    {"CMU.CP.16", kCopyFlags, "ivii",
     {{Rel(0), W, 0}, {Rel(15), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0},
      {VRFrp3, O, 0}, {IRFrp10, O, 0}, {IRFrp5, O, 0}}},
    {"CMU.CP.16", kCopyFlags, "iiii",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0},
      {IRFrp7, O, 0}, {IRFrp10, O, 0}, {IRFrp5, O, 0}}},
    {"CMU.CP.32", kCopyFlags, "vvii",
     {{Rel(15), W, 0}, {Rel(15), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0},
      {VRFrp3, O, 0}, {IRFrp10, O, 0}, {IRFrp5, O, 0}}},
    {"CMU.CP.32", kCopyFlags, "vii",
     {{Rel(15), W, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0},
      {IRFrp5, O, 0}}},
    {"CMU.CP.32", kCopyFlags, "ivi",
     {{Rel(0), W, 0}, {Rel(15), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {VRFrp3, O, 0},
      {IRFrp10, O, 0}}},
    {"CMU.CP.64", kCopyFlags, "vvii",
     {{Rel(15), W, 0}, {Rel(15), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0},
      {VRFrp3, O, 0}, {IRFrp10, O, 0}, {IRFrp5, O, 0}}},
    {"CMU.CP.64", kCopyFlags, "vii",
     {{Rel(15), W, 0}, {Rel(1), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0},
      {IRFrp6, O, 0}, {IRFrp5, O, 0}}},
    {"CMU.CP.64", kCopyFlags, "ivi",
     {{Rel(1), W, 0}, {Rel(15), R, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFwp1, O, 0},
      {VRFrp3, O, 0}, {IRFrp10, O, 0}}},
};

// The plain grids have half 0 and empty conversions, so the 'X' passed as signedness never reaches
// a mnemonic. The rows with further operands are spelled out in full because copyRowUsages knows
// only a destination and a source.
void appendCmuPlainCopyRows(ResourceRecords& rows) {
    appendCopyGridRows(rows, kPlainCopyGrids, 'X', kPlainCopyRowsWrittenOut);
    appendTemplateRows(rows, kCopyRowsWithFurtherOperands);
}

// Whole-vector copies of one element: the plain widths, then by source type
// the destination types it converts to.
struct WholeVectorSource {
    // Empty for the plain widths, which leaves the source word out of the mnemonic.
    const char* source;
    const char* destinations;  // brace alternatives, in table order
    // nullptr where the signature depends on the width named in the mnemonic.
    const char* signature;
};

static const WholeVectorSource kWholeVectorCopies[] = {
    {"", "{32,16,8}", nullptr},
    {"U32", "{U16,U8,F32,F16}", "vi"},
    {"U16", "{U32,U8,F32,F16}", "vr"},
    {"U8", "{U32,U16,F32,F16}", "vr"},
    {"I32", "{I16,I8,F32,F16}", "vi"},
    {"I16", "{I32,I8,F32,F16}", "vr"},
    {"I8", "{I32,I16,F32,F16}", "vr"},
    {"F32", "{U32,U16,U8,I32,I16,I8,F16,U8F}", "vi"},
    {"F16", "{U32,U16,U8,I32,I16,I8,F32,U8F}", "vr"},
    {"U8F", "{F32,F16}", "vr"},
};

// The source is a single integer register whatever the types, so the read extent is fixed at 0.
// copyRowUsages would instead scale the source with the 128 bits: for U32 to U16 it would arrive
// at 128 / 16 * 32 = 256.
void appendCmuWholeVectorCopyRows(ResourceRecords& rows) {
    for (const WholeVectorSource& entry : kWholeVectorCopies) {
        const std::string source(entry.source);
        // The entries expand to forms such as "CMU.CP.128.{32,16,8}.R" and
        // "CMU.CP.128.U8F.{F32,F16}.R".
        const std::string forms = "CMU.CP.128." + (source.empty() ? "" : source + ".") + entry.destinations + ".R";
        forEachBraceForm(forms, [&](std::string_view mnemonic) {
            const std::vector<std::string_view> words = wordsOf(mnemonic, '.');
            const ElementType* from = elementTypeOf(words[3]);
            // A typed form has six words, a plain one five, with "R" in the place of the
            // destination type. In a plain form words[3] is a width such as "32", which names no
            // type, so both pointers are null and the cycle is 0.
            const ElementType* to = words.size() > 5 ? elementTypeOf(words[4]) : nullptr;
            // The plain forms name the element width: 32 bits in a whole
            // register, 8 and 16 in a part of one.
            const char* signature = entry.signature != nullptr ? entry.signature : words[3] == "32" ? "vi" : "vr";
            const int32_t cycle = writeCycleOf(from, to);
            // The list's type is written out because emplace_back cannot deduce a type from a bare
            // braced list.
            rows.emplace_back(internRowText(mnemonic), kCopyFlags, signature,
                              std::initializer_list<ResourceUsage>{
                                  {-1, 15, WRITE, cycle, cycle},
                                  {-1, 0, READ, 0, 0},
                                  {CMU, CMU, OCCUPY, 0, 0},
                                  {VRFwp1, VRFwp1, OCCUPY, cycle, cycle},
                                  {IRFrp7, IRFrp7, OCCUPY, 0, 0},
                              });
        });
    }
}
