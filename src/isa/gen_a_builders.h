#pragma once
// The generation-A row builders, one per family group; makeEncodingTableGenA
// calls them in table order and each appends its rows at the end.

#include "isa/encoding_entry.h"

struct GenALsuUnit;  // gen_a_row_helpers.h: GEN_A_LSU0, GEN_A_LSU1

void appendGenANopRow(EncodingTable& table);
void appendGenABruRows(EncodingTable& table);
void appendGenACmuCompareRows(EncodingTable& table);
void appendGenACmuCopyRows(EncodingTable& table);
void appendGenACmuLookupMinMaxRows(EncodingTable& table);
void appendGenACmuElementMoveRows(EncodingTable& table);
void appendGenAIauRows(EncodingTable& table);
void appendGenALsuLoadRows(EncodingTable& table, const GenALsuUnit& unit);
void appendGenALsuStoreRows(EncodingTable& table, const GenALsuUnit& unit);
void appendGenAPeuRows(EncodingTable& table);
void appendGenASauRows(EncodingTable& table);
void appendGenAVauRows(EncodingTable& table);
