#pragma once
// The four encoding tables as their builders make them, in build order: the
// generation-A table, the two generation-B tables (which differ only in the
// CMU vector-shift family) and the "nn" core's filtered table. The build runs
// these to write the constant tables the assembler reads.

#include "isa/encoding_entry.h"

EncodingTable makeEncodingTableCv6312();
EncodingTable makeEncodingTableCv6x5x();
EncodingTable makeEncodingTableCv6x5xNN();

// The rows an "nn" core keeps: none whose mnemonic begins with "VAU" and
// none with a "VR", "VW", "VRR" or "VRW" field; the order is kept.
EncodingTable withoutVectorRegisterRows(EncodingTable table);
