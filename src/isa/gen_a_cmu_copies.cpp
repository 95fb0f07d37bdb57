// Generation-A CMU rows of the copy family: copies between integer, TRF and
// vector registers, into and out of single elements, and clears.
// Every opcode field is 12 bits: major opcode, size class, unit 1.

#include <span>
#include <string_view>

#include "isa/gen_a_builders.h"
#include "isa/gen_a_cmu_rows.h"

static void appendCpiiRows(EncodingTable& table) {
    for (const CmuConversion& conversion : kCmuConversions)
        appendRow(table, cmuMnemonic("CPII", conversion.suffix),
                     {{"D", conversion.code, 5}, {"X", 0, 1}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", 1153, 12}});
}

// CMU.CPIT alone also takes the TRF register by number.
struct CmuCpitRow {
    std::string_view mnemonic;
    int32_t code;
    const char* trfKind;
};

static const CmuCpitRow kCpitRows[] = {
    {"CMU.CPIT", 0, "0x"},
    {"CMU.CPIT", 0, "T"},
    {"CMU.CPIT.END", 2, "T"},
    {"CMU.CPIT.OR", 1, "T"},
};

static void appendCpitRows(EncodingTable& table) {
    for (const CmuCpitRow& row : kCpitRows)
        appendRow(table, std::string(row.mnemonic),
                     {{"D", row.code, 2}, {row.trfKind, 0, 5}, {"IR", 1, 5}, {"D", 3137, 12}});
}

// Copies of an integer register into one element of a vector register.
// The X16 form takes a half of the integer register; the others hold 0 in
// the half field, and d marks CMU.CPIVD.
enum class CmuCpivSource { Plain, Half };

struct CmuCpivMember {
    std::string_view mnemonic;
    CmuCpivSource source;
    int32_t dBit;
};

static const CmuCpivMember kCpivMembers[] = {
    {"CMU.CPIV", CmuCpivSource::Plain, 0},
    {"CMU.CPIVD", CmuCpivSource::Plain, 1},
    {"CMU.CPIV.X16", CmuCpivSource::Half, 0},
    {"CMU.CPIV.X32", CmuCpivSource::Plain, 0},
};

static void appendCpivRows(EncodingTable& table, std::span<const CmuCpivMember> members) {
    for (const CmuCpivMember& member : members) {
        std::string mnemonic(member.mnemonic);
        if (member.source == CmuCpivSource::Half)
            appendRow(table, std::move(mnemonic),
                         {{"VE", 0, 3}, {"IHL", 1, 2}, {"D", 0, 1}, {"VRW", 0, 5}, {"IRR", 1, 5}, {"D", 3713, 12}});
        else
            appendRow(table, std::move(mnemonic),
                         {{"VE", 0, 3}, {"D", 0, 2}, {"D", member.dBit, 1}, {"VRW", 0, 5}, {"IR", 1, 5},
                          {"D", 3713, 12}});
    }
}

// Copies of an integer register into a whole vector register: c converts
// the type pair, s is the size code of an X suffix.
struct CmuCpivrMember {
    std::string_view suffix;
    int32_t conversion;
    int32_t size;
};

static const CmuCpivrMember kCpivrMembers[] = {
    {"I16.F16", 4, 0}, {"I16.F32", 5, 0}, {"I32.F16", 6, 0}, {"I32.F32", 7, 0}, {"I8.F16", 3, 0},
    {"U8F.F16", 1, 0}, {"U8F.F32", 2, 0}, {"X16", 0, 1},     {"X32", 0, 0},     {"X8", 0, 2},
};

static void appendCpivrRows(EncodingTable& table) {
    for (const CmuCpivrMember& member : kCpivrMembers)
        appendRow(table, cmuMnemonic("CPIVR", member.suffix),
                     {{"D", member.conversion, 3}, {"D", member.size, 2}, {"X", 0, 1}, {"VW", 0, 5}, {"IR", 1, 5},
                      {"D", 1921, 12}});
}

// CMU.CPTI Id, t: the TRF register by number first, then by name.
static void appendCptiRows(EncodingTable& table) {
    for (const char* trfKind : {"0x", "T"})
        appendRow(table, "CMU.CPTI", {{"D", 0, 2}, {"IW", 0, 5}, {trfKind, 1, 5}, {"D", 3393, 12}});
}

// Copies out of one element of a vector register. The X16 forms take a half
// of the destination (or, in CMU.CPVRC.X16, of the source), and the other
// forms hold 0 in that 2-bit field.
static void appendCpvcrRows(EncodingTable& table) {
    appendRow(table, "CMU.CPVCR",
                 {{"VE", 1, 3}, {"D", 0, 2}, {"X", 0, 1}, {"VW", 0, 5}, {"VRR", 1, 5}, {"D", 2433, 12}});
    appendRow(table, "CMU.CPVCR.X16",
                 {{"VE", 1, 3}, {"VH", 0, 2}, {"X", 0, 1}, {"VRW", 0, 5}, {"VRR", 1, 5}, {"D", 2433, 12}});
    appendRow(table, "CMU.CPVCR.X32",
                 {{"VE", 1, 3}, {"D", 0, 2}, {"X", 0, 1}, {"VW", 0, 5}, {"VRR", 1, 5}, {"D", 2433, 12}});
}

// d marks CMU.CPVID.
static void appendCpviRows(EncodingTable& table) {
    struct PlainMember {
        const char* mnemonic;
        int32_t dBit;
    };
    static const PlainMember kBeforeHalf[] = {{"CMU.CPVI", 0}, {"CMU.CPVID", 1}};
    for (const PlainMember& member : kBeforeHalf)
        appendRow(table, member.mnemonic,
                     {{"VE", 1, 3}, {"D", 0, 2}, {"D", member.dBit, 1}, {"IW", 0, 5}, {"VRR", 1, 5}, {"D", 3969, 12}});
    appendRow(table, "CMU.CPVI.X16",
                 {{"VE", 1, 3}, {"IHL", 0, 2}, {"D", 0, 1}, {"IRW", 0, 5}, {"VRR", 1, 5}, {"D", 3969, 12}});
    appendRow(table, "CMU.CPVI.X32",
                 {{"VE", 1, 3}, {"D", 0, 2}, {"D", 0, 1}, {"IW", 0, 5}, {"VRR", 1, 5}, {"D", 3969, 12}});
}

static void appendCpvrcRows(EncodingTable& table) {
    appendRow(table, "CMU.CPVRC",
                 {{"VE", 0, 3}, {"D", 0, 2}, {"X", 0, 1}, {"VRW", 0, 5}, {"VR", 1, 5}, {"D", 2177, 12}});
    appendRow(table, "CMU.CPVRC.X16",
                 {{"VE", 0, 3}, {"VH", 1, 2}, {"X", 0, 1}, {"VRW", 0, 5}, {"VRR", 1, 5}, {"D", 2177, 12}});
    appendRow(table, "CMU.CPVRC.X32",
                 {{"VE", 0, 3}, {"D", 0, 2}, {"X", 0, 1}, {"VRW", 0, 5}, {"VR", 1, 5}, {"D", 2177, 12}});
}

static void appendCpvvRows(EncodingTable& table) {
    for (const CmuConversion& conversion : kCmuConversions)
        appendRow(table, cmuMnemonic("CPVV", conversion.suffix),
                     {{"D", conversion.code, 5}, {"X", 0, 1}, {"VW", 0, 5}, {"VR", 1, 5}, {"D", 1665, 12}});
}

// Clears of a TRF register (by number, then by name) or of a vector
// register; z marks the vector form.
struct CmuZeroRow {
    const char* mnemonic;
    const char* targetKind;
    int32_t zBit;
};

static const CmuZeroRow kCpzRows[] = {
    {"CMU.CPZT", "0x", 0},
    {"CMU.CPZT", "T", 0},
    {"CMU.CPZV", "VW", 1},
};

static void appendCpzRows(EncodingTable& table) {
    for (const CmuZeroRow& row : kCpzRows)
        appendRow(table, row.mnemonic,
                     {{"0x", 1, 2}, {row.targetKind, 0, 5}, {"D", row.zBit, 1}, {"X", 0, 4}, {"D", 321, 12}});
}

void appendGenACmuCopyRows(EncodingTable& table) {
    appendCpiiRows(table);
    appendCpitRows(table);
    // The whole-register copies stand between CMU.CPIVD and CMU.CPIV.X16.
    const std::span<const CmuCpivMember> cpivMembers(kCpivMembers);
    appendCpivRows(table, cpivMembers.first(2));
    appendCpivrRows(table);
    appendCpivRows(table, cpivMembers.subspan(2));
    appendCptiRows(table);
    appendCpvcrRows(table);
    appendCpviRows(table);
    appendCpvrcRows(table);
    appendCpvvRows(table);
    appendCpzRows(table);
}
