// The one generation-B VAU table: arithmetic, accumulate, logic and shift
// rows in ascending byte order of the mnemonic. Rows of one mnemonic keep
// the order in which their family makes them, the register row before the
// immediate row.

#include "isa/gen_b_builders.h"
#include "isa/gen_b_sau_vau_rows.h"

EncodingTable makeEncodingsVau() {
    EncodingTable rows;
    rows.reserve(217);
    appendGenBVauArithmeticRows(rows);
    appendGenBAccumulateRows(rows, kGenBVau);
    appendGenBVauLogicShiftRows(rows);
    sortRowsByMnemonic(rows);
    return rows;
}
