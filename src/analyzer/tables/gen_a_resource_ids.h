#pragma once
// Resource ids of the generation-A analyzer model, by the names the rows use.
// An id is the position of its name in the generation-A name table; only the
// table row files include this header, so the short names stay among them.

#include <cstdint>

enum GenAResourceId : int32_t {
    // Functional units, in the analyzer's own order.
    PEU = 0, BRU = 1, VAU = 2, SAU = 3, IAU = 4, LSU0 = 5, LSU1 = 6, CMU = 7,
    // 8-39 are the integer registers and 40-167 the vector lanes; rows reach
    // them only through operand-relative usages.
    NO_VAU = 168,
    SHARED_ADDER = 169,
    IRFrp0 = 170, IRFrp1, IRFrp2, IRFrp3, IRFrp4, IRFrp5, IRFrp6, IRFrp7, IRFrp8, IRFrp9, IRFrp10, IRFrp11,
    IRFwp0 = 182, IRFwp1, IRFwp2, IRFwp3, IRFwp4, IRFwp5,
    VRFrp0 = 188, VRFrp1, VRFrp2, VRFrp3, VRFrp4, VRFrp5,
    VRFwp0 = 194, VRFwp1, VRFwp2, VRFwp3, VRFwp4, VRFwp5,
    mem = 200,
    dcu = 201,
    B_IP_0 = 202, B_LBEG, B_LEND, B_MREPS, B_SLINF, B_SLOOP, B_MLINF, B_MLOOP, B_RFB,
    I_STATE = 211, S_STATE, V_STATE,
    S_ACC = 214,
    V_ACC0 = 215, V_ACC1, V_ACC2, V_ACC3,
    I_AE = 219, F_AE,
    CCSAU0 = 221, CCSAU1, CCSAU2, CCSAU3,
    CCIAU0 = 225,
    CCCMU0 = 226, CCCMU1, CCCMU2, CCCMU3, CCCMU4, CCCMU5, CCCMU6, CCCMU7,
    CCCMU8, CCCMU9, CCCMU10, CCCMU11, CCCMU12, CCCMU13, CCCMU14, CCCMU15,
    B_SREPS = 242,
    GGALOIS = 243,
    P_CFG = 244, P_SVID, P_GPI, P_GPR,
    ISR_SA = 248, ISR_RA, ISR_STAT,
};

static_assert(CCCMU15 == 241 && ISR_STAT == 250 && IRFrp11 == 181 && B_RFB == 210,
              "generation-A resource ids follow the name table");
