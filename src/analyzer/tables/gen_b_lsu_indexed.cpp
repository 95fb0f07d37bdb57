// Indexed loads and stores, written in LSU0 terms.

#include "analyzer/tables/gen_b_lsu_runs.h"
#include "analyzer/tables/gen_b_resource_ids.h"

// Indexed loads: an address operand (a register, or an element holding the
// address) and an index register. LDX.64 "iii" writes one register yet holds
// both integer write ports.
static const ResRowTemplate kLsu0IndexedLoadRows[] = {
    {"LSU0.LDX.8", 0, "cci",
     {{Rel(0), W, 6}, {Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {VRFrp3, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.LDX.8", 0, "rci",
     {{Rel(0), W, 6}, {Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {VRFrp3, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.LDX.8", 0, "rii",
     {{Rel(0), W, 6}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFrp5, O, 0},
      {IRFrp4, O, 0}}},
    {"LSU0.LDX.8", 0, "cii",
     {{Rel(0), W, 6}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFrp5, O, 0},
      {IRFrp4, O, 0}}},
    {"LSU0.LDX.16", 0, "cci",
     {{Rel(1), W, 6}, {Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {VRFrp3, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.LDX.16", 0, "rci",
     {{Rel(0), W, 6}, {Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {VRFrp3, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.LDX.16", 0, "rii",
     {{Rel(0), W, 6}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFrp5, O, 0},
      {IRFrp4, O, 0}}},
    {"LSU0.LDX.16", 0, "cii",
     {{Rel(1), W, 6}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFrp5, O, 0},
      {IRFrp4, O, 0}}},
    {"LSU0.LDX.32", 0, "cci",
     {{Rel(3), W, 6}, {Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {VRFrp3, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.LDX.32", 0, "ici",
     {{Rel(0), W, 6}, {Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {VRFrp3, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.LDX.32", 0, "iii",
     {{Rel(0), W, 6}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFrp5, O, 0},
      {IRFrp4, O, 0}}},
    {"LSU0.LDX.32", 0, "cii",
     {{Rel(3), W, 6}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFrp5, O, 0},
      {IRFrp4, O, 0}}},
    {"LSU0.LDX.64", 0, "cci",
     {{Rel(7), W, 6}, {Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {VRFrp3, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.LDX.64", 0, "ici",
     {{Rel(1), W, 6}, {Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFwp5, O, 6},
      {VRFrp3, O, 0}, {IRFrp5, O, 0}}},
    {"LSU0.LDX.64", 0, "iii",
     {{Rel(0), W, 6}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFwp5, O, 6},
      {IRFrp5, O, 0}, {IRFrp4, O, 0}}},
    {"LSU0.LDX.64", 0, "cii",
     {{Rel(7), W, 6}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFrp5, O, 0},
      {IRFrp4, O, 0}}},
    {"LSU0.LDX.128", 0, "cci",
     {{Rel(7), W, {6, 7}}, {Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, {6, 7}},
      {VRFrp3, O, 0}, {IRFrp5, O, 0}}},
    {"LSU0.LDX.128", 0, "vii",
     {{Rel(15), W, {6, 7}}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, {6, 7}},
      {IRFrp5, O, 0}, {IRFrp4, O, 0}}},
};

// Typed indexed loads, all at cycle 6. U8.U32 stands twice, as two equal
// rows; F16.F32 reads its address and index ports in the other order.
static const ResRowTemplate kLsu0ConvertingIndexedLoadRows[] = {
    {"LSU0.LDX.128.F16.F32", 0, "vii",
     {{Rel(15), W, 6}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFrp4, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.LDX.128.{I16.I32,U16.U32,I8.I32,I8.I16,U8.U32,U8.U32,U8.U16,U8F.F16,I4.I8,"
     "U4.U8,64.R,32.R,16.R,8.R,RAW10.U32,RAW12.U32}",
     0, "vii",
     {{Rel(15), W, 6}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFrp5, O, 0},
      {IRFrp4, O, 0}}},
    {"LSU0.LDX.32.{F16.F32,I16.I32,U16.U32,I8.I32,I8.I16,U8.U32,U8.U16,U8F.F16,I4.I8,"
     "U4.U8,16.R,8.R}",
     0, "iii",
     {{Rel(0), W, 6}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFrp5, O, 0},
      {IRFrp4, O, 0}}},
    {"LSU0.LDX.128.U8.F16", 0, "vii",
     {{Rel(15), W, 6}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFrp5, O, 0},
      {IRFrp4, O, 0}}},
    {"LSU0.LDX.32.U8.F16", 0, "iii",
     {{Rel(0), W, 6}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFrp5, O, 0},
      {IRFrp4, O, 0}}},
};

// Indexed stores: no memory usage. STX.128 reads its value over two cycles;
// STX.8 "cii" reads four lanes of its register address.
static const ResRowTemplate kLsu0IndexedStoreRows[] = {
    {"LSU0.STX.8", 0, "cci",
     {{Rel(0), R, 0}, {Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFrp4, O, 0}, {VRFrp3, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.STX.8", 0, "cii",
     {{Rel(0), R, 0}, {Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFrp4, O, 0}, {IRFrp4, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.STX.8", 0, "rci",
     {{Rel(0), R, 0}, {Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp8, O, 0}, {VRFrp3, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.STX.8", 0, "rii",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp8, O, 0}, {IRFrp4, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.STX.16", 0, "cci",
     {{Rel(1), R, 0}, {Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFrp4, O, 0}, {VRFrp3, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.STX.16", 0, "cii",
     {{Rel(1), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFrp4, O, 0}, {IRFrp4, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.STX.16", 0, "rci",
     {{Rel(0), R, 0}, {Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp8, O, 0}, {VRFrp3, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.STX.16", 0, "rii",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp8, O, 0}, {IRFrp4, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.STX.32", 0, "cci",
     {{Rel(3), R, 0}, {Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFrp4, O, 0}, {VRFrp3, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.STX.32", 0, "cii",
     {{Rel(3), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFrp4, O, 0}, {IRFrp4, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.STX.32", 0, "ici",
     {{Rel(0), R, 0}, {Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp8, O, 0}, {VRFrp3, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.STX.32", 0, "iii",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp8, O, 0}, {IRFrp4, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.STX.64", 0, "cci",
     {{Rel(7), R, 0}, {Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFrp4, O, 0}, {VRFrp3, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.STX.64", 0, "cii",
     {{Rel(7), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFrp4, O, 0}, {IRFrp4, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.STX.64", 0, "ici",
     {{Rel(0), R, 0}, {Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp8, O, 0}, {VRFrp3, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.STX.64", 0, "iii",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp8, O, 0}, {IRFrp4, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.STX.128", 0, "vci",
     {{Rel(15), R, {0, 1}}, {Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFrp4, O, 0}, {VRFrp3, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.STX.128", 0, "vii",
     {{Rel(15), R, {0, 1}}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFrp4, O, 0}, {IRFrp4, O, 0},
      {IRFrp5, O, 0}}},
};

// Converting indexed stores. An integer value's form occupies IRFwp4 where
// the plain rows read IRFrp8, except the F16.U8 pairs, which read VRFrp4.
// Three forms stand twice, as equal rows.
static const ResRowTemplate kLsu0ConvertingIndexedStoreRows[] = {
    {"LSU0.STX.64.F32.F16", 0, "vii",
     {{Rel(15), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFrp4, O, 0}, {IRFrp4, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.STX.{64.I32.I16,64.I32.I16S,64.U32.U16,64.U32.U16S,32.I32.I8,32.I32.I8S,"
     "64.I16.I8,64.I16.I8S,32.U32.U8,32.U32.U8S,64.U16.U8,64.U16.U8S,64.F16.U8FS,64.I8.I4,"
     "64.I8.I4S,64.U8.U4,64.U8.U4S,40.U32.RAW10,48.U32.RAW12}",
     0, "vii",
     {{Rel(15), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFrp4, O, 0}, {IRFrp5, O, 0},
      {IRFrp4, O, 0}}},
    {"LSU0.STX.{16.F32.F16,16.I32.I16,16.I32.I16S,16.I32.I16,16.I32.I16S,16.U32.U16,"
     "16.U32.U16S,8.I32.I8,8.I32.I8S,16.I16.I8,16.I16.I8S,8.U32.U8,8.U32.U8S,16.U16.U8,"
     "16.U16.U8S,16.F16.U8FS,16.I8.I4,16.I8.I4S,16.U8.U4,16.U8.U4S,16.I8.I4}",
     0, "iii",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 0}, {IRFrp5, O, 0},
      {IRFrp4, O, 0}}},
    {"LSU0.STX.64.F16.{U8,U8S}", 0, "vii",
     {{Rel(15), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFrp4, O, 0}, {IRFrp5, O, 0},
      {IRFrp4, O, 0}}},
    {"LSU0.STX.16.F16.{U8,U8S}", 0, "iii",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFrp4, O, 0}, {IRFrp5, O, 0},
      {IRFrp4, O, 0}}},
};

// The view carries the array's length and points at static storage, so it stays valid after the
// call. The 18 templates have no braces, one mnemonic and signature each, and the Rel entries
// follow the signature letters. In "rci", Rel(0) is the result, Rel(3) the four lanes holding the
// address and Rel(0) the index. A "c" result grows with the access from LDX.8 to LDX.64: Rel(0),
// Rel(1), Rel(3), Rel(7), that is one, two, four and eight lanes. LDX.128 gives both its result
// and VRFwp2 the cycles {6, 7}, so the port is held as long as the result is being written.
std::span<const ResRowTemplate> lsu0IndexedLoadRows() { return kLsu0IndexedLoadRows; }
// Each name in a brace list becomes a row of its own, so the five templates give 1 + 16 + 12 + 1 +
// 1 = 31 rows for LSU0, and the LSU1 pass adds 31 more behind them. The list is split over
// adjacent string literals, which the language joins, so a comma must stay at the end of the first
// piece. The U8.F16 forms have the same usages as the lists above them but stand apart at the end;
// folding them in would move their rows. Unlike the plain LDX.128, the "vii" forms here write all
// sixteen lanes in the single cycle 6.
std::span<const ResRowTemplate> lsu0ConvertingIndexedLoadRows() { return kLsu0ConvertingIndexedLoadRows; }
// The first signature letter picks the value's port: VRFrp4 for "c" and "v", IRFrp8 for "r" and
// "i". The address port comes next, VRFrp3 for an element or IRFrp4 for a register, and IRFrp5 for
// the index stands last. The plain loads list a register address the other way round, IRFrp5
// before IRFrp4, so a port list can't be copied between the two tables unchanged. For LSU1 the
// ports of "rci" turn from IRFrp8, VRFrp3, IRFrp5 into IRFrp9, VRFrp2, IRFrp7, in the same order,
// while the three Rel entries are left alone because their ids are negative.
std::span<const ResRowTemplate> lsu0IndexedStoreRows() { return kLsu0IndexedStoreRows; }
// The five templates spell out 1 + 19 + 21 + 2 + 2 = 45 rows per unit, counting the repeated names
// 16.I32.I16, 16.I32.I16S and 16.I8.I4 twice; dropping a repeat would shift the rows after it.
// F32.F16 has a "vii" template of its own because it lists IRFrp4 before IRFrp5, the reverse of
// the others, while its "iii" form 16.F32.F16 sits in the long list. Each name needs the exact
// prefix "LSU0.", since the LSU1 pass swaps only that: LSU0.STX.64.F32.F16 becomes
// LSU1.STX.64.F32.F16, and a name without it would be copied unchanged.
std::span<const ResRowTemplate> lsu0ConvertingIndexedStoreRows() { return kLsu0ConvertingIndexedStoreRows; }
