// Generation-A resource rows of the two load/store units. The rows are
// written once, in LSU0 terms; each LSU1 row is the image of an LSU0 row with
// the unit and its ports renamed.

#include <span>
#include <string>
#include <string_view>

#include "analyzer/tables/gen_a_blocks.h"
#include "analyzer/tables/gen_a_resource_ids.h"
#include "analyzer/tables/resource_row_template.h"

// Register copies, all in the issue cycle. Unlike every other row, the source's
// read port stands before the destination's write port.
static const ResRowTemplate kLsuCopyRows[] = {
    {"LSU0.CP", 0, "vi",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp8, O, 0}, {VRFwp2, O, 0}}},
    {"LSU0.CP", 0, "vv",
     {{Rel(3), W, 0}, {Rel(3), R, 0}, {LSU0, O, 0}, {VRFrp4, O, 0}, {VRFwp2, O, 0}}},
    {"LSU0.CP", 0, "ii",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp8, O, 0}, {IRFwp4, O, 0}}},
    {"LSU0.CP", 0, "iv",
     {{Rel(0), W, 0}, {Rel(3), R, 0}, {LSU0, O, 0}, {VRFrp4, O, 0}, {IRFwp4, O, 0}}},
};

// Loads through an address register: result and write port at cycle 6, the
// address and IRFrp4 in the issue cycle. A .64.H destination starts two lanes
// into its register (-3), a 64-bit integer one takes the register pair.
static const ResRowTemplate kLsuLoadRows[] = {
    {"LSU0.LD.64.H", 0, "vi",
     {{RelPlus2(1), W, 6}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFrp4, O, 0}}},
    {"LSU0.LD.64.L", 0, "vi",
     {{Rel(1), W, 6}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFrp4, O, 0}}},
    {"LSU0.LD.128.{U8.F16,U8F.F16,F16.F32,U16.U32,I16.I32,U8.U16,I8.I16,RGB565,RGB1555,RGB4444},"
     " LSU0.LD.{32R,16R,8R}",
     0, "vi",
     {{Rel(3), W, 6}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFrp4, O, 0}}},
    {"LSU0.LD.64", 0, "ii",
     {{Rel(1), W, 6}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFwp5, O, 6}, {IRFrp4, O, 0}}},
    {"LSU0.LD.{32,16,8}, LSU0.LD.32.{I16.I32,I8.I32,U16.U32,U8.U32}", 0, "ii",
     {{Rel(0), W, 6}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFrp4, O, 0}}},
};

// Stores through an address register: data and address read in the issue
// cycle, memory written then.
static const ResRowTemplate kLsuStoreRows[] = {
    {"LSU0.ST.64.H", 0, "vi",
     {{RelPlus2(1), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp4, O, 0}, {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.ST.64.L", 0, "vi",
     {{Rel(1), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp4, O, 0}, {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.ST.128.{F16.U8,F16.U8F,F32.F16,U32.U16,I32.I16,U16.U8,I16.I8,RGB565,RGB1555,RGB4444}",
     0, "vi",
     {{Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp4, O, 0}, {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.ST.64", 0, "ii",
     {{Rel(1), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp4, O, 0}, {IRFrp8, O, 0}, {IRFrp9, O, 0},
      {mem, W, 0}}},
    {"LSU0.ST.{32,16,8}, LSU0.ST.32.{I32.I16,I32.I8,U32.U16,U32.U8}", 0, "ii",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp4, O, 0}, {IRFrp8, O, 0}, {mem, W, 0}}},
};

// Indexed loads: the index register is read through IRFrp5. The R forms write
// lane 0 of their destination only.
static const ResRowTemplate kLsuIndexedLoadRows[] = {
    {"LSU0.LDX.64.H", 0, "vii",
     {{RelPlus2(1), W, 6}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFrp4, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.LDX.64.L", 0, "vii",
     {{Rel(1), W, 6}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFrp4, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.LDX.128.{U8.F16,U8F.F16,F16.F32,U16.U32,I16.I32,U8.U16,I8.I16,RGB565,RGB1555,RGB4444}",
     0, "vii",
     {{Rel(3), W, 6}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFrp4, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.LDX.{32R,16R,8R}", 0, "vii",
     {{Rel(0), W, 6}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFrp4, O, 0},
      {IRFrp5, O, 0}}},
    {"LSU0.LDX.64", 0, "iii",
     {{Rel(1), W, 6}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFwp5, O, 6},
      {IRFrp4, O, 0}, {IRFrp5, O, 0}}},
    {"LSU0.LDX.{32,16,8}, LSU0.LDX.32.{I16.I32,I8.I32,U16.U32,U8.U32}", 0, "iii",
     {{Rel(0), W, 6}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFrp4, O, 0},
      {IRFrp5, O, 0}}},
};

// Post-increment loads: the address register is read in the issue cycle and
// written back at cycle 1 through IRFwp2; the three-operand rows read their
// increment register through IRFrp5, listed before IRFrp4.
static const ResRowTemplate kLsuPostIncrementLoadRows[] = {
    {"LSU0.LDI.64.H", 0, "vi",
     {{RelPlus2(1), W, 6}, {Rel(0), RW, {0, 1}}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFwp2, O, 1},
      {IRFrp4, O, 0}}},
    {"LSU0.LDI.64.H", 0, "vii",
     {{RelPlus2(1), W, 6}, {Rel(0), RW, {0, 1}}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6},
      {IRFwp2, O, 1}, {IRFrp5, O, 0}, {IRFrp4, O, 0}}},
    {"LSU0.LDI.64.L", 0, "vi",
     {{Rel(1), W, 6}, {Rel(0), RW, {0, 1}}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFwp2, O, 1},
      {IRFrp4, O, 0}}},
    {"LSU0.LDI.64.L", 0, "vii",
     {{Rel(1), W, 6}, {Rel(0), RW, {0, 1}}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6},
      {IRFwp2, O, 1}, {IRFrp5, O, 0}, {IRFrp4, O, 0}}},
    {"LSU0.LDI.128.{U8.F16,U8F.F16,F16.F32,U16.U32,I16.I32,U8.U16,I8.I16,RGB565,RGB1555,"
     "RGB4444}, LSU0.LDI.{32R,16R,8R}",
     0, "vi",
     {{Rel(3), W, 6}, {Rel(0), RW, {0, 1}}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFwp2, O, 1},
      {IRFrp4, O, 0}}},
    {"LSU0.LDI.128.{U8.F16,U8F.F16,F16.F32,U16.U32,I16.I32,U8.U16,I8.I16,RGB565,RGB1555,"
     "RGB4444}, LSU0.LDI.{32R,16R,8R}",
     0, "vii",
     {{Rel(3), W, 6}, {Rel(0), RW, {0, 1}}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6},
      {IRFwp2, O, 1}, {IRFrp5, O, 0}, {IRFrp4, O, 0}}},
    {"LSU0.LDI.64", 0, "ii",
     {{Rel(1), W, 6}, {Rel(0), RW, {0, 1}}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFwp5, O, 6},
      {IRFwp2, O, 1}, {IRFrp4, O, 0}}},
    {"LSU0.LDI.64", 0, "iii",
     {{Rel(1), W, 6}, {Rel(0), RW, {0, 1}}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6},
      {IRFwp5, O, 6}, {IRFwp2, O, 1}, {IRFrp5, O, 0}, {IRFrp4, O, 0}}},
    {"LSU0.LDI.{32,16,8}, LSU0.LDI.32.{I16.I32,I8.I32,U16.U32,U8.U32}", 0, "ii",
     {{Rel(0), W, 6}, {Rel(0), RW, {0, 1}}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFwp2, O, 1},
      {IRFrp4, O, 0}}},
    {"LSU0.LDI.{32,16,8}, LSU0.LDI.32.{I16.I32,I8.I32,U16.U32,U8.U32}", 0, "iii",
     {{Rel(0), W, 6}, {Rel(0), RW, {0, 1}}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6},
      {IRFwp2, O, 1}, {IRFrp5, O, 0}, {IRFrp4, O, 0}}},
};

// Post-increment stores, laid out like the post-increment loads.
static const ResRowTemplate kLsuPostIncrementStoreRows[] = {
    {"LSU0.STI.64.H", 0, "vi",
     {{RelPlus2(1), R, 0}, {Rel(0), RW, {0, 1}}, {LSU0, O, 0}, {IRFwp2, O, 1}, {IRFrp4, O, 0},
      {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STI.64.H", 0, "vii",
     {{RelPlus2(1), R, 0}, {Rel(0), RW, {0, 1}}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp2, O, 1},
      {IRFrp5, O, 0}, {IRFrp4, O, 0}, {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STI.64.L", 0, "vi",
     {{Rel(1), R, 0}, {Rel(0), RW, {0, 1}}, {LSU0, O, 0}, {IRFwp2, O, 1}, {IRFrp4, O, 0},
      {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STI.64.L", 0, "vii",
     {{Rel(1), R, 0}, {Rel(0), RW, {0, 1}}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp2, O, 1},
      {IRFrp5, O, 0}, {IRFrp4, O, 0}, {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STI.128.{F16.U8,F16.U8F,F32.F16,U32.U16,I32.I16,U16.U8,I16.I8,RGB565,RGB1555,RGB4444}",
     0, "vi",
     {{Rel(3), R, 0}, {Rel(0), RW, {0, 1}}, {LSU0, O, 0}, {IRFwp2, O, 1}, {IRFrp4, O, 0},
      {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STI.128.{F16.U8,F16.U8F,F32.F16,U32.U16,I32.I16,U16.U8,I16.I8,RGB565,RGB1555,RGB4444}",
     0, "vii",
     {{Rel(3), R, 0}, {Rel(0), RW, {0, 1}}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp2, O, 1},
      {IRFrp5, O, 0}, {IRFrp4, O, 0}, {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STI.64", 0, "ii",
     {{Rel(1), R, 0}, {Rel(0), RW, {0, 1}}, {LSU0, O, 0}, {IRFwp2, O, 1}, {IRFrp4, O, 0},
      {IRFrp8, O, 0}, {IRFrp9, O, 0}, {mem, W, 0}}},
    {"LSU0.STI.64", 0, "iii",
     {{Rel(1), R, 0}, {Rel(0), RW, {0, 1}}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp2, O, 1},
      {IRFrp5, O, 0}, {IRFrp4, O, 0}, {IRFrp8, O, 0}, {IRFrp9, O, 0}, {mem, W, 0}}},
    {"LSU0.STI.{32,16,8}, LSU0.STI.32.{I32.I16,I32.I8,U32.U16,U32.U8}", 0, "ii",
     {{Rel(0), R, 0}, {Rel(0), RW, {0, 1}}, {LSU0, O, 0}, {IRFwp2, O, 1}, {IRFrp4, O, 0},
      {IRFrp8, O, 0}, {mem, W, 0}}},
    {"LSU0.STI.{32,16,8}, LSU0.STI.32.{I32.I16,I32.I8,U32.U16,U32.U8}", 0, "iii",
     {{Rel(0), R, 0}, {Rel(0), RW, {0, 1}}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp2, O, 1},
      {IRFrp5, O, 0}, {IRFrp4, O, 0}, {IRFrp8, O, 0}, {mem, W, 0}}},
};

// Indexed stores: IRFrp5 stands before IRFrp4, the reverse of indexed loads.
static const ResRowTemplate kLsuIndexedStoreRows[] = {
    {"LSU0.STX.64.H", 0, "vii",
     {{RelPlus2(1), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp5, O, 0}, {IRFrp4, O, 0},
      {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STX.64.L", 0, "vii",
     {{Rel(1), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp5, O, 0}, {IRFrp4, O, 0},
      {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STX.128.{F16.U8,F16.U8F,F32.F16,U32.U16,I32.I16,U16.U8,I16.I8,RGB565,RGB1555,RGB4444}",
     0, "vii",
     {{Rel(3), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp5, O, 0}, {IRFrp4, O, 0},
      {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STX.64", 0, "iii",
     {{Rel(1), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp5, O, 0}, {IRFrp4, O, 0},
      {IRFrp8, O, 0}, {IRFrp9, O, 0}, {mem, W, 0}}},
    {"LSU0.STX.{32,16,8}, LSU0.STX.32.{I32.I16,I32.I8,U32.U16,U32.U8}", 0, "iii",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp5, O, 0}, {IRFrp4, O, 0},
      {IRFrp8, O, 0}, {mem, W, 0}}},
};

// Loads that hold the unit for two cycles; the trailing "m" operands add no
// usage.
static const ResRowTemplate kLsuWordLoadRows[] = {
    {"LSU0.LDCW.{32,16,8}", 0, "vi",
     {{Rel(3), W, 6}, {Rel(0), R, 0}, {LSU0, O, {0, 1}}, {VRFwp2, O, 6}, {IRFrp4, O, 0}}},
    {"LSU0.LDCW.{32,16,8}", 0, "vim",
     {{Rel(3), W, 6}, {Rel(0), R, 0}, {LSU0, O, {0, 1}}, {VRFwp2, O, 6}, {IRFrp4, O, 0}}},
    {"LSU0.LDCW.{32,16,8}", 0, "vimm",
     {{Rel(3), W, 6}, {Rel(0), R, 0}, {LSU0, O, {0, 1}}, {VRFwp2, O, 6}, {IRFrp4, O, 0}}},
};

// Loads that hold the unit for two cycles and write over cycles 6-7.
static const ResRowTemplate kLsuWideLoadRows[] = {
    {"LSU0.LDXV", 0, "vi",
     {{Rel(3), W, {6, 7}}, {Rel(0), R, 0}, {LSU0, O, {0, 1}}, {VRFwp2, O, {6, 7}}, {IRFrp4, O, 0}}},
    {"LSU0.LDXVI", 0, "vii",
     {{Rel(3), W, {6, 7}}, {Rel(0), RW, {0, 1}}, {Rel(0), R, 0}, {LSU0, O, {0, 1}}, {VRFwp2, O, {6, 7}},
      {IRFwp2, O, 1}, {IRFrp5, O, 0}, {IRFrp4, O, 0}}},
};

// Stores that hold the unit for two cycles.
static const ResRowTemplate kLsuTwoCycleStoreRows[] = {
    {"LSU0.STCW.{32,16,8}", 0, "vi",
     {{Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, {0, 1}}, {IRFrp4, O, 0}, {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STCW.{32,16,8}", 0, "vim",
     {{Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, {0, 1}}, {IRFrp4, O, 0}, {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STCW.{32,16,8}", 0, "vimm",
     {{Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, {0, 1}}, {IRFrp4, O, 0}, {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STXV", 0, "vi",
     {{Rel(3), R, 0}, {Rel(0), R, 0}, {LSU0, O, {0, 1}}, {IRFrp4, O, 0}, {VRFrp4, O, 0},
      {mem, W, {0, 1}}}},
    {"LSU0.STXVI", 0, "vii",
     {{Rel(3), R, {0, 1}}, {Rel(0), RW, {0, 1}}, {Rel(0), R, 0}, {LSU0, O, {0, 1}}, {IRFwp2, O, 1},
      {IRFrp5, O, 0}, {IRFrp4, O, 0}, {VRFrp4, O, 0}, {mem, W, {0, 1}}}},
};

// Configuration vector load and store: the unit alone.
static const ResRowTemplate kLsuConfigRows[] = {
    {"LSU0.LDCV.X32", INSTR_LOAD_CONFIG_VECTOR, "",
     {{LSU0, O, 0}}},
    {"LSU0.STCV.X32", INSTR_STORE_CONFIG_VECTOR, "",
     {{LSU0, O, 0}}},
};

// Loads and stores without an address register: no address usage or port.
static const ResRowTemplate kLsuAbsoluteRows[] = {
    {"LSU0.LDA.64.H", 0, "vmm",
     {{RelPlus2(1), W, 6}, {LSU0, O, 0}, {VRFwp2, O, 6}}},
    {"LSU0.LDA.64.L", 0, "vmm",
     {{Rel(1), W, 6}, {LSU0, O, 0}, {VRFwp2, O, 6}}},
    {"LSU0.LDA.64", 0, "imm",
     {{Rel(1), W, 6}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFwp5, O, 6}}},
    {"LSU0.LDA.{32,16,8}", 0, "imm",
     {{Rel(0), W, 6}, {LSU0, O, 0}, {IRFwp4, O, 6}}},
    {"LSU0.STA.64.H", 0, "vmm",
     {{RelPlus2(1), R, 0}, {LSU0, O, 0}, {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STA.64.L", 0, "vmm",
     {{Rel(1), R, 0}, {LSU0, O, 0}, {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STA.64", 0, "imm",
     {{Rel(1), R, 0}, {LSU0, O, 0}, {IRFrp8, O, 0}, {IRFrp9, O, 0}, {mem, W, 0}}},
    {"LSU0.STA.{32,16,8}", 0, "imm",
     {{Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp8, O, 0}, {mem, W, 0}}},
};

// Loads and stores with an address register and an offset; the .32 forms differ
// from .16 and .8 by their flag alone.
static const ResRowTemplate kLsuOffsetRows[] = {
    {"LSU0.LDO.64.H", 0, "vim",
     {{RelPlus2(1), W, 6}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFrp4, O, 0}}},
    {"LSU0.LDO.64.L", 0, "vim",
     {{Rel(1), W, 6}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFrp4, O, 0}}},
    {"LSU0.LDO.64", 0, "iim",
     {{Rel(1), W, 6}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFwp5, O, 6}, {IRFrp4, O, 0}}},
    {"LSU0.LDO.32", INSTR_LOAD_OFFSET_WORD, "iim",
     {{Rel(0), W, 6}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFrp4, O, 0}}},
    {"LSU0.LDO.{16,8}", 0, "iim",
     {{Rel(0), W, 6}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFrp4, O, 0}}},
    {"LSU0.STO.64.H", 0, "vim",
     {{RelPlus2(1), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp4, O, 0}, {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STO.64.L", 0, "vim",
     {{Rel(1), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp4, O, 0}, {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STO.64", 0, "iim",
     {{Rel(1), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp4, O, 0}, {IRFrp8, O, 0}, {IRFrp9, O, 0},
      {mem, W, 0}}},
    {"LSU0.STO.32", INSTR_STORE_OFFSET_WORD, "iim",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp4, O, 0}, {IRFrp8, O, 0}, {mem, W, 0}}},
    {"LSU0.STO.{16,8}", 0, "iim",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp4, O, 0}, {IRFrp8, O, 0}, {mem, W, 0}}},
};

// Cache, bypass and clock control. In the "im" rows the unit comes last,
// after the read port of the register operand.
static const ResRowTemplate kLsuCacheRows[] = {
    {"LSU0.{CPFL1,CPFL1L,CPFL2,CFLUSH,CINVAL}", INSTR_SYSTEM_CONTROL, "mm",
     {{LSU0, O, 0}}},
    {"LSU0.{CPFL1,CPFL1L,CPFL2,CFLUSH,CINVAL}", INSTR_SYSTEM_CONTROL, "im",
     {{Rel(0), R, 0}, {IRFrp4, O, 0}, {LSU0, O, 0}}},
    {"LSU0.{CFLUSH_ALL,CFLUSH_INV_ALL,CLOCK_ON,CLOCK_OFF,BYPASS_ON,BYPASS_OFF}",
     INSTR_SYSTEM_CONTROL, "",
     {{LSU0, O, 0}}},
};

// Immediate loads into the low or the high half of a register, in the issue
// cycle.
static const ResRowTemplate kLsuHalfLoadRows[] = {
    {"LSU0.LDIL", INSTR_LOAD_LOW_HALF, "im",
     {{Rel(0), WL, 0}, {LSU0, O, 0}, {IRFwp4, O, 0}}},
    {"LSU0.LDIH", INSTR_LOAD_HIGH_HALF, "im",
     {{Rel(0), WH, 0}, {LSU0, O, 0}, {IRFwp4, O, 0}}},
};

// Swizzles take the unit alone.
static const ResRowTemplate kLsuQuadSwizzleRows[] = {
    {"LSU0.SWZM{C,S,V}4.{BYTE,WORD}", INSTR_SWIZZLE, "",
     {{LSU0, O, 0}}},
};

// The same swizzle rows in the order in which LSU1 lists them.
static const ResRowTemplate kLsuQuadSwizzleRowsLsu1Order[] = {
    {"LSU0.SWZMS4.{BYTE,WORD}, LSU0.SWZMC4.{BYTE,WORD}, LSU0.SWZMV4.{WORD,BYTE}", INSTR_SWIZZLE, "",
     {{LSU0, O, 0}}},
};

// The remaining swizzles, in the same order on both units.
static const ResRowTemplate kLsuOctSwizzleRows[] = {
    {"LSU0.SWZM{C,S,V}8.{H,L}, LSU0.SWZ{V,C,S}8", INSTR_SWIZZLE, "",
     {{LSU0, O, 0}}},
};

using LsuFamily = std::span<const ResRowTemplate>;

static const LsuFamily kLsu0FamilyOrder[] = {
    kLsuCopyRows,
    kLsuLoadRows,
    kLsuStoreRows,
    kLsuIndexedLoadRows,
    kLsuPostIncrementLoadRows,
    kLsuPostIncrementStoreRows,
    kLsuIndexedStoreRows,
    kLsuWordLoadRows,
    kLsuWideLoadRows,
    kLsuTwoCycleStoreRows,
    kLsuConfigRows,
    kLsuAbsoluteRows,
    kLsuOffsetRows,
    kLsuCacheRows,
    kLsuHalfLoadRows,
    kLsuQuadSwizzleRows,
    kLsuOctSwizzleRows,
};

// LSU1 lists the same families with a few moves: indexed loads after indexed
// stores, the wide loads before the word loads, and its own swizzle order.
static const LsuFamily kLsu1FamilyOrder[] = {
    kLsuCopyRows,
    kLsuLoadRows,
    kLsuStoreRows,
    kLsuPostIncrementLoadRows,
    kLsuPostIncrementStoreRows,
    kLsuIndexedStoreRows,
    kLsuIndexedLoadRows,
    kLsuWideLoadRows,
    kLsuWordLoadRows,
    kLsuTwoCycleStoreRows,
    kLsuConfigRows,
    kLsuAbsoluteRows,
    kLsuOffsetRows,
    kLsuCacheRows,
    kLsuHalfLoadRows,
    kLsuQuadSwizzleRowsLsu1Order,
    kLsuOctSwizzleRows,
};

struct LsuResourceImage {
    int32_t onLsu0;
    int32_t onLsu1;
};

// The integer store-data read ports and load-result write ports are
// exchanged between the units, not shifted.
static const LsuResourceImage kLsu1Images[] = {
    {LSU0, LSU1},     {IRFrp4, IRFrp6}, {IRFrp5, IRFrp7}, {IRFrp8, IRFrp9}, {IRFrp9, IRFrp8},
    {IRFwp2, IRFwp3}, {IRFwp4, IRFwp5}, {IRFwp5, IRFwp4}, {VRFrp4, VRFrp5}, {VRFwp2, VRFwp3},
};

static int32_t imageOnLsu1(int32_t id) {
    for (const LsuResourceImage& image : kLsu1Images)
        if (image.onLsu0 == id) return image.onLsu1;
    return id;  // operand-relative usages and "mem" stay as they are
}

static void renameToLsu1(InstrResourceRecord& row) {
    static constexpr std::string_view kLsu0Prefix = "LSU0.";
    std::string_view mnemonic(row.mnemonic);
    if (mnemonic.starts_with(kLsu0Prefix))
        row.mnemonic = internRowText(std::string("LSU1.").append(mnemonic.substr(kLsu0Prefix.size())));
    for (ResourceUsage& usage : row.usages) {
        if (usage.first < 0) continue;
        usage.first = imageOnLsu1(usage.first);
        usage.last = imageOnLsu1(usage.last);
    }
}

void appendLsu0ResourceRowsGenA(ResourceRecords& rows) {
    for (const LsuFamily& family : kLsu0FamilyOrder)
        appendTemplateRows(rows, family);
}

void appendLsu1ResourceRowsGenA(ResourceRecords& rows) {
    const std::size_t blockStart = rows.size();
    for (const LsuFamily& family : kLsu1FamilyOrder)
        appendTemplateRows(rows, family);
    for (std::size_t i = blockStart; i < rows.size(); ++i)
        renameToLsu1(rows[i]);
}
