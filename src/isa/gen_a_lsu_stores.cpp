// The load/store units' store and swizzle rows of generation A. Both units
// hold the same rows, the LSU1 opcode fields 7 higher. Every store opcode
// field is 1024 above that of the load family of the same name.

#include "isa/gen_a_builders.h"
#include "isa/gen_a_row_helpers.h"

// The format code of a store suffix; operand 0, the data register, is a
// vector register exactly when the code is below 24.
struct StoreFormat {
    const char* suffix;
    int32_t formatCode;
};

static const StoreFormat storeFormats[] = {
    {"128.F16.U8", 2},   {"128.F16.U8F", 3},  {"128.F32.F16", 4},  {"128.I16.I8", 8},
    {"128.I32.I16", 6},  {"128.RGB1555", 13}, {"128.RGB4444", 14}, {"128.RGB565", 12},
    {"128.U16.U8", 7},   {"128.U32.U16", 5},  {"16", 26},          {"32", 25},
    {"32.I32.I16", 28},  {"32.I32.I8", 29},   {"32.U32.U16", 30},  {"32.U32.U8", 31},
    {"64", 24},          {"64.H", 0},         {"64.L", 1},         {"8", 27},
};

static const char* storeDataKind(int32_t formatCode) { return formatCode < 24 ? "VR" : "IR"; }

// The width code of STA and STO; codes 0 and 1 store a vector register half.
struct StoreWidth {
    const char* suffix;
    int32_t widthCode;
};

static const StoreWidth storeWidths[] = {
    {"16", 6}, {"32", 5}, {"64", 4}, {"64.H", 0}, {"64.L", 1}, {"8", 7},
};

static const char* widthDataKind(int32_t widthCode) { return widthCode < 4 ? "VR" : "IR"; }

static void appendStoreRows(EncodingTable& table, const GenALsuUnit& unit) {
    for (const StoreFormat& f : storeFormats)
        appendRow(table, lsuMnemonic(unit, std::string("ST.") + f.suffix),
                  {{"D", 0, 1}, {"D", f.formatCode, 5}, {"IR", 1, 5},
                   {storeDataKind(f.formatCode), 0, 5}, lsuOpcodeField(unit, 1090, 12)});
}

// The absolute address (operand 2) may name a symbol; operand 1 is the
// memory segment, as a number or by name.
static void appendAbsoluteStoreRows(EncodingTable& table, const GenALsuUnit& unit) {
    for (const StoreWidth& w : storeWidths) {
        std::string mnemonic = lsuMnemonic(unit, std::string("STA.") + w.suffix);
        for (const char* segmentKind : {"0x", "E"})
            appendRow(table, mnemonic,
                      {{"0x", 2, 17}, {segmentKind, 1, 3}, {"D", w.widthCode, 3},
                       {widthDataKind(w.widthCode), 0, 5}, lsuOpcodeField(unit, 1218, 12)});
    }
}

static void appendConditionalVectorStoreRow(EncodingTable& table, const GenALsuUnit& unit) {
    appendRow(table, lsuMnemonic(unit, "STCV.X32"),
              {{"0x", 3, 4}, {"D", 0, 1}, {"IR", 2, 5}, {"IR", 1, 5}, {"VR", 0, 5}, lsuOpcodeField(unit, 1410, 12)});
}

// Post-increment stores: a two-operand form (the ST row with the write-back
// bit set) and a three-operand form with the increment register. Vector data
// lists the three-operand form first, integer data the two-operand form; the
// order only decides which form's message a bad line gets.
static void appendIncrementStoreRows(EncodingTable& table, const GenALsuUnit& unit) {
    for (const StoreFormat& f : storeFormats) {
        std::string mnemonic = lsuMnemonic(unit, std::string("STI.") + f.suffix);
        const char* data = storeDataKind(f.formatCode);
        EncodingEntry twoOperands(mnemonic, {{"D", 1, 1}, {"D", f.formatCode, 5}, {"IW", 1, 5},
                                             {data, 0, 5}, lsuOpcodeField(unit, 1090, 12)});
        EncodingEntry threeOperands(mnemonic, {{"D", f.formatCode, 5}, {"IR", 2, 5}, {"IW", 1, 5},
                                               {data, 0, 5}, lsuOpcodeField(unit, 1154, 12)});
        bool vectorData = f.formatCode < 24;
        table.push_back(vectorData ? threeOperands : twoOperands);
        table.push_back(vectorData ? twoOperands : threeOperands);
    }
}

static void appendOffsetStoreRows(EncodingTable& table, const GenALsuUnit& unit) {
    for (const StoreWidth& w : storeWidths)
        appendRow(table, lsuMnemonic(unit, std::string("STO.") + w.suffix),
                  {{"0X", 2, 15}, {"D", w.widthCode, 3}, {"IR", 1, 5},
                   {widthDataKind(w.widthCode), 0, 5}, lsuOpcodeField(unit, 1730, 12)});
}

static void appendIndexedStoreRows(EncodingTable& table, const GenALsuUnit& unit) {
    for (const StoreFormat& f : storeFormats)
        appendRow(table, lsuMnemonic(unit, std::string("STX.") + f.suffix),
                  {{"D", f.formatCode, 5}, {"IR", 2, 5}, {"IR", 1, 5},
                   {storeDataKind(f.formatCode), 0, 5}, lsuOpcodeField(unit, 3202, 12)});
}

static void appendIndexedVectorStoreRows(EncodingTable& table, const GenALsuUnit& unit) {
    appendRow(table, lsuMnemonic(unit, "STXV"),
              {{"D", 0, 1}, {"X", 0, 5}, {"IR", 1, 5}, {"VR", 0, 5}, lsuOpcodeField(unit, 1346, 12)});
    appendRow(table, lsuMnemonic(unit, "STXVI"),
              {{"D", 1, 1}, {"IR", 2, 5}, {"IW", 1, 5}, {"VR", 0, 5}, lsuOpcodeField(unit, 1346, 12)});
}

// Swizzles. The letter after SWZ or SWZM names the unit whose operands are
// swizzled (C 2, S 4, V 1 in the unit field); the pipe check reads the same
// letter from the mnemonic.
enum class SwizzleShape {
    eightLanes,      // {Z,0,24}{X,0,1}{D,u,3}{D,4034,12}
    maskedFour,      // {O4,1,8}{W,0,8}{D,e,1}{D,u,3}{D,3970,12}
    maskedEight,     // {D,0,4}{O4,1,8}{U,0,12}{D,h,1}{D,u,3}{D,3778,12}
};

struct SwizzleMember {
    const char* operation;
    SwizzleShape shape;
    int32_t selector;  // BYTE 1 / WORD 0 for four lanes, H 1 / L 0 for eight; 0 otherwise
    int32_t targetUnit;
};

static const SwizzleMember swizzleMembers[] = {
    {"SWZC8", SwizzleShape::eightLanes, 0, 2},
    {"SWZMC4.BYTE", SwizzleShape::maskedFour, 1, 2},  {"SWZMC4.WORD", SwizzleShape::maskedFour, 0, 2},
    {"SWZMC8.H", SwizzleShape::maskedEight, 1, 2},    {"SWZMC8.L", SwizzleShape::maskedEight, 0, 2},
    {"SWZMS4.BYTE", SwizzleShape::maskedFour, 1, 4},  {"SWZMS4.WORD", SwizzleShape::maskedFour, 0, 4},
    {"SWZMS8.H", SwizzleShape::maskedEight, 1, 4},    {"SWZMS8.L", SwizzleShape::maskedEight, 0, 4},
    {"SWZMV4.BYTE", SwizzleShape::maskedFour, 1, 1},  {"SWZMV4.WORD", SwizzleShape::maskedFour, 0, 1},
    {"SWZMV8.H", SwizzleShape::maskedEight, 1, 1},    {"SWZMV8.L", SwizzleShape::maskedEight, 0, 1},
    {"SWZS8", SwizzleShape::eightLanes, 0, 4},
    {"SWZV8", SwizzleShape::eightLanes, 0, 1},
};

static void appendSwizzleRow(EncodingTable& table, const GenALsuUnit& unit, const SwizzleMember& m) {
    std::string mnemonic = lsuMnemonic(unit, m.operation);
    switch (m.shape) {
    case SwizzleShape::eightLanes:
        appendRow(table, mnemonic,
                  {{"Z", 0, 24}, {"X", 0, 1}, {"D", m.targetUnit, 3}, lsuOpcodeField(unit, 4034, 12)});
        return;
    case SwizzleShape::maskedFour:
        appendRow(table, mnemonic,
                  {{"O4", 1, 8}, {"W", 0, 8}, {"D", m.selector, 1}, {"D", m.targetUnit, 3},
                   lsuOpcodeField(unit, 3970, 12)});
        return;
    case SwizzleShape::maskedEight:
        appendRow(table, mnemonic,
                  {{"D", 0, 4}, {"O4", 1, 8}, {"U", 0, 12}, {"D", m.selector, 1}, {"D", m.targetUnit, 3},
                   lsuOpcodeField(unit, 3778, 12)});
        return;
    }
}

void appendGenALsuStoreRows(EncodingTable& table, const GenALsuUnit& unit) {
    appendStoreRows(table, unit);
    appendAbsoluteStoreRows(table, unit);
    appendConditionalVectorStoreRow(table, unit);
    appendIncrementStoreRows(table, unit);
    appendOffsetStoreRows(table, unit);
    appendIndexedStoreRows(table, unit);
    appendIndexedVectorStoreRows(table, unit);
    for (const SwizzleMember& m : swizzleMembers) appendSwizzleRow(table, unit, m);
}
