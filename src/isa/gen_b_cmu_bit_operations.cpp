// Generation-B CMU single-bit operations: test, set, clear and invert one bit
// of a register, and their V forms. These words are 34 bits wide, two less
// than the other rows of their size class.

#include "isa/gen_b_builders.h"
#include "isa/gen_b_cmu_rows.h"

using namespace gen_b_rows;

// op names the operation; the bit number is the last operand. The test
// writes no register, so its destination bits stay zero and the register
// tested is operand 0.
struct CmuBitOperation {
    const char* plain;
    const char* perVector;
    int32_t op;
    bool writes;
};

static const CmuBitOperation BIT_OPERATIONS[] = {
    {"CMU.TSTB", "CMU.VTSTB", 0, false},
    {"CMU.SETB", "CMU.VSETB", 1, true},
    {"CMU.CLRB", "CMU.VCLRB", 2, true},
    {"CMU.INVB", "CMU.VINVB", 3, true},
};

// rf: 0 integer registers, 1 vector registers (plain mnemonics).
struct CmuBitRegisters {
    int32_t rf;
    const char* read;
    const char* write;
};

static const CmuBitRegisters BIT_REGISTER_FILES[] = {{0, "IR", "IW"}, {1, "VR", "VW"}};

static void appendBitRow(EncodingTable& table, const char* mnemonic, const CmuBitOperation& operation, int32_t v,
                         EncodingField registerFile, bool immediate, const char* read, const char* write) {
    const int32_t bitOperand = operation.writes ? 2 : 1;
    const EncodingField destination = operation.writes ? EncodingField{write, 0, 5} : EncodingField{"X", 0, 5};
    appendRow(table, mnemonic,
              {{"D", operation.op, 2}, {"D", v, 1}, registerFile, {"D", immediate ? 1 : 0, 1},
               {immediate ? "0x" : "IR", bitOperand, 5}, destination, {read, operation.writes ? 1 : 0, 5},
               {"D", 3009, 12}});
}

EncodingTable makeEncodingsCmuBitOps() {
    EncodingTable table;
    table.reserve(20);
    for (const CmuBitOperation& operation : BIT_OPERATIONS)
        for (const CmuBitRegisters& file : BIT_REGISTER_FILES)
            for (bool immediate : {false, true})
                appendBitRow(table, operation.plain, operation, 0, {"D", file.rf, 3}, immediate, file.read,
                             file.write);
    // The V forms work on vector registers and take the bit number from an
    // integer register only.
    for (const CmuBitOperation& operation : BIT_OPERATIONS)
        appendBitRow(table, operation.perVector, operation, 1, {"X", 0, 3}, false, "VR", "VW");
    return table;
}
