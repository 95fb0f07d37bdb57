// Loads and stores at immediate addresses or offsets, the half-register
// immediates and the configuration vector, written in LSU0 terms.

#include "analyzer/tables/gen_b_lsu_runs.h"
#include "analyzer/tables/gen_b_resource_ids.h"

// Loads from an address given by two immediates: result at cycle 6. The
// 64-bit element form starts two lanes into its register.
static const ResRowTemplate kLsu0AbsoluteLoadRows[] = {
    {"LSU0.LDA.64", 0, "cmm",
     {{RelPlus2(1), W, 6}, {LSU0, O, 0}, {VRFwp2, O, 6}}},
    {"LSU0.LDA.64", 0, "imm",
     {{Rel(1), W, 6}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFwp5, O, 6}}},
    {"LSU0.LDA.32", 0, "imm",
     {{Rel(0), W, 6}, {LSU0, O, 0}, {IRFwp4, O, 6}}},
    {"LSU0.LDA.{16,8}", 0, "rmm",
     {{Rel(0), W, 6}, {LSU0, O, 0}, {IRFwp4, O, 6}}},
};

static const ResRowTemplate kLsu0ConfigLoadRows[] = {
    {"LSU0.LDCV.X32", INSTR_LOAD_CONFIG_VECTOR, "",
     {{LSU0, O, 0}}},
};

// Immediates written into half a register in the issue cycle, no load
// latency.
static const ResRowTemplate kLsu0HighHalfRows[] = {
    {"LSU0.LDIH", INSTR_LOAD_HIGH_HALF, "im",
     {{Rel(0), WH, 0}, {LSU0, O, 0}, {IRFwp4, O, 0}}},
};

static const ResRowTemplate kLsu0LowHalfRows[] = {
    {"LSU0.LDIL", INSTR_LOAD_LOW_HALF, "im",
     {{Rel(0), WL, 0}, {LSU0, O, 0}, {IRFwp4, O, 0}}},
};

// Loads at an address register plus an immediate offset.
static const ResRowTemplate kLsu0OffsetLoadRows[] = {
    {"LSU0.LDO.64", 0, "cim",
     {{Rel(7), W, 6}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFrp4, O, 0}}},
    {"LSU0.LDO.64", 0, "iim",
     {{Rel(1), W, 6}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFwp5, O, 6}, {IRFrp4, O, 0}}},
    {"LSU0.LDO.64.H", 0, "vim",
     {{RelPlus2(1), W, 6}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFrp4, O, 0}}},
    {"LSU0.LDO.64.L", 0, "vim",
     {{Rel(1), W, 6}, {Rel(0), R, 0}, {LSU0, O, 0}, {VRFwp2, O, 6}, {IRFrp4, O, 0}}},
    {"LSU0.LDO.32", 0, "iim",
     {{Rel(0), W, 6}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFrp4, O, 0}}},
    {"LSU0.LDO.{16,8}", 0, "rim",
     {{Rel(0), W, 6}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFwp4, O, 6}, {IRFrp4, O, 0}}},
};

// Stores to an address given by two immediates.
static const ResRowTemplate kLsu0AbsoluteStoreRows[] = {
    {"LSU0.STA.64", 0, "cmm",
     {{Rel(1), R, 0}, {LSU0, O, 0}, {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STA.64", 0, "imm",
     {{Rel(1), R, 0}, {LSU0, O, 0}, {IRFrp8, O, 0}, {IRFrp9, O, 0}, {mem, W, 0}}},
    {"LSU0.STA.32", 0, "imm",
     {{Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp8, O, 0}, {mem, W, 0}}},
    {"LSU0.STA.{16,8}", 0, "rmm",
     {{Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp8, O, 0}, {mem, W, 0}}},
};

static const ResRowTemplate kLsu0ConfigStoreRows[] = {
    {"LSU0.STCV.X32", INSTR_STORE_CONFIG_VECTOR, "",
     {{LSU0, O, 0}}},
};

// Stores at an address register plus an immediate offset: the address port
// stands before the value's ports.
static const ResRowTemplate kLsu0OffsetStoreRows[] = {
    {"LSU0.STO.64", 0, "cim",
     {{RelPlus2(1), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp4, O, 0}, {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STO.64", 0, "iim",
     {{Rel(1), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp4, O, 0}, {IRFrp8, O, 0}, {IRFrp9, O, 0},
      {mem, W, 0}}},
    {"LSU0.STO.64.H", 0, "vim",
     {{RelPlus2(1), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp4, O, 0}, {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STO.64.L", 0, "vim",
     {{Rel(1), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp4, O, 0}, {VRFrp4, O, 0}, {mem, W, 0}}},
    {"LSU0.STO.32", INSTR_STORE_OFFSET_WORD, "iim",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp4, O, 0}, {IRFrp8, O, 0}, {mem, W, 0}}},
    {"LSU0.STO.{16,8}", 0, "rim",
     {{Rel(0), R, 0}, {Rel(0), R, 0}, {LSU0, O, 0}, {IRFrp4, O, 0}, {IRFrp8, O, 0}, {mem, W, 0}}},
};

std::span<const ResRowTemplate> lsu0AbsoluteLoadRows() { return kLsu0AbsoluteLoadRows; }
std::span<const ResRowTemplate> lsu0ConfigLoadRows() { return kLsu0ConfigLoadRows; }
std::span<const ResRowTemplate> lsu0HighHalfRows() { return kLsu0HighHalfRows; }
std::span<const ResRowTemplate> lsu0LowHalfRows() { return kLsu0LowHalfRows; }
std::span<const ResRowTemplate> lsu0OffsetLoadRows() { return kLsu0OffsetLoadRows; }
std::span<const ResRowTemplate> lsu0AbsoluteStoreRows() { return kLsu0AbsoluteStoreRows; }
std::span<const ResRowTemplate> lsu0ConfigStoreRows() { return kLsu0ConfigStoreRows; }
std::span<const ResRowTemplate> lsu0OffsetStoreRows() { return kLsu0OffsetStoreRows; }
