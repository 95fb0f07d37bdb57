// The load/store units' cache-control, register-copy and load rows of
// generation A. Both units hold the same rows, the LSU1 opcode fields 7 higher;
// LSU1 has LDD64.H besides.

#include "isa/gen_a_builders.h"
#include "isa/gen_a_row_helpers.h"

// The format code of a load suffix; operand 0 is a vector register exactly
// when the code is below 24.
struct LoadFormat {
    const char* suffix;
    int32_t formatCode;
};

static const LoadFormat loadFormats[] = {
    {"128.F16.F32", 4},  {"128.I16.I32", 6},  {"128.I8.I16", 8},   {"128.RGB1555", 13},
    {"128.RGB4444", 14}, {"128.RGB565", 12},  {"128.U16.U32", 5},  {"128.U8.F16", 2},
    {"128.U8F.F16", 3},  {"128.U8.U16", 7},   {"16", 26},          {"16R", 10},
    {"32", 25},          {"32.I16.I32", 28},  {"32.I8.I32", 29},   {"32R", 9},
    {"32.U16.U32", 30},  {"32.U8.U32", 31},   {"64", 24},          {"64.H", 0},
    {"64.L", 1},         {"8", 27},           {"8R", 11},
};

static const char* loadDestinationKind(int32_t formatCode) { return formatCode < 24 ? "VW" : "IW"; }

// The width code of LDA and LDO; codes 0 and 1 load a vector register half.
struct LoadWidth {
    const char* suffix;
    int32_t widthCode;
};

static const LoadWidth loadWidths[] = {
    {"16", 6}, {"32", 5}, {"64", 4}, {"64.H", 0}, {"64.L", 1}, {"8", 7},
};

static const char* widthDestinationKind(int32_t widthCode) { return widthCode < 4 ? "VW" : "IW"; }

// Cache control in table order. The operand-free operations share one
// 28-bit layout; the addressed ones have two 40-bit rows (segment as a
// number, then as a name) and a 28-bit register row.
struct CacheOperation {
    const char* operation;
    int32_t cacheCode;
    bool addressed;
};

static const CacheOperation cacheOperations[] = {
    {"BYPASS_OFF", 13, false}, {"BYPASS_ON", 12, false}, {"CFLUSH", 4, true},
    {"CFLUSH_ALL", 8, false},  {"CFLUSH_INV_ALL", 9, false}, {"CINVAL", 5, true},
    {"CLOCK_OFF", 11, false},  {"CLOCK_ON", 10, false},
};

static const CacheOperation prefetchOperations[] = {
    {"CPFL1", 1, true}, {"CPFL1L", 2, true}, {"CPFL2", 3, true},
};

static void appendCacheRows(EncodingTable& table, const GenALsuUnit& unit, const CacheOperation& op) {
    std::string mnemonic = lsuMnemonic(unit, op.operation);
    if (!op.addressed) {
        appendRow(table, mnemonic,
                  {{"X", 0, 7}, {"D", op.cacheCode, 4}, {"X", 0, 5}, lsuOpcodeField(unit, 1858, 12)});
        return;
    }
    appendRow(table, mnemonic,
              {{"0x", 1, 17}, {"0x", 0, 3}, {"D", op.cacheCode, 3}, {"X", 0, 5}, lsuOpcodeField(unit, 1986, 12)});
    appendRow(table, mnemonic,
              {{"0x", 1, 17}, {"E", 0, 3}, {"D", op.cacheCode, 3}, {"X", 0, 5}, lsuOpcodeField(unit, 1986, 12)});
    appendRow(table, mnemonic,
              {{"0X", 1, 7}, {"D", op.cacheCode, 4}, {"IR", 0, 5}, lsuOpcodeField(unit, 1858, 12)});
}

// Register copies: an element of a vector register from an integer register,
// an integer register from a vector element, integer to integer, vector to
// vector. The two register-file bits name the source's file, then the
// destination's.
struct CopyForm {
    EncodingField element;
    int32_t sourceVector;
    int32_t destinationVector;
    EncodingField source;
    EncodingField destination;
};

static const CopyForm copyForms[] = {
    {{"VE", 0, 2}, 0, 1, {"IR", 1, 5}, {"VRW", 0, 5}},
    {{"VE", 1, 2}, 1, 0, {"VRR", 1, 5}, {"IW", 0, 5}},
    {{"X", 0, 2}, 0, 0, {"IR", 1, 5}, {"IW", 0, 5}},
    {{"X", 0, 2}, 1, 1, {"VR", 1, 5}, {"VW", 0, 5}},
};

static void appendCopyRows(EncodingTable& table, const GenALsuUnit& unit) {
    std::string mnemonic = lsuMnemonic(unit, "CP");
    for (const CopyForm& form : copyForms)
        appendRow(table, mnemonic,
                  {{"D", 0, 2}, form.element, {"D", form.sourceVector, 1}, {"D", form.destinationVector, 1},
                   form.source, form.destination, lsuOpcodeField(unit, 2114, 12)});
}

static void appendLoadRows(EncodingTable& table, const GenALsuUnit& unit) {
    for (const LoadFormat& f : loadFormats)
        appendRow(table, lsuMnemonic(unit, std::string("LD.") + f.suffix),
                  {{"D", 0, 1}, {"D", f.formatCode, 5}, {"IR", 1, 5},
                   {loadDestinationKind(f.formatCode), 0, 5}, lsuOpcodeField(unit, 66, 12)});
}

// The absolute address (operand 2) may name a symbol; operand 1 is the
// memory segment, as a number or by name.
static void appendAbsoluteLoadRows(EncodingTable& table, const GenALsuUnit& unit) {
    for (const LoadWidth& w : loadWidths) {
        std::string mnemonic = lsuMnemonic(unit, std::string("LDA.") + w.suffix);
        for (const char* segmentKind : {"0x", "E"})
            appendRow(table, mnemonic,
                      {{"0x", 2, 17}, {segmentKind, 1, 3}, {"D", w.widthCode, 3},
                       {widthDestinationKind(w.widthCode), 0, 5}, lsuOpcodeField(unit, 194, 12)});
    }
}

static void appendConditionalVectorLoadRow(EncodingTable& table, const GenALsuUnit& unit) {
    appendRow(table, lsuMnemonic(unit, "LDCV.X32"),
              {{"0x", 3, 4}, {"D", 0, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"VW", 0, 5}, lsuOpcodeField(unit, 386, 12)});
}

// LSU1 only, so its opcode field is written with the LSU1 unit code.
static void appendDoubleHighLoadRow(EncodingTable& table, const GenALsuUnit& unit) {
    if (!unit.hasDoubleHighLoad) return;
    appendRow(table, lsuMnemonic(unit, "LDD64.H"), {{"X", 0, 6}, {"IW", 1, 5}, {"VW", 0, 5}, {"D", 585, 12}});
}

// Post-increment loads: a two-operand form (the LD row with the write-back
// bit set) and a three-operand form with the increment register. Vector
// destinations list the three-operand form first, integer ones the two-operand
// form; the order only decides which form's message a bad line gets.
static void appendIncrementLoadRows(EncodingTable& table, const GenALsuUnit& unit) {
    for (const LoadFormat& f : loadFormats) {
        std::string mnemonic = lsuMnemonic(unit, std::string("LDI.") + f.suffix);
        const char* destination = loadDestinationKind(f.formatCode);
        EncodingEntry twoOperands(mnemonic, {{"D", 1, 1}, {"D", f.formatCode, 5}, {"IW", 1, 5},
                                             {destination, 0, 5}, lsuOpcodeField(unit, 66, 12)});
        EncodingEntry threeOperands(mnemonic, {{"D", f.formatCode, 5}, {"IR", 2, 5}, {"IW", 1, 5},
                                               {destination, 0, 5}, lsuOpcodeField(unit, 130, 12)});
        bool vectorDestination = f.formatCode < 24;
        table.push_back(vectorDestination ? threeOperands : twoOperands);
        table.push_back(vectorDestination ? twoOperands : threeOperands);
    }
}

// Load immediate halves: the 16-bit value may name a symbol.
static void appendLoadImmediateRows(EncodingTable& table, const GenALsuUnit& unit) {
    appendRow(table, lsuMnemonic(unit, "LDIH"), {{"0x", 1, 16}, {"IW", 0, 5}, lsuOpcodeField(unit, 898, 11)});
    appendRow(table, lsuMnemonic(unit, "LDIL"), {{"0x", 1, 16}, {"IW", 0, 5}, lsuOpcodeField(unit, 642, 11)});
}

static void appendOffsetLoadRows(EncodingTable& table, const GenALsuUnit& unit) {
    for (const LoadWidth& w : loadWidths)
        appendRow(table, lsuMnemonic(unit, std::string("LDO.") + w.suffix),
                  {{"0X", 2, 15}, {"D", w.widthCode, 3}, {"IR", 1, 5},
                   {widthDestinationKind(w.widthCode), 0, 5}, lsuOpcodeField(unit, 706, 12)});
}

static void appendIndexedLoadRows(EncodingTable& table, const GenALsuUnit& unit) {
    for (const LoadFormat& f : loadFormats)
        appendRow(table, lsuMnemonic(unit, std::string("LDX.") + f.suffix),
                  {{"D", f.formatCode, 5}, {"IR", 2, 5}, {"IR", 1, 5},
                   {loadDestinationKind(f.formatCode), 0, 5}, lsuOpcodeField(unit, 2178, 12)});
}

static void appendIndexedVectorLoadRows(EncodingTable& table, const GenALsuUnit& unit) {
    appendRow(table, lsuMnemonic(unit, "LDXV"),
              {{"D", 0, 1}, {"X", 0, 5}, {"IR", 1, 5}, {"VW", 0, 5}, lsuOpcodeField(unit, 322, 12)});
    appendRow(table, lsuMnemonic(unit, "LDXVI"),
              {{"D", 1, 1}, {"IR", 2, 5}, {"IW", 1, 5}, {"VW", 0, 5}, lsuOpcodeField(unit, 322, 12)});
}

void appendGenALsuLoadRows(EncodingTable& table, const GenALsuUnit& unit) {
    for (const CacheOperation& op : cacheOperations) appendCacheRows(table, unit, op);
    appendCopyRows(table, unit);
    for (const CacheOperation& op : prefetchOperations) appendCacheRows(table, unit, op);
    appendLoadRows(table, unit);
    appendAbsoluteLoadRows(table, unit);
    appendConditionalVectorLoadRow(table, unit);
    appendDoubleHighLoadRow(table, unit);
    appendIncrementLoadRows(table, unit);
    appendLoadImmediateRows(table, unit);
    appendOffsetLoadRows(table, unit);
    appendIndexedLoadRows(table, unit);
    appendIndexedVectorLoadRows(table, unit);
}
