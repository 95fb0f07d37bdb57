// The generation-A encoding table: NOP, then every unit's rows together, in
// the unit order BRU, CMU, IAU, LSU0, LSU1, PEU, SAU, VAU. Only the order of
// the rows of one mnemonic matters to the encoder, which tries them in turn.

#include "isa/gen_a_builders.h"
#include "isa/gen_a_row_helpers.h"

EncodingTable makeEncodingTableGenA() {
    EncodingTable table;
    table.reserve(1492);
    appendGenANopRow(table);
    appendGenABruRows(table);
    appendGenACmuCompareRows(table);
    appendGenACmuCopyRows(table);
    appendGenACmuLookupMinMaxRows(table);
    appendGenACmuElementMoveRows(table);
    appendGenAIauRows(table);
    appendGenALsuLoadRows(table, GEN_A_LSU0);
    appendGenALsuStoreRows(table, GEN_A_LSU0);
    appendGenALsuLoadRows(table, GEN_A_LSU1);
    appendGenALsuStoreRows(table, GEN_A_LSU1);
    appendGenAPeuRows(table);
    appendGenASauRows(table);
    appendGenAVauRows(table);
    return table;
}
